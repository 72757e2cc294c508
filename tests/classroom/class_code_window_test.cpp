#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "classroom_fixture.h"
#include "code_dialog.h"
#include "exercise/class_code.h"
#include "sheet_record.h"
#include "sheet_writer.h"

// A class code typed into the window: the window then draws the worksheet's exercises.

namespace {

QString codeText(KindSet kinds, std::uint64_t seed) {
  return QString::fromStdString(classCodeText({kinds, seed}));
}

// The tool's JSON lines for a code.
QList<QByteArray> toolLines(const QString& code, int count) {
  const ToolRun result = runSheetTool({"--code", code, "--count", QString::number(count)});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  QList<QByteArray> lines = result.out.split('\n');
  lines.removeAll(QByteArray());
  return lines;
}

// The exercise the window shows, as the tool would write it; the kind comes from the tool's
// line, as the window does not keep it.
QByteArray windowLine(const TForm1& form, const QByteArray& toolLine) {
  const int kind = QJsonDocument::fromJson(toolLine).object()["kind"].toInt();
  if (kind < 1 || kind > kKindCount) return {};
  return sheetJsonLine(sheetRecord(kind, *form.problem));
}

void typeExpected(TForm1& form) {
  const QList<QLineEdit*> boxes = form.centralWidget()->findChildren<QLineEdit*>();
  for (qsizetype i = 0; i < boxes.size(); ++i)
    boxes[i]->setText(
        QString::fromStdString(form.problem->answerValues[static_cast<std::size_t>(i)]));
}

std::string drawnText(const TForm1& form) {
  return form.problem ? form.problem->taskText + form.problem->questionText : std::string();
}

struct CodeCase {
  const char* name;
  KindSet kinds;
  std::uint64_t seed;
  int count;
  friend void PrintTo(const CodeCase& c, std::ostream* out) { *out << c.name; }
};

class CodeInWindow : public ClassroomTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(CodeInWindow, DrawsTheToolsExercisesOneByOne) {
  const CodeCase& c = GetParam();
  // Exercises before the code must not matter.
  form.bt_weiterClick();
  form.bt_weiterClick();
  const QString wanted = codeText(c.kinds, c.seed);
  // Typed in small letters without the hyphens.
  enterCode(QString(wanted).remove(u'-').toLower());
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvenkolm – Code ") + wanted);
  EXPECT_EQ(form.enabledKinds, c.kinds);
  for (const QAction* item : form.menuItems)
    EXPECT_EQ(item->isChecked(), (kindMask(item->data().toInt()) & c.kinds) != 0)
        << item->text().toStdString();

  const QList<QByteArray> lines = toolLines(wanted, c.count);
  ASSERT_EQ(lines.size(), c.count);
  for (int i = 0; i < c.count; ++i) {
    SCOPED_TRACE(i + 1);
    form.bt_weiterClick();
    ASSERT_NE(form.problem, nullptr);
    EXPECT_EQ(windowLine(form, lines[i]), lines[i]);
    // The sheet's numbering, also past the sheet's end.
    EXPECT_EQ(form.windowTitle(),
              QStringLiteral("Tarvenkolm – Code %1 – Aufgabe %2").arg(wanted).arg(i + 1));
  }
  EXPECT_EQ(form.lb_zaehler->text(), QStringLiteral("0/%1").arg(c.count));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeInWindow,
    testing::Values(CodeCase{"AllKinds", kAllKinds, 0, 30},
                    CodeCase{"TwoTypes", static_cast<KindSet>(kindMask(1) | kindMask(6)),
                             kClassCodeSeedLimit - 1, 12},
                    // Made with single kinds: not whole menu types.
                    CodeCase{"SingleKinds", static_cast<KindSet>(kindBit(2) | kindBit(11)), 4711,
                             8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassroomTest, FollowingACodeStartsAfresh) {
  const TForm1 fresh;
  form.bt_weiterClick();
  typeExpected(form);
  form.bt_okClick();
  ASSERT_EQ(form.lb_zaehler->text(), "1/1");
  ASSERT_EQ(form.Shape1->color(), QColor(0, 255, 0));

  enterCode(codeText(kindMask(3), 99));
  EXPECT_EQ(form.lb_zaehler->text(), "0/0");
  EXPECT_EQ(form.Shape1->color(), QColor(Qt::white));
  EXPECT_EQ(form.problem, nullptr);
  EXPECT_TRUE(form.centralWidget()->findChildren<QLineEdit*>().isEmpty());
  EXPECT_EQ(form.Image1->image(), fresh.Image1->image());
  EXPECT_EQ(form.Image2->image(), fresh.Image2->image());
  EXPECT_TRUE(form.Image1->accessibleDescription().isEmpty());
  EXPECT_FALSE(form.bt_ok->isEnabled());
  EXPECT_FALSE(form.bt_solve->isEnabled());
  EXPECT_TRUE(form.bt_weiter->isEnabled());
  EXPECT_FALSE(form.bt_ok->isDefault());
  // The first exercise after the code scores as any first exercise.
  form.bt_weiterClick();
  typeExpected(form);
  form.bt_okClick();
  EXPECT_EQ(form.lb_zaehler->text(), "1/1");
}

TEST_F(ClassroomTest, WrongCodeSaysSoAndChangesNothing) {
  TForm1 twin{std::make_unique<SeededRandom>(kWindowSeed)};
  tickOnly({2, 5});
  twin.menuItems[0]->trigger();
  twin.menuItems[1]->trigger();
  twin.menuItems[4]->trigger();
  form.bt_weiterClick();
  twin.bt_weiterClick();
  const QString before = form.lb_zaehler->text();

  QString typo = codeText(kAllKinds, 123456);
  typo[2] = typo[2] == u'X' ? u'Y' : u'X';
  QString swapped = codeText(kAllKinds, 123456);
  std::swap(swapped[0], swapped[1]);
  ASSERT_NE(swapped, codeText(kAllKinds, 123456));
  for (const QString& wrong : {typo, swapped, QStringLiteral("K3F9-2QX7"), QString()}) {
    SCOPED_TRACE(wrong.toStdString());
    messages.clear();
    enterCode(wrong);
    EXPECT_EQ(messages, QStringList{"Code ungültig"});
    EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
    EXPECT_FALSE(form.followsCode());
    EXPECT_EQ(form.enabledKinds, static_cast<KindSet>(kindMask(2) | kindMask(5)));
    EXPECT_EQ(form.lb_zaehler->text(), before);
    EXPECT_EQ(drawnText(form), drawnText(twin));
  }
  // The random source is untouched: the next draw is the twin's.
  form.bt_weiterClick();
  twin.bt_weiterClick();
  EXPECT_EQ(drawnText(form), drawnText(twin));
}

TEST_F(ClassroomTest, ACodeOfAnEarlierVersionIsRefusedByName) {
  tickOnly({2, 5});
  // Printed by the first version, whose exercises came out differently in their last digits.
  enterCode(QStringLiteral("KER3-B8GA-XP"));
  EXPECT_EQ(messages, QStringList{"Dieser Code stammt aus einer anderen Version"});
  EXPECT_FALSE(form.followsCode());
  EXPECT_EQ(form.enabledKinds, static_cast<KindSet>(kindMask(2) | kindMask(5)));
}

// Types into the code dialog once it is up and presses Enter; then 'afterEnter' looks at it.
// A dialog still open at the end is cancelled, so that nothing blocks.
void typeIntoCodeDialog(const QObject& guard, const QString& text,
                        std::function<void(CodeDialog&)> afterEnter) {
  QTimer::singleShot(0, &guard, [text, afterEnter] {
    auto* dialog = qobject_cast<CodeDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->codeBox, text);
    QTest::keyClick(dialog->codeBox, Qt::Key_Return);
    afterEnter(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

TEST_F(ClassroomTest, AWrongCodeKeepsTheDialogOpenWithTheTextToCorrect) {
  menu->askCode = dialogAskCode;
  const QString wanted = codeText(kindMask(2), 4242);
  QString typo = wanted;
  typo[0] = typo[0] == u'X' ? u'Y' : u'X';
  const QObject guard;
  bool stayedOpen = false;
  QString left;
  typeIntoCodeDialog(guard, typo, [&](CodeDialog& dialog) {
    stayedOpen = dialog.isVisible();
    left = dialog.code();
    EXPECT_EQ(dialog.focusWidget(), dialog.codeBox);
    // One character mended, then Enter again.
    QTest::keyClick(dialog.codeBox, Qt::Key_Home);
    QTest::keyClick(dialog.codeBox, Qt::Key_Delete);
    QTest::keyClicks(dialog.codeBox, wanted.left(1));
    QTest::keyClick(dialog.codeBox, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
  });
  menu->AufgabenMitCode1->trigger();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(left, typo);
  EXPECT_EQ(messages, QStringList{"Code ungültig"});
  EXPECT_TRUE(form.followsCode());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tarvenkolm – Code ") + wanted);
  EXPECT_EQ(form.enabledKinds, kindMask(2));
}

TEST_F(ClassroomTest, CodeUngueltigIsAsLargeAsTheZoomedWindow) {
  menu->askCode = dialogAskCode;
  form.showMessage = modalMessage;
  for (int i = 0; i < 4; ++i) form.zoom->zoomIn();
  ASSERT_EQ(form.zoom->zoom(), 2.0);
  const QObject guard;
  QString text;
  int pixels = 0;
  typeIntoCodeDialog(guard, QStringLiteral("K3F9"), [&](CodeDialog&) {});
  // Up while the code dialog waits under it.
  QTimer::singleShot(0, &guard, [&] {
    QTimer::singleShot(0, &guard, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->text();
      pixels = QFontInfo(box->font()).pixelSize();
      box->accept();
    });
  });
  menu->AufgabenMitCode1->trigger();
  EXPECT_EQ(text, "Code ungültig");
  const QMessageBox classic;
  EXPECT_NEAR(pixels, 2 * QFontInfo(classic.font()).pixelSize(), 1);
}

TEST_F(ClassroomTest, CancelledCodeDialogChangesNothing) {
  code.reset();
  menu->AufgabenMitCode1->trigger();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
  EXPECT_EQ(form.enabledKinds, kindMask(1));
}

TEST_F(ClassroomTest, TickingATypeEndsTheCodeAndDrawsGoOn) {
  const KindSet codeKinds = kindBit(4) | kindBit(9);  // two of the applications
  const std::uint64_t seed = 31337;
  enterCode(codeText(codeKinds, seed));
  ASSERT_TRUE(form.followsCode());
  form.bt_weiterClick();
  form.bt_weiterClick();

  form.menuItems[3]->trigger();  // tag 4 ticked by hand
  EXPECT_FALSE(form.followsCode());
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
  // From now on the ticks name the kinds: the whole of both types.
  const KindSet ticked = kindMask(4) | kindMask(6);
  EXPECT_EQ(form.enabledKinds, ticked);

  SeededRandom sheet(seed);
  nextSheetRecord(sheet, codeKinds);
  nextSheetRecord(sheet, codeKinds);
  const SheetRecord expected = nextSheetRecord(sheet, ticked);
  form.bt_weiterClick();
  EXPECT_EQ(form.problem->taskText, expected.taskText);
  EXPECT_EQ(form.problem->answerValues, expected.answerValues);

  // Untick too ends nothing more, and acts as always.
  form.menuItems[5]->trigger();
  EXPECT_EQ(form.enabledKinds, kindMask(4));
}

}  // namespace
