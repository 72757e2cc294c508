/*
 * Measures worksheet text with Qt's font metrics; ascent and advance both get their font from
 * font(), so they agree with text drawn in that same font.
 */
#include "qt_page_metrics.h"

#include <QFontMetricsF>
#include <QString>

#include "font_mapping.h"
#include "recording_canvas.h"

std::unique_ptr<PictureRecorder> QtPageMetrics::picture(int width, int height) {
  return std::make_unique<RecordingCanvas>(width, height);
}

QFont QtPageMetrics::font(const worksheet::PageFont& font) const {
  QFont shown(familyForFontName(font.name));
  shown.setPixelSize(font.pixelSize);
  shown.setBold(font.bold);
  // Bound to the device, the font is measured at its resolution, not the screen's.
  return QFont(shown, device_);
}

double QtPageMetrics::ascent(const worksheet::PageFont& font) {
  return QFontMetricsF(this->font(font)).ascent();
}

double QtPageMetrics::advance(const worksheet::PageFont& font, const std::string& text) {
  return QFontMetricsF(this->font(font))
      .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
