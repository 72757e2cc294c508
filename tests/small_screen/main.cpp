#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // These tests are about a screen of 1280x800, whatever screen the machine has.
  qputenv("QT_QPA_PLATFORM", TEST_SCREEN);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
