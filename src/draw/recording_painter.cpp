#include "recording_painter.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "curve_raster.h"
#include "font_cache.h"
#include "glyph_runs.h"
#include "platform/pixel_rules.h"

namespace {

QColor toQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

class RecordingPainter {
 public:
  // 'image', if given, is the painter's device, unshared, with no transform or clip on the
  // painter: curves and fills are then drawn straight into it.
  RecordingPainter(QPainter& painter, const CanvasRecording& recording, double scale,
                   QImage* image = nullptr)
      : painter_(painter), recording_(recording), scale_(scale), fonts_(fonts()), image_(image) {}

  // Resolving fonts is dear, and every picture uses the same few: they are kept across
  // pictures (per thread, as Qt fonts belong to one).
  static FontCache& fonts() {
    thread_local FontCache cache;
    return cache;
  }
  static GlyphRuns& glyphRuns() {
    thread_local GlyphRuns runs;
    return runs;
  }

  void paint();

 private:
  using Ops = std::vector<CanvasOp>;

  double snap(std::int64_t logical) const {
    return std::round(static_cast<double>(logical) * scale_);
  }
  // Fills logical columns left..right-1 and rows top..bottom-1, edges on whole painter units.
  void fill(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
            Color color) {
    fill(PixelRect{left, top, right, bottom}, color);
  }
  void fill(const PixelRect& logical, Color color);
  std::size_t lineChain(const Ops& ops, std::size_t first);
  void straightLine(const CanvasOp& op);
  void rectangle(const CanvasOp& op);
  void arc(const CanvasOp& op);
  void text(const CanvasOp& op);
  void stroke(const QPainterPath& path, const CanvasOp& op);

  QPainter& painter_;
  const CanvasRecording& recording_;
  double scale_;
  FontCache& fonts_;
  QImage* image_;
};

void RecordingPainter::fill(const PixelRect& logical, Color color) {
  // Geometry far outside the picture is cut near it, as on the screen canvas.
  const PixelRect r = clampFar(logical, recording_.width(), recording_.height());
  if (r.empty()) return;
  const QRectF area(QPointF(snap(r.left), snap(r.top)), QPointF(snap(r.right), snap(r.bottom)));
  if (!image_) {
    painter_.fillRect(area, toQColor(color));
    return;
  }
  // Straight into the image: the painter's fill costs a call per row, which for the grid's
  // thin vertical lines is most of their time. The edges are whole pixels, as the painter's.
  const QRect pixels = area.toRect() & image_->rect();
  if (pixels.isEmpty()) return;
  const QRgb value = qRgb(color.r, color.g, color.b);
  const qsizetype stride = image_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  QRgb* const corner = reinterpret_cast<QRgb*>(image_->bits()) + pixels.left();
  const int width = pixels.width();
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    QRgb* const row = corner + y * stride;
    if (width <= 4) {
      for (int x = 0; x < width; ++x) row[x] = value;
    } else {
      std::fill(row, row + width, value);
    }
  }
}

// Qt draws pens of one device pixel or less with a fast stroker that sets lines between pixel
// centres; those strokes are filled as outlines instead, to stay where the canvas put them.
void RecordingPainter::stroke(const QPainterPath& path, const CanvasOp& op) {
  const double width = std::max(1, op.penWidth) * scale_;
  painter_.setRenderHint(QPainter::Antialiasing, true);
  if (width > 1) {
    QPen pen(toQColor(op.penColor), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter_.strokePath(path, pen);
  } else {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::BevelJoin);
    painter_.fillPath(stroker.createStroke(path), toQColor(op.penColor));
  }
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void RecordingPainter::paint() {
  painter_.save();
  const Ops& ops = recording_.ops();
  for (std::size_t i = 0; i < ops.size();) {
    const CanvasOp& op = ops[i];
    switch (op.kind) {
      case CanvasOp::Kind::line:
        i = lineChain(ops, i);
        continue;
      case CanvasOp::Kind::rectangle:
        rectangle(op);
        break;
      case CanvasOp::Kind::arc:
        arc(op);
        break;
      case CanvasOp::Kind::text:
        text(op);
        break;
    }
    ++i;
  }
  painter_.restore();
}

// Liang-Barsky: the part of the segment a-b inside 'box', if any, keeping its direction.
std::optional<std::pair<QPointF, QPointF>> clipSegment(QPointF a, QPointF b, const QRectF& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                      box.bottom() - a.y()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return std::nullopt;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{a + t0 * (b - a), a + t1 * (b - a)};
}

// A curve of many short lines (a function plotted column by column) has its points rounded to
// whole pixels, which at a larger scale shows as steps. Each inner point moves towards the mean
// of its neighbours, but never by more than the half pixel the rounding may have cost, so the
// curve stays where it was drawn and only loses its steps. A sharp corner (where a curve's
// lead-in from outside the picture meets its first column) stays where it is, and no mean
// reaches across it, or the curve would bend towards the lead-in.
constexpr std::size_t kCurvePoints = 8;

void smoothCurve(std::vector<QPointF>& points) {
  constexpr std::ptrdiff_t kReach = 4;
  constexpr double kMaxShift = 0.5;
  constexpr double kCornerCosine = 0.2;  // a turn of more than about 78 degrees
  const auto n = static_cast<std::ptrdiff_t>(points.size());
  if (points.size() < kCurvePoints) return;
  const std::vector<QPointF> rounded = points;
  auto at = [&](std::ptrdiff_t i) { return rounded[static_cast<std::size_t>(i)]; };
  std::vector<bool> corner(points.size(), false);
  corner.front() = corner.back() = true;
  for (std::ptrdiff_t i = 1; i + 1 < n; ++i) {
    const QPointF in = at(i) - at(i - 1), out = at(i + 1) - at(i);
    const double dot = QPointF::dotProduct(in, out);
    const double squares = QPointF::dotProduct(in, in) * QPointF::dotProduct(out, out);
    corner[static_cast<std::size_t>(i)] =
        squares > 0 && (dot < 0 || dot * dot < kCornerCosine * kCornerCosine * squares);
  }
  std::ptrdiff_t before = 0;  // the last corner at or before i
  for (std::ptrdiff_t i = 1; i + 1 < n; ++i) {
    if (corner[static_cast<std::size_t>(i)]) {
      before = i;
      continue;
    }
    std::ptrdiff_t after = i + 1;
    while (after - i < kReach && !corner[static_cast<std::size_t>(after)]) ++after;
    const std::ptrdiff_t reach = std::min({kReach, i - before, after - i});
    QPointF sum(0, 0);
    for (std::ptrdiff_t k = i - reach; k <= i + reach; ++k) sum += at(k);
    const QPointF shift = sum / static_cast<double>(2 * reach + 1) - at(i);
    points[static_cast<std::size_t>(i)] += QPointF(std::clamp(shift.x(), -kMaxShift, kMaxShift),
                                                   std::clamp(shift.y(), -kMaxShift, kMaxShift));
  }
}

// Leaves out the points of a long chain that lie on the line between their neighbours to within
// a twentieth of a pixel: a smoothed curve keeps its shape with a fraction of its points, and
// stroking it costs accordingly less.
void dropStraightPoints(std::vector<QPointF>& points) {
  constexpr double kTolerance = 0.05;
  constexpr std::size_t kMaxRun = 64;
  if (points.size() < 3) return;
  std::vector<QPointF> kept{points.front()};
  std::size_t anchor = 0;
  for (std::size_t i = 2; i < points.size(); ++i) {
    const QPointF a = points[anchor], d = points[i] - a;
    const double length = std::hypot(d.x(), d.y());
    bool straight = i - anchor <= kMaxRun && length > 0;
    for (std::size_t k = anchor + 1; straight && k < i; ++k) {
      const QPointF v = points[k] - a;
      const double along = (v.x() * d.x() + v.y() * d.y()) / length;
      straight = along >= 0 && along <= length &&
                 std::abs(v.x() * d.y() - v.y() * d.x()) / length <= kTolerance;
    }
    if (!straight) {
      anchor = i - 1;
      kept.push_back(points[anchor]);
    }
  }
  kept.push_back(points.back());
  points = std::move(kept);
}

// Lines that continue each other in the same pen (a curve, an arrow) are stroked as one path,
// so their joints are smooth; a lone straight line or single pixel stays on whole pixels.
std::size_t RecordingPainter::lineChain(const Ops& ops, std::size_t first) {
  std::size_t end = first + 1;
  while (end < ops.size()) {
    const CanvasOp& prev = ops[end - 1];
    const CanvasOp& next = ops[end];
    if (next.kind != CanvasOp::Kind::line || next.at[0] != prev.at[2] || next.at[1] != prev.at[3] ||
        next.penWidth != prev.penWidth || next.penColor != prev.penColor) {
      break;
    }
    ++end;
  }
  const CanvasOp& head = ops[first];
  if (end == first + 1) {
    const std::int64_t dx = std::llabs(std::int64_t{head.at[2]} - head.at[0]);
    const std::int64_t dy = std::llabs(std::int64_t{head.at[3]} - head.at[1]);
    if (dx == 0 || dy == 0 || std::max(dx, dy) == 1) {
      straightLine(head);
      return end;
    }
  }
  // Pixel centres in logical units; the last point steps back one pixel along the longer
  // axis, as the end pixel is left out.
  const QPointF half(0.5, 0.5);
  std::vector<QPointF> points;
  points.reserve(end - first + 1);
  for (std::size_t i = first; i < end; ++i)
    points.push_back(QPointF(ops[i].at[0], ops[i].at[1]) + half);
  const CanvasOp& last = ops[end - 1];
  const double lx = static_cast<double>(last.at[2]) - last.at[0];
  const double ly = static_cast<double>(last.at[3]) - last.at[1];
  const double major = std::max(std::abs(lx), std::abs(ly));
  points.push_back(major == 0 ? QPointF(last.at[2], last.at[3]) + half
                              : QPointF(last.at[2] - lx / major, last.at[3] - ly / major) + half);
  const bool curve = points.size() >= kCurvePoints;
  smoothCurve(points);
  dropStraightPoints(points);

  const double reach = std::max(1, head.penWidth) + 2.0;
  const QRectF box(-reach, -reach, recording_.width() + 2 * reach, recording_.height() + 2 * reach);
  // The visible stretches of the chain in painter units, each an open polyline.
  std::vector<std::vector<QPointF>> stretches;
  bool open = false;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const QPointF a = points[i], b = points[i + 1];
    const auto part = clipSegment(a, b, box);
    if (!part) {
      open = false;
      continue;
    }
    if (!open || part->first != a) stretches.push_back({part->first * scale_});
    stretches.back().push_back(part->second * scale_);
    open = part->second == b;
  }
  const double width = std::max(1, head.penWidth) * scale_;
  if (curve && image_ && width > 1) {
    for (const auto& stretch : stretches)
      strokeCurve(*image_, stretch, width, toQColor(head.penColor));
    return end;
  }
  QPainterPath path;
  for (const auto& stretch : stretches) {
    path.moveTo(stretch.front());
    for (std::size_t i = 1; i < stretch.size(); ++i) path.lineTo(stretch[i]);
  }
  if (!path.isEmpty()) stroke(path, head);
  return end;
}

// A horizontal or vertical line, or a single pixel: whole pixels widened across the line,
// the extra pixel of an even width on the top or left side.
void RecordingPainter::straightLine(const CanvasOp& op) {
  const std::int64_t x1 = op.at[0], y1 = op.at[1], x2 = op.at[2], y2 = op.at[3];
  if (x1 == x2 && y1 == y2) return;
  const int pen = std::max(1, op.penWidth);
  const std::int64_t before = pen / 2;
  if (y1 == y2) {
    const std::int64_t left = x2 > x1 ? x1 : x2 + 1, right = x2 > x1 ? x2 : x1 + 1;
    fill(left, y1 - before, right, y1 - before + pen, op.penColor);
  } else if (x1 == x2) {
    const std::int64_t top = y2 > y1 ? y1 : y2 + 1, bottom = y2 > y1 ? y2 : y1 + 1;
    fill(x1 - before, top, x1 - before + pen, bottom, op.penColor);
  } else {
    fill(x1 - before, y1 - before, x1 - before + pen, y1 - before + pen, op.penColor);
  }
}

void RecordingPainter::rectangle(const CanvasOp& op) {
  const auto& a = op.at;
  const RectangleParts parts = rectangleParts(a[0], a[1], a[2], a[3], op.penWidth);
  if (!parts.drawn) return;
  fill(parts.area, op.brushColor);
  for (int i = 0; i < parts.bandCount; ++i)
    fill(parts.bands[static_cast<std::size_t>(i)], op.penColor);
}

void RecordingPainter::arc(const CanvasOp& op) {
  const auto& a = op.at;
  // Pixel indices as the screen canvas samples them: the box's last column and row are out.
  const double left = std::min(a[0], a[2]), right = std::max(a[0], a[2]) - 1.0;
  const double top = std::min(a[1], a[3]), bottom = std::max(a[1], a[3]) - 1.0;
  if (right < left || bottom < top) return;
  const double reach = std::max(1, op.penWidth) + 2.0;
  if (right < -reach || bottom < -reach || left > recording_.width() + reach ||
      top > recording_.height() + reach) {
    return;
  }
  // An ellipse too large to matter on the picture is left out rather than handed to Qt.
  if (right - left > 2.0 * kFarMargin || bottom - top > 2.0 * kFarMargin) return;
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = std::max((right - left) / 2, 1e-9), ry = std::max((bottom - top) / 2, 1e-9);
  // Where a ray from the centre meets the ellipse, as the angle Qt measures on the ellipse.
  auto angleOf = [&](double x, double y) {
    return std::atan2((cy - y) / ry, (x - cx) / rx) * 180 / std::numbers::pi;
  };
  const double start = angleOf(a[4], a[5]);
  double span = std::fmod(angleOf(a[6], a[7]) - start, 360.0);
  if (span < 0) span += 360;
  if (span == 0) span = 360;
  const QRectF box(QPointF(left + 0.5, top + 0.5) * scale_,
                   QPointF(right + 0.5, bottom + 0.5) * scale_);
  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, span);
  stroke(path, op);
}

void RecordingPainter::text(const CanvasOp& op) {
  FontCache::Entry& font = fonts_.resolve(op.fontName, op.fontHeight);
  const std::int64_t x = op.at[0], y = op.at[1];
  const PixelRect cell =
      textCell(op.at[0], op.at[1], FontCache::width(font, op.text), font.cell.height);
  if (!cell.meets(recording_.width(), recording_.height())) return;
  fill(cell, op.brushColor);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // The classic canvas writes in the font's colour, which the program leaves black.
  painter_.setPen(Qt::black);
  const QString shown = FontCache::shownText(font, op.text);
  const QPointF baseline(snap(x), snap(y + font.cell.ascent));
  const double pixels = font.font.pixelSize() * scale_;
  const std::string key = op.fontName + '\n' + std::to_string(op.fontHeight) + '\n';
  if (std::abs(pixels - std::round(pixels)) < 1e-6) {
    const int size = std::max(1, static_cast<int>(std::lround(pixels)));
    glyphRuns()
        .font(key + std::to_string(size),
              [&] {
                QFont scaled = font.font;
                scaled.setPixelSize(size);
                return GlyphRuns::Font(scaled);
              })
        .draw(painter_, baseline, shown);
    return;
  }
  // A size between whole pixels: the font is drawn through the painter's scale instead, which
  // still renders the outlines at the device's resolution.
  painter_.save();
  painter_.translate(baseline);
  painter_.scale(scale_, scale_);
  glyphRuns().font(key, [&] { return GlyphRuns::Font(font.font); }).draw(painter_, {}, shown);
  painter_.restore();
}

}  // namespace

void paintRecording(QPainter& painter, const CanvasRecording& recording, double scale) {
  RecordingPainter(painter, recording, scale).paint();
}

void renderRecording(QImage& image, const CanvasRecording& recording, double scale) {
  const QSize size(static_cast<int>(std::ceil(recording.width() * scale - 1e-9)),
                   static_cast<int>(std::ceil(recording.height() * scale - 1e-9)));
  if (image.size() != size || image.format() != QImage::Format_RGB32)
    image = QImage(size, QImage::Format_RGB32);
  image.setDevicePixelRatio(1);
  // A picture that starts with a wipe covers every pixel itself. Its edges are rounded to whole
  // pixels as every fill's, so at a scale between whole pixels a wipe that ends at the picture's
  // edge leaves the image's last part-covered column or row to the white fill.
  const auto& ops = recording.ops();
  const auto onImage = [&](int logical, int size) {
    return static_cast<int>(std::round(static_cast<double>(clampFar(logical, size)) * scale));
  };
  const bool wiped =
      !ops.empty() && ops.front().kind == CanvasOp::Kind::rectangle &&
      coversPicture(onImage(ops.front().at[0], recording.width()),
                    onImage(ops.front().at[1], recording.height()),
                    onImage(ops.front().at[2], recording.width()),
                    onImage(ops.front().at[3], recording.height()), size.width(), size.height());
  if (!wiped) image.fill(Qt::white);
  QPainter painter(&image);
  // The painter has made the image its own, so the curves can share its memory.
  RecordingPainter(painter, recording, scale, &image).paint();
}
