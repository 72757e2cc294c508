#include "worksheet_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <memory>

#include "answer_key.h"
#include "font_mapping.h"
#include "numbers/random.h"
#include "paper_host.h"
#include "recording_canvas.h"
#include "recording_painter.h"
#include "sheet_output.h"
#include "sheet_record.h"
#include "worksheet_layout.h"

using namespace worksheet;

namespace {

// Room below the last answer box: the box is 30 high, its writing line lies at its bottom.
constexpr int kBoxHeight = 30;
constexpr int kWritingLine = 120;
// Tall enough for any exercise text; only the part drawn on is printed.
constexpr int kTextPictureHeight = 4000;

// One exercise drawn once, as the window would, and kept to be placed on a page.
struct DrawnExercise {
  int kind = 0;
  std::unique_ptr<TProblem> problem;
  std::unique_ptr<RecordingCanvas> text;
  std::unique_ptr<RecordingCanvas> graph;
  std::vector<Point> boxes;
  bool hasGraph = false;
  int textHeight = 0;
};

DrawnExercise drawExercise(DrawnProblem drawn) {
  DrawnExercise exercise;
  exercise.kind = drawn.kind;
  exercise.problem = std::move(drawn.problem);
  exercise.text = std::make_unique<RecordingCanvas>(kTextRight + kTextLeft, kTextPictureHeight);
  exercise.graph = std::make_unique<RecordingCanvas>(kGraphWidth, kGraphHeight);
  PaperHost host(*exercise.graph, kGraphWidth, kGraphHeight);
  exercise.problem->display(*exercise.text, host, kTextLeft, kTextTop, kTextRight);
  exercise.boxes = host.boxes();
  exercise.hasGraph = host.graphUsed();
  int bottom = exercise.text->penPos().y;
  for (const Point& box : exercise.boxes) bottom = std::max(bottom, box.y + kBoxHeight);
  exercise.textHeight = bottom - kTextTop;
  return exercise;
}

QFont pageFont(double pixels, bool bold = false) {
  QFont font(familyForFontName("Arial"));
  font.setPixelSize(static_cast<int>(pixels));
  font.setBold(bold);
  return font;
}

QString qtext(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes a line of text with its top-left corner at (x, y).
void textAt(QPainter& painter, double x, double y, const QString& text) {
  painter.drawText(QPointF(x, y + QFontMetricsF(painter.font()).ascent()), text);
}

class SheetPainter {
 public:
  SheetPainter(QPainter& painter, const std::vector<DrawnExercise>& exercises, const Layout& layout,
               const QString& code)
      : painter_(painter), exercises_(exercises), layout_(layout), code_(code) {}

  void paintPage(int page) {
    if (page == 0) paintTitle();
    if (page == layout_.keyFirstPage) paintKeyTitle();
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
      if (layout_.exercises[i].page == page) paintExercise(i);
      if (layout_.keyEntries[i].page == page) paintKeyEntry(i);
    }
    paintFooter(page);
  }

 private:
  void paintTitle() {
    painter_.setFont(pageFont(24, true));
    textAt(painter_, kContentLeft, kContentTop,
           QStringLiteral("Arbeitsblatt: Exponentialfunktionen"));
    painter_.setFont(pageFont(15));
    const double y = kContentTop + 46;
    const double baseline = y + QFontMetricsF(painter_.font()).ascent() + 3;
    const QString name = QStringLiteral("Name:");
    const QString date = QStringLiteral("Datum:");
    const double dateX = kContentLeft + kContentWidth * 0.62;
    const QFontMetricsF metrics(painter_.font());
    textAt(painter_, kContentLeft, y, name);
    textAt(painter_, dateX, y, date);
    painter_.setPen(QPen(Qt::black, 1));
    painter_.drawLine(QPointF(kContentLeft + metrics.horizontalAdvance(name) + 8, baseline),
                      QPointF(dateX - 30, baseline));
    painter_.drawLine(QPointF(dateX + metrics.horizontalAdvance(date) + 8, baseline),
                      QPointF(kContentLeft + kContentWidth, baseline));
  }

  void paintExercise(std::size_t i) {
    const Placement& at = layout_.exercises[i];
    const DrawnExercise& exercise = exercises_[i];
    const double scale = at.scale;
    painter_.setFont(pageFont(15, true));
    textAt(painter_, at.x, at.y, QStringLiteral("Aufgabe %1").arg(i + 1));

    const double top = at.y + kExerciseHeading;
    painter_.save();
    painter_.translate(at.x - kTextLeft * scale, top - kTextTop * scale);
    paintRecording(painter_, exercise.text->recording(), scale);
    // A line to write on where the window has its answer box.
    painter_.setPen(QPen(Qt::black, 1));
    for (const Point& box : exercise.boxes) {
      const double y = (box.y + kBoxHeight - 4) * scale;
      // Up to the formulas' right edge, but never shorter than half a line after a long label.
      const double right = std::max(box.x + kWritingLine / 2,
                                    std::min(box.x + kWritingLine, kTextLeft + kTextWidth));
      painter_.drawLine(QPointF(box.x * scale, y), QPointF(right * scale, y));
    }
    painter_.restore();

    if (exercise.hasGraph) {
      painter_.save();
      painter_.translate(kContentLeft + kContentWidth - kGraphWidth * scale, top);
      // A steep curve runs far out of its picture; the paper shows only the picture.
      painter_.setClipRect(QRectF(0, 0, kGraphWidth * scale, kGraphHeight * scale));
      paintRecording(painter_, exercise.graph->recording(), scale);
      painter_.restore();
    }
  }

  void paintKeyTitle() {
    painter_.setFont(pageFont(20, true));
    textAt(painter_, kContentLeft, kContentTop, QStringLiteral("Lösungen"));
  }

  void paintKeyEntry(std::size_t i) {
    const Placement& at = layout_.keyEntries[i];
    painter_.setFont(pageFont(13, true));
    textAt(painter_, at.x, at.y, QStringLiteral("Aufgabe %1").arg(i + 1));
    painter_.setFont(pageFont(13));
    double y = at.y;
    for (const std::string& line : answerKeyLines(*exercises_[i].problem)) {
      y += kKeyLineHeight;
      textAt(painter_, at.x + 12, y, qtext(line));
    }
  }

  void paintFooter(int page) {
    painter_.setFont(pageFont(12));
    const QString footer = QStringLiteral("Tarvenkolm · Code %1 · Seite %2 von %3")
                               .arg(code_)
                               .arg(page + 1)
                               .arg(layout_.pageCount);
    const double width = QFontMetricsF(painter_.font()).horizontalAdvance(footer);
    textAt(painter_, (kPageWidth - width) / 2, kFooterTop, footer);
  }

  QPainter& painter_;
  const std::vector<DrawnExercise>& exercises_;
  const Layout& layout_;
  QString code_;
};

}  // namespace

WorksheetResult writeWorksheet(const QString& path, ClassCode code, int count) {
  WorksheetResult result;
  SeededRandom random(code.seed);
  std::vector<DrawnExercise> exercises;
  std::vector<ExerciseExtent> extents;
  for (int i = 0; i < count; ++i) {
    exercises.push_back(drawExercise(nextProblem(random, code.kinds)));
    const DrawnExercise& drawn = exercises.back();
    extents.push_back({drawn.textHeight, drawn.hasGraph, drawn.problem->answerCount});
  }
  const Layout layout = layoutWorksheet(extents);
  const QString codeText = QString::fromStdString(classCodeText(code));

  // Drawn in memory first: a worksheet is a few hundred kilobytes, and only whole bytes go out.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(96);
    writer.setTitle(QStringLiteral("Arbeitsblatt: Exponentialfunktionen"));
    writer.setCreator(QStringLiteral("Tarvenkolm"));
    QPainter painter(&writer);
    SheetPainter sheet(painter, exercises, layout, codeText);
    for (int page = 0; page < layout.pageCount; ++page) {
      if (page > 0) writer.newPage();
      sheet.paintPage(page);
    }
    painter.end();
  }
  SheetOutput output(path);
  if (!output.open() || !output.write(pdf.data()) || !output.finish()) {
    result.errorNumber = output.errorNumber();
    result.error = writeFailureLine(path, output.errorNumber());
    return result;
  }
  result.pageCount = layout.pageCount;
  result.keyFirstPage = layout.keyFirstPage + 1;
  for (const Placement& at : layout.exercises) result.exercisePages.push_back(at.page + 1);
  return result;
}
