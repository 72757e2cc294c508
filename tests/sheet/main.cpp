#include <gtest/gtest.h>

#include <QGuiApplication>

// The program tests start processes and the worksheet tests draw with fonts: both want an
// application object, the latter a GUI one.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
