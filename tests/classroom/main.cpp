#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // The tests never need a screen; also when listed or run outside CTest's environment, on the
  // offscreen screen they are written for.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", TEST_SCREEN);
  ::testing::InitGoogleTest(&argc, argv);
  // Every window keeps its progress record in the user's data folder: here one of its own.
  QTemporaryDir dataHome;
  if (!dataHome.isValid()) return 1;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
