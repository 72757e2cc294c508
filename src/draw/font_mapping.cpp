#include "font_mapping.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// The pixel size whose text cell comes closest to the wanted cell height (smaller on a tie).
int pixelSizeForCellHeight(const QFont& font, int cellHeight) {
  constexpr int kReference = 1000;
  const QFontMetricsF reference(withPixelSize(font, kReference));
  const double cellPerPixel = (reference.ascent() + reference.descent()) / kReference;
  const int estimate = static_cast<int>(std::lround(cellHeight / cellPerPixel));
  int best = std::max(1, estimate - 1);
  int bestError = std::abs(cellMetrics(withPixelSize(font, best)).height - cellHeight);
  for (int pixels = best + 1; pixels <= estimate + 1; ++pixels) {
    const int error = std::abs(cellMetrics(withPixelSize(font, pixels)).height - cellHeight);
    if (error < bestError) {
      best = pixels;
      bestError = error;
    }
  }
  return best;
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
  if (height <= 0) {
    // Height 0 (a script nested very deep) gives the smallest font rather than a default size.
    const QFont font = withPixelSize(family, -height);
    return {font, cellMetrics(font)};
  }
  const QFont font = withPixelSize(family, pixelSizeForCellHeight(family, height));
  return {font, {std::min(height, cellMetrics(font).ascent), height}};
}

CellMetrics cellMetrics(const QFont& font) {
  const QFontMetricsF metrics(font);
  // Whole pixels as a classic text cell has them: the total rounded, the baseline low enough
  // that the tallest letters fit above it.
  const int height = static_cast<int>(std::lround(metrics.ascent() + metrics.descent()));
  const int ascent = std::min(height, static_cast<int>(std::ceil(metrics.ascent())));
  return {ascent, height};
}

int advanceWidth(const QFont& font, const QString& text) {
  if (text.isEmpty()) return 0;
  return static_cast<int>(std::lround(QFontMetricsF(font).horizontalAdvance(text)));
}
