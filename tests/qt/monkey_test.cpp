// Ten thousand seeded random actions on the real window, each followed by a comparison with
// the core's exercise session driven by the same actions on a screen of its own (score, light,
// buttons, kinds, exercise) and a small model of what is the window's (menu ticks, message,
// box texts and colours, focus).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fake_canvas.h"
#include "fake_host.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "qt_edit_box.h"
#include "session/exercise_session.h"
#include "tform1.h"

namespace {

constexpr int kActions = 10000;
constexpr std::uint64_t kWindowSeed = 424242;
constexpr std::uint64_t kMonkeySeed = 8128;

const QColor kWhite(255, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

QColor lightColor(ExerciseSession::Light light) {
  switch (light) {
    case ExerciseSession::Light::Green:
      return kLime;
    case ExerciseSession::Light::Red:
      return kRed;
    case ExerciseSession::Light::White:
      break;
  }
  return kWhite;
}

// The session the window should be in step with, on a headless screen, given the same actions
// and the same typed texts; and what only the window has, worked out from the actions alone.
struct Model {
  enum class Focus { Next, Check, Solution, Box };

  std::array<bool, kTagCount> checked{true, false, false, false, false, false, false};
  // The canvas and host outlive the session, whose exercise holds boxes of the host.
  FakeCanvas exerciseCanvas;
  FakeHost host;
  ExerciseSession session{std::make_unique<SeededRandom>(kWindowSeed)};
  int messages = 0;
  Focus focus = Focus::Next;
  int focusBox = 0;
  std::vector<QString> texts;         // what each box holds
  std::vector<std::string> expected;  // the exercise's expected answers
  std::vector<bool> solved;           // box shown in lime by the solution
  std::vector<int> cursors;           // where a key typed into each box lands

  int rightChecks = 0;
  int wrongChecks = 0;

  SessionScreen screen() { return {exerciseCanvas, 313, 369, 20, host}; }

  // The window's click handlers as the buttons run them.
  void check() {
    if (!session.problem()) return;
    const TProblem& problem = *session.problem();
    for (std::size_t i = 0; i < texts.size(); ++i)
      problem.answerEdits[i]->setText(texts[i].toStdString());
    session.check(screen());
    (session.light() == ExerciseSession::Light::Green ? rightChecks : wrongChecks) += 1;
    focus = Focus::Next;
  }
  // Returns whether an exercise was drawn; its boxes are then empty.
  bool next() {
    if (!session.next(screen())) {
      ++messages;
      return false;
    }
    focus = Focus::Box;
    focusBox = 0;
    const auto count = static_cast<std::size_t>(session.problem()->answerCount);
    expected = session.problem()->answerValues;
    texts.assign(count, QString());
    solved.assign(count, false);
    cursors.assign(count, 0);
    return true;
  }
  void solve() {
    if (!session.showSolution(screen())) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      texts[i] = QString::fromStdString(expected[i]);
      solved[i] = true;
      cursors[i] = 0;  // a text the program writes shows from its start, the cursor there
    }
  }
  void toggle(int index) {
    auto& tick = checked[static_cast<std::size_t>(index)];
    tick = !tick;
    session.setTypeTicked(index + 1, tick);
  }
};

class Monkey : public testing::Test {
 protected:
  void SetUp() override {
    // Random code points make Qt look through every font and list those it cannot shape with.
    previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (previousHandler && !message.contains("OpenType support missing"))
            previousHandler(type, context, message);
        });
    form.showMessage = [this](const QString&) { ++messagesShown; };
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void TearDown() override { qInstallMessageHandler(previousHandler); }
  static inline QtMessageHandler previousHandler = nullptr;

  QLineEdit* box(int i) const {
    return static_cast<QtEditBox*>(form.problem->answerEdits[static_cast<std::size_t>(i)].get())
        ->lineEdit();
  }
  int boxCount() const { return static_cast<int>(model.texts.size()); }

  void log(std::string action) {
    actions.push_back(std::move(action));
    if (actions.size() > 12) actions.pop_front();
  }

  void clickNext() {
    log("click Nächste Aufgabe");
    QTest::mouseClick(form.bt_weiter, Qt::LeftButton);
    if (!model.next()) model.focus = Model::Focus::Next;  // the press took the focus
  }
  void clickCheck() {
    log("click Überprüfen");
    QTest::mouseClick(form.bt_ok, Qt::LeftButton);
    if (!model.session.checkEnabled()) return;
    model.focus = Model::Focus::Check;
    model.check();
  }
  void clickSolution() {
    log("click Lösung zeigen");
    QTest::mouseClick(form.bt_solve, Qt::LeftButton);
    if (!model.session.solutionEnabled()) return;
    model.focus = Model::Focus::Solution;
    model.solve();
  }
  void toggleMenu(int index) {
    log("menu item " + std::to_string(index + 1));
    form.menuItems[static_cast<std::size_t>(index)]->trigger();
    model.toggle(index);
  }
  // Enter in the focused box presses "Überprüfen" while it is enabled.
  void enterInBox() {
    if (model.session.checkEnabled()) model.check();
  }
  void enterOnFocus() {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    log("Enter on " + std::string(target->metaObject()->className()) + " " +
        target->objectName().toStdString());
    QTest::keyClick(target, Qt::Key_Return);
    switch (model.focus) {
      case Model::Focus::Next:
        model.next();
        break;
      case Model::Focus::Check:
        model.check();
        break;
      case Model::Focus::Solution:
        model.solve();
        break;
      case Model::Focus::Box:
        enterInBox();
        break;
    }
  }
  void focusBox(int i) {
    box(i)->setFocus(Qt::MouseFocusReason);
    model.focus = Model::Focus::Box;
    model.focusBox = i;
  }
  void enterInRandomBox() {
    if (boxCount() == 0) return;
    const int i = monkey.below(boxCount());
    log("Enter in box " + std::to_string(i));
    focusBox(i);
    QTest::keyClick(box(i), Qt::Key_Return);
    enterInBox();
  }

  // One key press per character; Latin-1 keys carry the upper-case code of their character.
  static void typeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text)
      QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(c.toUpper().unicode()),
                          QString(c), Qt::NoModifier);
  }

  QString randomShortText(int length) {
    static const QString keys = QString::fromUtf8("0123456789,,..//-- +eEabcxyzäöüßÄÖÜ·");
    QString text;
    for (int k = 0; k < length; ++k) text += keys[monkey.below(static_cast<int>(keys.size()))];
    return text;
  }
  // The right answer in the forms a pupil might type it, some of them just outside the
  // tolerance.
  QString answerVariant(int i) {
    const std::string& expected = model.expected[static_cast<std::size_t>(i)];
    QString text = QString::fromStdString(expected);
    const Real value = readDecimalText(expected).value_or(0);
    switch (monkey.below(7)) {
      case 0:
      case 1:
        return text;
      case 2:
        return text.replace(',', '.');
      case 3:
        return " " + text;
      case 4:
        return text + "/1";
      case 5:
        return QString::fromStdString(decimalText(value * 1.0009L));
      default:
        return QString::fromStdString(decimalText(value * 0.9985L));
    }
  }

  void typeIntoRandomBox() {
    if (boxCount() == 0) return;
    const int i = monkey.below(boxCount());
    focusBox(i);
    QLineEdit* edit = box(i);
    QString& text = model.texts[static_cast<std::size_t>(i)];
    int& cursor = model.cursors[static_cast<std::size_t>(i)];
    const int how = monkey.below(20);
    if (how < 7) {  // typed key by key at the cursor, or after clearing the box
      if (monkey.chance(50)) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        text.clear();
        cursor = 0;
      }
      const QString typed = how < 3 ? answerVariant(i) : randomShortText(monkey.below(12));
      log("type '" + typed.toStdString() + "' into box " + std::to_string(i));
      typeKeys(edit, typed);
      const QString taken =
          typed.left(edit->maxLength() - text.size());  // a full box takes no more
      text.insert(cursor, taken);
      cursor += static_cast<int>(taken.size());
    } else if (how < 13) {  // pasted whole
      const QString pasted = answerVariant(i);
      log("set '" + pasted.toStdString() + "' in box " + std::to_string(i));
      edit->setText(pasted);
      text = pasted;
      cursor = static_cast<int>(text.size());
    } else if (how < 16) {  // several thousand characters, now and then past the box's limit
      const int length = monkey.chance(10) ? 40000 : 1000 + monkey.below(5000);
      QString pasted = monkey.chance(50) ? QString(length, QChar('7')) : randomShortText(length);
      log("set " + std::to_string(length) + " characters in box " + std::to_string(i));
      edit->setText(pasted);
      text = pasted.left(edit->maxLength());
      cursor = static_cast<int>(text.size());
    } else {  // random bytes read as UTF-8
      QByteArray bytes;
      const int length = 1 + monkey.below(40);
      for (int k = 0; k < length; ++k) bytes += static_cast<char>(monkey.below(256));
      const QString pasted = QString::fromUtf8(bytes);
      log("set " + std::to_string(length) + " random bytes in box " + std::to_string(i));
      edit->setText(pasted);
      text = pasted;
      cursor = static_cast<int>(text.size());
    }
  }

  testing::AssertionResult matches() const {
    std::ostringstream diff;
    auto expect = [&](bool ok, const std::string& what) {
      if (!ok) diff << what << "; ";
    };
    const ExerciseSession& session = model.session;
    const std::string score = session.scoreText();
    expect(form.lb_zaehler->text().toStdString() == score,
           "score " + form.lb_zaehler->text().toStdString() + " != " + score);
    const QColor light = lightColor(session.light());
    expect(form.Shape1->color() == light, "light " + form.Shape1->color().name().toStdString() +
                                              " != " + light.name().toStdString());
    expect(form.bt_ok->isEnabled() == session.checkEnabled(), "Überprüfen enabled");
    expect(form.bt_solve->isEnabled() == session.solutionEnabled(), "Lösung zeigen enabled");
    expect(form.bt_weiter->isEnabled(), "Nächste Aufgabe enabled");
    expect(messagesShown == model.messages, "messages " + std::to_string(messagesShown));
    expect(form.scorable == session.scorable(), "scorable");
    expect((form.problem != nullptr) == (session.problem() != nullptr), "exercise present");
    if (form.problem && session.problem())
      expect(form.problem->answerValues == session.problem()->answerValues, "same exercise");
    KindSet kinds = 0;
    for (int tag = 1; tag <= kTagCount; ++tag) {
      const auto index = static_cast<std::size_t>(tag - 1);
      expect(form.menuItems[index]->isChecked() == model.checked[index],
             "menu check " + std::to_string(tag));
      if (model.checked[index]) kinds |= kindMask(tag);
    }
    expect(form.enabledKinds == kinds && session.enabledKinds() == kinds, "enabled kinds");

    // Every box of the exercise is on the window, and no box of an earlier one is left.
    const auto lineEdits = form.centralWidget()->findChildren<QLineEdit*>();
    expect(lineEdits.size() == boxCount(),
           "boxes on the window " + std::to_string(lineEdits.size()));
    if (form.problem && form.problem->answerCount == boxCount()) {
      for (int i = 0; i < boxCount(); ++i) {
        const auto index = static_cast<std::size_t>(i);
        expect(box(i)->text() == model.texts[index], "text of box " + std::to_string(i));
        const QColor base = box(i)->palette().color(QPalette::Base);
        expect(base == (model.solved[index] ? kLime : kWhite),
               "colour of box " + std::to_string(i));
      }
    }

    const QWidget* focus = QApplication::focusWidget();
    const QWidget* expectedFocus = nullptr;
    switch (model.focus) {
      case Model::Focus::Next:
        expectedFocus = form.bt_weiter;
        break;
      case Model::Focus::Check:
        expectedFocus = form.bt_ok;
        break;
      case Model::Focus::Solution:
        expectedFocus = form.bt_solve;
        break;
      case Model::Focus::Box:
        expectedFocus = model.focusBox < boxCount() ? box(model.focusBox) : nullptr;
        break;
    }
    expect(focus == expectedFocus, "focus on " + (focus ? focus->objectName().toStdString() + " " +
                                                              focus->metaObject()->className()
                                                        : std::string("nothing")));

    if (diff.str().empty()) return testing::AssertionSuccess();
    std::string recent;
    for (const auto& a : actions) recent += "\n  " + a;
    return testing::AssertionFailure() << diff.str() << "\nlast actions:" << recent;
  }

  TForm1 form{std::make_unique<SeededRandom>(kWindowSeed)};
  SeededRandom monkey{kMonkeySeed};
  Model model;
  int messagesShown = 0;
  std::deque<std::string> actions;
};

TEST_F(Monkey, TenThousandRandomActionsKeepTheWindowInStepWithTheModel) {
  ASSERT_TRUE(matches());
  for (int step = 0; step < kActions; ++step) {
    const int action = monkey.below(100);
    if (action < 6) {
      toggleMenu(monkey.below(kTagCount));
    } else if (action < 20) {
      clickNext();
    } else if (action < 32) {
      clickCheck();
    } else if (action < 37) {
      clickSolution();
    } else if (action < 75) {
      typeIntoRandomBox();
    } else if (action < 87) {
      enterInRandomBox();
    } else {
      enterOnFocus();
    }
    ASSERT_TRUE(matches()) << "after action " << step;

    // Now and then let the window paint what it drew.
    if (step % 500 == 0) (void)form.grab();
  }
  // The walk reached the states it is meant to exercise.
  EXPECT_GT(model.session.correctCount(), 0);
  EXPECT_GT(model.rightChecks, model.session.correctCount());
  EXPECT_GT(model.wrongChecks, 0);
  EXPECT_GT(model.messages, 0);
  std::cout << "score " << model.session.scoreText() << ", right checks " << model.rightChecks
            << ", wrong checks " << model.wrongChecks << ", messages " << model.messages << "\n";
}

// The walk's first finding, reduced: a mouse click on "Überprüfen" gives the button the focus
// for a moment, and Enter in an answer box must still check afterwards.
TEST_F(Monkey, EnterInABoxChecksAfterAMouseClickOnCheck) {
  clickNext();
  clickCheck();
  ASSERT_EQ(form.Shape1->color(), kRed);
  for (int i = 0; i < boxCount(); ++i)
    box(i)->setText(QString::fromStdString(model.expected[static_cast<std::size_t>(i)]));
  box(0)->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box(0), Qt::Key_Return);
  EXPECT_EQ(form.Shape1->color().name().toStdString(), "#00ff00");
  EXPECT_EQ(QApplication::focusWidget(), form.bt_weiter);
}

}  // namespace
