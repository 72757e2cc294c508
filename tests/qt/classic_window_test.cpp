/*
 * Drives the real form by clicks, keys and focus changes, then reads the outcome from grabbed
 * pixels, widget properties and the modal box. The fixture waits for an active window first,
 * because the focus checks depend on it. A test picks the exercise type with onlyTag before it
 * clicks bt_weiter, and so decides what the next exercise shows, or that there is none to show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tform1.h"

// Details of the classic window: how the images start, the message, the default button, the
// menu's font.

namespace {

class ClassicWindow : public testing::Test {
 protected:
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void onlyTag(int tag) {
    // A tag that no item carries, as 0 is used below, unchecks every item and leaves no type
    // selected.
    for (auto* item : form.menuItems)
      if (item->isChecked() != (item->data().toInt() == tag)) item->trigger();
  }
  // The buttons that look like the default button.
  QList<QPushButton*> looksDefault() const {
    // Returns a list rather than a single button, so that two defaults at once, or none, fail the
    // comparison as well.
    QList<QPushButton*> buttons;
    for (QPushButton* b : {form.bt_ok, form.bt_weiter, form.bt_solve})
      if (b->isDefault()) buttons << b;
    return buttons;
  }

  TForm1 form{std::make_unique<SeededRandom>(424242)};
};

TEST_F(ClassicWindow, ImagesShowTheFaceUntilTheFirstWipe) {
  const QImage before = form.centralWidget()->grab().toImage();
  const QColor face = before.pixelColor(2, 2);
  // Without this, a face that happened to be white would let the pixel checks pass for images
  // already wiped.
  EXPECT_NE(face, QColor(Qt::white));
  for (const ImageWidget* image : {form.Image1, form.Image2}) {
    const QRect r = image->geometry();
    for (const QPoint p : {r.topLeft(), r.center(), r.bottomRight()})
      EXPECT_EQ(before.pixelColor(p), face) << image->objectName().toStdString();
  }
  onlyTag(6);  // no graph: both images are plain white after the wipe
  form.bt_weiter->click();
  const QImage after = form.centralWidget()->grab().toImage();
  for (const ImageWidget* image : {form.Image1, form.Image2})
    EXPECT_EQ(after.pixelColor(image->geometry().bottomRight() - QPoint(2, 2)), QColor(Qt::white))
        << image->objectName().toStdString();
}

TEST_F(ClassicWindow, NoTypeMessageIsTextTitleAndOkWithoutIcon) {
  const QString name = QCoreApplication::applicationName();
  // The name is global to the process, so it is set to a known value for the title check and put
  // back after the click.
  QCoreApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  onlyTag(0);
  bool seen = false;
  // The click below does not return while the modal box is open. The timer is therefore queued
  // first and fires inside the box's own event loop, where accept() closes it and lets the click
  // finish.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_TRUE(box->iconPixmap().isNull());
    EXPECT_EQ(box->text(), QString::fromUtf8("Keine Aufgabentypen gewählt"));
    EXPECT_EQ(box->windowTitle(), "Tarvenkolm");
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->accept();
  });
  form.bt_weiter->click();
  QCoreApplication::setApplicationName(name);
  // Catches the case where no box was examined, in which the checks in the callback would not have
  // run.
  EXPECT_TRUE(seen);
}

TEST_F(ClassicWindow, OneButtonAtATimeLooksDefault) {
  ASSERT_EQ(QApplication::focusWidget(), form.bt_weiter);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_weiter});

  onlyTag(6);  // one answer box
  form.bt_weiter->click();
  QLineEdit* box = form.centralWidget()->findChild<QLineEdit*>();
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_ok});

  QTest::keyClicks(box, "1");
  QTest::keyClick(box, Qt::Key_Return);  // checks, and the focus moves to the next button
  ASSERT_EQ(QApplication::focusWidget(), form.bt_weiter);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_weiter});

  // Focus on a button makes that button the default, while focus in the answer box, as the last
  // step shows, makes it bt_ok.
  form.bt_solve->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_solve});
  form.bt_ok->setFocus(Qt::BacktabFocusReason);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_ok});
  box->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(looksDefault(), QList<QPushButton*>{form.bt_ok});

  // Enter in the box still checks.
  form.Shape1->setColor(Qt::white);
  // The light was just set to white by hand, so any other colour now proves that this key press
  // ran a check.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_NE(form.Shape1->color(), QColor(Qt::white));
}

TEST_F(ClassicWindow, MenuBarAndDropDownShareThePlatformMenuFont) {
  const QFont bar = form.menuBar()->font();
  const QFont dropDown = form.Aufgabentypen1->font();
  EXPECT_EQ(bar.toString(), dropDown.toString());
  EXPECT_EQ(bar.toString(), QApplication::font("QMenu").toString());
  // QFont holds what was requested and QFontInfo what the system actually supplied, so both are
  // compared.
  EXPECT_EQ(QFontInfo(bar).family(), QFontInfo(dropDown).family());
  EXPECT_EQ(QFontInfo(bar).pixelSize(), QFontInfo(dropDown).pixelSize());
}

}  // namespace
