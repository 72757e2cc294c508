// Zoom for the projector: every control at the step's multiple of its classic geometry, the
// pictures drawn anew at the zoom, and Ctrl+0 the classic window pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <map>

#include "tform1.h"

namespace {

class ZoomTest : public testing::Test {
 protected:
  void SetUp() override {
    modalMessage = form.showMessage;
    form.showMessage = [](const QString&) {};
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.bt_weiterClick();  // a graph exercise with answer boxes
    ASSERT_FALSE(boxes().isEmpty());
    boxes().first()->setText("2,5");
  }

  QList<QLineEdit*> boxes() const { return form.centralWidget()->findChildren<QLineEdit*>(); }

  // Every control with its geometry and font pixel size.
  std::map<QWidget*, std::pair<QRect, int>> layout() const {
    std::map<QWidget*, std::pair<QRect, int>> controls;
    QList<QWidget*> widgets = {form.Image1, form.Image2,    form.Shape1,  form.lb_zaehler,
                               form.bt_ok,  form.bt_weiter, form.bt_solve};
    for (auto* box : boxes()) widgets << box;
    for (QWidget* w : widgets) controls[w] = {w->geometry(), w->font().pixelSize()};
    return controls;
  }

  QImage windowPixels() { return form.grab().toImage(); }

  TForm1 form{std::make_unique<SeededRandom>(20261215)};
  std::function<void(const QString&)> modalMessage;  // the window's own, a modal box
};

// Each number is the classic one times the step, rounded to the nearest pixel.
void expectScaled(int actual, int classic, double zoom, const std::string& what) {
  EXPECT_LE(std::abs(actual - classic * zoom), 0.5) << what << " at " << zoom;
}

TEST_F(ZoomTest, EveryStepScalesEveryControlAndTheWindow) {
  const auto classic = layout();
  const QSize classicClient = form.centralWidget()->size();
  const int classicMenuFont = QFontInfo(form.Aufgabentypen1->font()).pixelSize();
  EXPECT_EQ(classicClient, QSize(886, 531));
  for (double step : {1.25, 1.5, 1.75, 2.0, 2.5}) {
    form.zoom->zoomIn();
    ASSERT_EQ(form.zoom->zoom(), step);
    for (const auto& [widget, was] : layout()) {
      const auto [rect, font] = was;
      const auto [classicRect, classicFont] = classic.at(widget);
      const std::string name = widget->objectName().toStdString();
      expectScaled(rect.x(), classicRect.x(), step, name + " x");
      expectScaled(rect.y(), classicRect.y(), step, name + " y");
      expectScaled(rect.width(), classicRect.width(), step, name + " width");
      expectScaled(rect.height(), classicRect.height(), step, name + " height");
      if (classicFont > 0) expectScaled(font, classicFont, step, name + " font");
    }
    expectScaled(form.centralWidget()->width(), classicClient.width(), step, "client width");
    expectScaled(form.centralWidget()->height(), classicClient.height(), step, "client height");
    EXPECT_NEAR(QFontInfo(form.Aufgabentypen1->font()).pixelSize(), classicMenuFont * step, 1.0);
    EXPECT_NEAR(QFontInfo(form.menuBar()->font()).pixelSize(), classicMenuFont * step, 1.0);
    EXPECT_NEAR(QFontInfo(form.font()).pixelSize(), 11 * step, 0.5);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvenkolm – %1 %").arg(std::lround(step * 100)));
  }
  form.zoom->zoomIn();  // past the last step nothing changes
  EXPECT_EQ(form.zoom->zoom(), 2.5);
  EXPECT_EQ(boxes().first()->text(), "2,5");
}

TEST_F(ZoomTest, KeysAndWheelStepAndCtrlZeroBringsBackTheClassicPixels) {
  const QImage classic = windowPixels();
  QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.25);
  QTest::keyClick(&form, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.5);
  QTest::keyClick(&form, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.25);

  auto turnWheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF at(form.bt_solve->width() / 2.0, form.bt_solve->height() / 2.0);
    QWheelEvent wheel(at, form.bt_solve->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.bt_solve, &wheel);
  };
  turnWheel(120, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.5);
  turnWheel(60, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.5);  // half a notch waits for the other half
  turnWheel(60, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.75);
  turnWheel(-240, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.25);
  turnWheel(120, Qt::NoModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.25);

  QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(form.zoom->zoom(), 1.0);
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
  EXPECT_EQ(windowPixels(), classic);
}

// Zoomed, the pictures are the recording drawn at the zoom, not the classic image enlarged.
TEST_F(ZoomTest, PicturesAreDrawnAtTheZoom) {
  EXPECT_EQ(form.Image2->grab().toImage().convertToFormat(QImage::Format_RGB32),
            form.Image2->image());
  for (int i = 0; i < 4; ++i) form.zoom->zoomIn();
  ASSERT_EQ(form.zoom->zoom(), 2.0);
  for (ImageWidget* image : {form.Image1, form.Image2}) {
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), image->image().size() * 2);
    EXPECT_EQ(shown, image->rendered(2));
    EXPECT_NE(shown, image->image().scaled(shown.size()));
  }
}

// The text and font pixel size of the message box the window shows for 'show'; the box is
// closed as soon as it is up.
std::pair<QString, int> messageBoxOf(const std::function<void()>& show) {
  std::pair<QString, int> seen{QString(), 0};
  const QObject guard;  // no look after this returns
  QTimer::singleShot(0, &guard, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {box->text(), QFontInfo(box->font()).pixelSize()};
    box->accept();
  });
  show();
  return seen;
}

TEST_F(ZoomTest, MessageBoxesZoomWithTheWindow) {
  form.showMessage = modalMessage;
  for (QAction* item : form.menuItems)
    if (item->isChecked()) item->trigger();
  const auto [classicText, classicSize] = messageBoxOf([&] { form.bt_weiterClick(); });
  ASSERT_EQ(classicText, "Keine Aufgabentypen gewählt");
  // At 100 % the platform's message box, untouched.
  QMessageBox plain;
  EXPECT_EQ(classicSize, QFontInfo(plain.font()).pixelSize());
  for (double step : {1.25, 1.5, 1.75, 2.0}) {
    form.zoom->zoomIn();
    const auto [text, size] = messageBoxOf([&] { form.bt_weiterClick(); });
    EXPECT_EQ(text, classicText);
    EXPECT_NEAR(size, classicSize * step, 1.0) << step;
  }
  form.zoom->reset();
  EXPECT_EQ(messageBoxOf([&] { form.bt_weiterClick(); }).second, classicSize);
}

}  // namespace
