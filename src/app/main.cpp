#include <QApplication>

#include "tform1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  TForm1 form;
  form.show();
  return QApplication::exec();
}
