#include "font_mapping.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "platform/text_cell.h"

namespace {

// Metric-compatible with Arial, and close to the widths of the old bitmap "MS Sans Serif".
const QString kSansFamily = QStringLiteral("Liberation Sans");
// Has the Greek letters and both halves of the integral sign.
const QString kSymbolFamily = QStringLiteral("DejaVu Sans");

QFont baseFont(const QString& family) {
  QFont font(family);
  // Unhinted outlines use the design metrics, so widths do not depend on the desktop's
  // hinting settings; kerning is off like the classic text output.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont withPixelSize(QFont font, int pixels) {
  font.setPixelSize(std::max(1, pixels));
  return font;
}

FontExtent extentAt(const QFont& font, int pixels) {
  const QFontMetricsF metrics(withPixelSize(font, pixels));
  return {metrics.ascent(), metrics.descent()};
}

}  // namespace

bool isSymbolFontName(const std::string& name) {
  return QString::fromStdString(name).compare(QStringLiteral("symbol"), Qt::CaseInsensitive) == 0;
}

QString familyForFontName(const std::string& name) {
  const QString qname = QString::fromStdString(name);
  if (isSymbolFontName(name)) return kSymbolFamily;
  if (qname.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 ||
      qname.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 || qname.isEmpty()) {
    return kSansFamily;
  }
  return qname;
}

CanvasFont canvasFont(const std::string& name, int height) {
  const QFont family = baseFont(familyForFontName(name));
  const SizedCell sized =
      sizedCell(height, [&family](int pixels) { return extentAt(family, pixels); });
  return {withPixelSize(family, sized.pixels), {sized.cell.ascent, sized.cell.height}};
}

CellMetrics cellMetrics(const QFont& font) {
  const QFontMetricsF metrics(font);
  const TextCell cell = textCell({metrics.ascent(), metrics.descent()});
  return {cell.ascent, cell.height};
}

int advanceWidth(const QFont& font, const QString& text) {
  if (text.isEmpty()) return 0;
  return static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(text)));
}
