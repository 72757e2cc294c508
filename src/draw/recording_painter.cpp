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
#include "platform/paint_steps.h"
#include "platform/pixel_rules.h"

namespace {

QColor toQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

class RecordingPainter : public PaintSteps {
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

  void paint() {
    painter_.save();
    paintSteps(recording_, *this);
    painter_.restore();
  }

 private:
  double snap(std::int64_t logical) const {
    return std::round(static_cast<double>(logical) * scale_);
  }
  // Fills logical columns left..right-1 and rows top..bottom-1, edges on whole painter units.
  void fill(const PixelRect& logical, Color color) override;
  void lines(const std::vector<std::vector<PointF>>& stretches, const CanvasOp& pen,
             bool curve) override;
  void arc(const CanvasOp& op) override;
  void text(const CanvasOp& op) override;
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

// A chain's polylines in painter units: a plotted curve straight into the screen image, any
// other through a path of its own.
void RecordingPainter::lines(const std::vector<std::vector<PointF>>& stretches, const CanvasOp& pen,
                             bool curve) {
  std::vector<std::vector<QPointF>> scaled;
  scaled.reserve(stretches.size());
  for (const auto& stretch : stretches) {
    auto& points = scaled.emplace_back();
    points.reserve(stretch.size());
    for (const PointF& p : stretch) points.push_back(QPointF(p.x, p.y) * scale_);
  }
  const double width = std::max(1, pen.penWidth) * scale_;
  if (curve && image_ && width > 1) {
    for (const auto& stretch : scaled) strokeCurve(*image_, stretch, width, toQColor(pen.penColor));
    return;
  }
  QPainterPath path;
  for (const auto& stretch : scaled) {
    path.moveTo(stretch.front());
    for (std::size_t i = 1; i < stretch.size(); ++i) path.lineTo(stretch[i]);
  }
  if (!path.isEmpty()) stroke(path, pen);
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
