// The window's title: what a pupil needs to match the screen with a printed worksheet, and the
// zoom when it is not the classic one.
#include <cmath>

#include "tform1.h"

void TForm1::showTitle() {
  QString title = QStringLiteral("Tarvenkolm");
  if (session.followsCode()) {
    title += QStringLiteral(" – Code ") + QString::fromStdString(session.codeText());
    // Counted from the code on, so it is the worksheet's numbering.
    if (const auto number = session.codeExerciseNumber(); number && *number > 0)
      title += QStringLiteral(" – Aufgabe %1").arg(*number);
  }
  if (zoom && zoom->zoom() != 1)
    title += QStringLiteral(" – %1 %").arg(std::lround(zoom->zoom() * 100));
  setWindowTitle(title);
}
