#include <QApplication>

#include "qt_german.h"
#include "tform1.h"
#include "worksheet_menu.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  installQtGerman(app);
  QApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  // Wayland desktops find the window's icon and menu entry through the desktop entry's name.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvenkolm.Tarvenkolm"));
  TForm1 form;
  new WorksheetMenu(form);  // owned by the window
  form.show();
  return QApplication::exec();
}
