// The window's title: what a pupil needs to match the screen with a printed worksheet, and the
// zoom when it is not the classic one.
#include <cmath>

#include "tform1.h"

void TForm1::showTitle() {
  QString title = QStringLiteral("Tarvenkolm");
  if (followsCode_) {
    title += QStringLiteral(" – Code ") + codeText_;
    // Counted from the code on, so it is the worksheet's numbering.
    if (taskCount > 0) title += QStringLiteral(" – Aufgabe %1").arg(taskCount);
  }
  if (zoom && zoom->zoom() != 1)
    title += QStringLiteral(" – %1 %").arg(std::lround(zoom->zoom() * 100));
  setWindowTitle(title);
}
