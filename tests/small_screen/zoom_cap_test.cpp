// On a screen of 1280x800 the window zooms no further than it fits: at 150 % it would be
// 1329 pixels wide.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <cmath>

#include "tform1.h"

namespace {

class SmallScreen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
    form.showMessage = [](const QString&) {};
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.bt_weiterClick();
  }

  QRect room() const { return form.screen()->availableGeometry(); }

  TForm1 form{std::make_unique<SeededRandom>(20261215)};
};

TEST_F(SmallScreen, ZoomStopsAtTheLargestStepThatFitsAndTheTitleSaysWhich) {
  for (int i = 0; i < 5; ++i) form.zoom->zoomIn();
  EXPECT_EQ(form.zoom->zoom(), 1.25);
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm – 125 %");
  EXPECT_TRUE(room().contains(form.frameGeometry()))
      << form.frameGeometry().width() << "x" << form.frameGeometry().height();
  // Laid out for 125 %, not left half-way from a refused step.
  EXPECT_EQ(form.centralWidget()->size(), QSize(1108, 664));
  EXPECT_EQ(form.bt_solve->geometry(), QRect(500, 560, 151, 61));
  const QLineEdit* box = form.centralWidget()->findChild<QLineEdit*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QFontInfo(box->font()).pixelSize(), 25);  // 15 points, 20 pixels at 100 %

  // Down and up again works as before.
  form.zoom->zoomOut();
  EXPECT_EQ(form.zoom->zoom(), 1.0);
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
  form.zoom->zoomIn();
  form.zoom->zoomIn();
  EXPECT_EQ(form.zoom->zoom(), 1.25);
}

TEST_F(SmallScreen, AGrownWindowMovesBackOntoTheScreen) {
  form.move(room().right() - 900, room().bottom() - 600);
  form.zoom->zoomIn();
  ASSERT_EQ(form.zoom->zoom(), 1.25);
  EXPECT_TRUE(room().contains(form.frameGeometry()))
      << form.frameGeometry().x() << "," << form.frameGeometry().y();
}

}  // namespace
