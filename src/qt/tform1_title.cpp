// The window's title: what a pupil needs to match the screen with a printed worksheet, and the
// zoom when it is not the classic one.
#include <cmath>

#include "session/session_title.h"
#include "tform1.h"

void TForm1::showTitle() {
  QString title = QString::fromStdString(sessionTitle(session));
  if (zoom && zoom->zoom() != 1)
    title += QStringLiteral(" – %1 %").arg(std::lround(zoom->zoom() * 100));
  setWindowTitle(title);
}
