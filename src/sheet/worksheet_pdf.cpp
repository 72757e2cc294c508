/*
 * Lays out a worksheet with font metrics taken from the PDF writer, paints its pages into a memory
 * buffer and then hands the bytes to the output. The plan fixes each item's position; std::visit
 * picks the paintItem overload that turns the item into painter calls. The writer is set up before
 * the metrics are made from it, and the buffer is read only after the painter has ended and the
 * writer is gone.
 */
#include "worksheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <type_traits>
#include <variant>

#include "qt_page_metrics.h"
#include "recording_painter.h"
#include "sheet_output.h"
#include "worksheet/worksheet_plan.h"

using namespace worksheet;

namespace {

QString qtext(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void paintItem(QPainter& painter, const QtPageMetrics& metrics, const PlanText& text) {
  painter.setFont(metrics.font(text.font));
  const QString shown = qtext(text.text);
  double x = text.x;
  // For centred text x is the middle: a text 40 wide at x = 100 starts at 80. The width comes from
  // the font just set, so setFont has to run first.
  if (text.align == Align::centre) x -= QFontMetricsF(painter.font()).horizontalAdvance(shown) / 2;
  painter.drawText(QPointF(x, text.baseline), shown);
}

void paintItem(QPainter& painter, const QtPageMetrics&, const PlanLine& line) {
  painter.setPen(QPen(Qt::black, line.width));
  painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
}

void paintItem(QPainter& painter, const QtPageMetrics&, const PlanDrawing& drawing) {
  // The shift and the clip must not leak into the next item, which is placed from the page's
  // corner. The clip starts at 0, 0 because it is set after the shift.
  painter.save();
  painter.translate(drawing.x, drawing.y);
  if (drawing.clipped) painter.setClipRect(QRectF(0, 0, drawing.width, drawing.height));
  paintRecording(painter, drawing.recording, drawing.scale);
  painter.restore();
}

}  // namespace

WorksheetResult writeWorksheet(const QString& path, ClassCode code, int count) {
  WorksheetResult result;
  // Drawn in memory first: a worksheet is a few hundred kilobytes, and only whole bytes go out.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  WorksheetPlan plan;
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(96);
    writer.setTitle(QString::fromUtf8(kSheetTitle));
    writer.setCreator(QStringLiteral("Tarvenkolm"));
    QtPageMetrics metrics(&writer);
    plan = planWorksheet(code, count, metrics);
    QPainter painter(&writer);
    for (std::size_t page = 0; page < plan.pages.size(); ++page) {
      // The writer begins with its first page open, so three pages need two calls.
      if (page > 0) writer.newPage();
      for (const PlanItem& item : plan.pages[page].items)
        std::visit([&](const auto& shown) { paintItem(painter, metrics, shown); }, item);
    }
    // Ending the painter completes the PDF in the buffer.
    painter.end();
  }
  SheetOutput output(path);
  // The first step to fail stops the chain, and the page numbers in the result then stay 0.
  if (!output.open() || !output.write(pdf.data()) || !output.finish()) {
    result.errorNumber = output.errorNumber();
    result.error = writeFailureLine(path, output.errorNumber());
    return result;
  }
  result.pageCount = static_cast<int>(plan.pages.size());
  // The plan counts pages from 0, the result from 1: index 2 becomes page 3.
  result.keyFirstPage = plan.keyFirstPage + 1;
  for (const int page : plan.exercisePages) result.exercisePages.push_back(page + 1);
  return result;
}
