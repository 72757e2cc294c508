/*
 * Checks the worksheet menu's place, captions and keyboard access, then the save and code dialogs
 * on their own. The menu tests use the fixture's window and count the questions its items ask; the
 * dialog tests show a dialog without blocking, send it keys and read its result. Keyboard tests
 * need the window active or exposed first, since keys go to the widget that has the focus.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "classroom_fixture.h"
#include "code_dialog.h"
#include "save_dialog.h"

// The menu and its two dialogs, by mouse captions and by keyboard.

namespace {

// Drops the & that marks a shortcut letter, so captions compare as the user sees them.
QString shown(const QString& caption) {
  return QString(caption).remove(u'&');
}

TEST_F(ClassroomTest, MenuStandsLastWithBothItems) {
  const QList<QAction*> bar = form.menuBar()->actions();
  ASSERT_GE(bar.size(), 2);
  EXPECT_EQ(shown(bar.first()->text()), "Aufgabentypen");
  EXPECT_EQ(bar.last(), menu->Arbeitsblatt1->menuAction());
  EXPECT_EQ(shown(menu->Arbeitsblatt1->title()), "Arbeitsblatt");
  ASSERT_EQ(menu->Arbeitsblatt1->actions().size(), 2);
  EXPECT_EQ(shown(menu->AlsPdfSpeichern1->text()), "Als PDF speichern …");
  EXPECT_EQ(shown(menu->AufgabenMitCode1->text()), "Aufgaben mit Code …");
}

// Alt+R opens the menu, then P or C picks an item. Both answers are cancelled, so each item stops
// after its question and no file or code comes of it.
TEST_F(ClassroomTest, KeysReachBothItems) {
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  count.reset();
  code.reset();
  int codeQuestions = 0;
  menu->askCode = [&] {
    ++codeQuestions;
    return std::optional<QString>();
  };
  // Each key is paired with the counter its question raises; 1 means asked exactly once.
  for (const auto& [key, asked] :
       {std::pair{Qt::Key_P, &countQuestions}, std::pair{Qt::Key_C, &codeQuestions}}) {
    QTest::keyClick(&form, Qt::Key_R, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_EQ(popup, menu->Arbeitsblatt1);
    QTest::keyClick(popup, key);
    EXPECT_EQ(*asked, 1);
  }
}

// Enter takes the dialog's answer, Escape cancels it.
template <typename Dialog>
int answer(Dialog& dialog, Qt::Key key) {
  // Shown with show(), not exec(), so the test goes on and can send the key itself.
  dialog.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClick(QApplication::focusWidget(), key);
  return dialog.result();
}

TEST(SaveDialog, AsksForOneTo200ExercisesTwelveAtFirst) {
  SaveDialog dialog;
  EXPECT_EQ(dialog.count(), 12);
  EXPECT_EQ(dialog.countBox->minimum(), 1);
  EXPECT_EQ(dialog.countBox->maximum(), 200);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(QApplication::focusWidget(), dialog.countBox);
  // The typed 40 must replace the 12 shown at first, not be added to its digits.
  QTest::keyClicks(QApplication::focusWidget(), "40");
  EXPECT_EQ(answer(dialog, Qt::Key_Return), QDialog::Accepted);
  EXPECT_EQ(dialog.count(), 40);

  SaveDialog cancelled;
  EXPECT_EQ(answer(cancelled, Qt::Key_Escape), QDialog::Rejected);
}

TEST(CodeDialog, TakesTheTypedCodeOnEnter) {
  CodeDialog dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_EQ(QApplication::focusWidget(), dialog.codeBox);
  QTest::keyClicks(dialog.codeBox, "k3f9 2qx7 ab");
  EXPECT_EQ(answer(dialog, Qt::Key_Enter), QDialog::Accepted);
  // The dialog hands back the text as typed, with small letters and blanks; it does not normalize
  // it.
  EXPECT_EQ(dialog.code(), "k3f9 2qx7 ab");

  CodeDialog cancelled;
  EXPECT_EQ(answer(cancelled, Qt::Key_Escape), QDialog::Rejected);
}

TEST(ClassroomDialogs, FieldsAndButtonsAreNamed) {
  SaveDialog save;
  CodeDialog code;
  const std::pair<QDialog*, QWidget*> fields[] = {{&save, save.countBox}, {&code, code.codeBox}};
  for (const auto& [dialog, field] : fields) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    EXPECT_FALSE(field->accessibleName().isEmpty());
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QStringList names;
    for (const QPushButton* button : buttons) names << button->accessibleName();
    EXPECT_TRUE(names.contains("Abbrechen")) << names.join(u'|').toStdString();
    // An empty entry would be a button without an accessible name.
    EXPECT_FALSE(names.contains(QString())) << names.join(u'|').toStdString();
  }
  EXPECT_EQ(save.countBox->accessibleName(), "Anzahl der Aufgaben");
  EXPECT_EQ(code.codeBox->accessibleName(), "Code");
}

}  // namespace
