// What a screen reader reads through Qt's accessibility interface: the same interfaces the
// AT-SPI bridge and UI Automation ask. The events that announce a change need a platform
// bridge, which the offscreen platform lacks: tests/a11y/atspi_test.sh listens for them on a
// real AT-SPI bus.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

#include "exercise/exercise_text.h"
#include "tform1.h"

namespace {

// Each test gets a newly built form with the same fixed seed, so no exercise, score or menu choice
// carries over from another test.
class AccessibilityTest : public testing::Test {
 protected:
  // The empty showMessage swallows whatever the form would report through it. The wait matters
  // because Qt gives keyboard focus only within an active window, and the tests below send keys to
  // focused widgets.
  void SetUp() override {
    form.showMessage = [](const QString&) {};
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  static QString text(QObject* object, QAccessible::Text kind) {
    // Qt returns null for an object without an interface. The marker text then makes the
    // comparison fail with a readable value instead of crashing the test run.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(kind) : QStringLiteral("<no interface>");
  }
  static QString name(QObject* object) { return text(object, QAccessible::Name); }
  static QString description(QObject* object) { return text(object, QAccessible::Description); }
  // Searched anew on every call, since the boxes belong to the exercise on display. A list kept
  // across bt_weiterClick could hold widgets that are gone.
  QList<QLineEdit*> boxes() const { return form.centralWidget()->findChildren<QLineEdit*>(); }
  void onlyTag(int tag) {
    // Triggers just the items whose check mark differs from the wanted one, because a trigger
    // toggles. With tag 1, a checked item 6 gives true != false and is switched off, an unchecked
    // item 1 gives false != true and is switched on, and an item already right is left alone.
    for (auto* item : form.menuItems)
      if (item->isChecked() != (item->data().toInt() == tag)) item->trigger();
  }

  TForm1 form{std::make_unique<SeededRandom>(20261215)};
};

TEST_F(AccessibilityTest, ControlsAreNamedFromTheStart) {
  EXPECT_EQ(name(form.Image1), "Aufgabe");
  EXPECT_EQ(name(form.Image2), "Graph");
  for (QWidget* picture : {static_cast<QWidget*>(form.Image1), static_cast<QWidget*>(form.Image2),
                           static_cast<QWidget*>(form.Shape1)})
    EXPECT_EQ(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
  // Both pictures have a name but no description until the first exercise is made.
  EXPECT_EQ(description(form.Image1), "");
  EXPECT_EQ(description(form.Image2), "");
  EXPECT_EQ(name(form.Shape1), "Ergebnis");
  EXPECT_EQ(description(form.Shape1), "noch nicht geprüft");
  EXPECT_EQ(name(form.lb_zaehler), "Punktestand");
  EXPECT_EQ(description(form.lb_zaehler), "0/0");
  EXPECT_EQ(name(form.bt_weiter), "Nächste Aufgabe");
  const QString keys = description(&form);
  for (const char* key : {"Strg++", "Strg+-", "Strg+0"}) EXPECT_TRUE(keys.contains(key)) << key;
}

TEST_F(AccessibilityTest, EachExerciseDescribesItsPicturesAndNamesItsBoxes) {
  // Graph kinds first, then word problems: the graph description comes and goes.
  for (int tag : {1, 6, 1}) {
    onlyTag(tag);
    form.bt_weiterClick();
    // Taken after the click, so that the expected texts come from the exercise now on display.
    const TProblem& problem = *form.problem;
    SCOPED_TRACE("tag " + std::to_string(tag) + ": " + problem.taskText);
    EXPECT_EQ(description(form.Image1), QString::fromStdString(exerciseText(problem)));
    EXPECT_TRUE(description(form.Image1).startsWith(QString::fromStdString(problem.taskText)));
    if (tag == 1) {
      // The leading newline requires the formula to stand on a line of its own.
      EXPECT_TRUE(description(form.Image1).contains("\ny = ")) << "the formula line, linear";
      // Read off like the picture, not told: no equation.
      EXPECT_EQ(description(form.Image2), QString::fromStdString(graphText(problem)));
      // Spelled out here because comparing with graphText alone would still pass if that
      // function's wording changed.
      EXPECT_TRUE(description(form.Image2)
                      .startsWith("Koordinatensystem, x von -6 bis 6, y von -4 bis 5\nDer Graph "))
          << description(form.Image2).toStdString();
      EXPECT_FALSE(description(form.Image2).contains('^'));
    } else {
      EXPECT_EQ(description(form.Image2), "");
    }
    // Must stop the test on a mismatch, as the loop uses the box index for answerLabels too. Boxes
    // left over from the previous pass would also show up here as a surplus.
    ASSERT_EQ(boxes().size(), problem.answerCount);
    for (int i = 0; i < boxes().size(); ++i) {
      const QString label = QString::fromStdString(problem.answerLabels[std::size_t(i)]);
      EXPECT_EQ(name(boxes()[i]), label.trimmed());
      EXPECT_FALSE(name(boxes()[i]).endsWith(' '));
    }
    EXPECT_EQ(description(form.lb_zaehler), form.lb_zaehler->text());
  }
}

TEST_F(AccessibilityTest, TheLightTellsEveryResult) {
  form.bt_weiterClick();
  ASSERT_EQ(description(form.Shape1), "noch nicht geprüft");
  // A letter in every box makes the check fail whatever exercise was drawn.
  for (auto* box : boxes()) box->setText("x");
  QTest::keyClick(boxes().front(), Qt::Key_Return);
  EXPECT_EQ(description(form.Shape1), "falsch");
  EXPECT_EQ(description(form.lb_zaehler), "0/1");

  // A second check of the same wrong answers must leave the light's text as it is.
  form.bt_okClick();
  EXPECT_EQ(description(form.Shape1), "falsch");

  // Solving alone is not what is tested: the check that follows reads the boxes again and turns
  // the light's text to right.
  form.bt_solveClick();
  form.bt_okClick();
  EXPECT_EQ(description(form.Shape1), "richtig");

  form.bt_weiterClick();
  EXPECT_EQ(description(form.Shape1), "noch nicht geprüft");
}

TEST_F(AccessibilityTest, ShownSolutionNamesTheGraphsFunction) {
  onlyTag(1);
  form.bt_weiterClick();
  // Kept as a copy before solving, to show below that the solution is appended after the reading
  // on a new line and does not replace it.
  const QString reading = description(form.Image2);
  form.bt_solveClick();
  EXPECT_EQ(description(form.Image2), QString::fromStdString(solvedGraphText(*form.problem)));
  EXPECT_TRUE(description(form.Image2).startsWith(reading + "\ny = "))
      << description(form.Image2).toStdString();
}

TEST_F(AccessibilityTest, MenuOpensFromTheKeyboard) {
  // The caption a pupil sees stays "Aufgabentypen"; the "&" marks its mnemonic.
  EXPECT_EQ(QString(form.Aufgabentypen1->title()).remove('&'), "Aufgabentypen");
  // Qt derives the sequence from the letter after the "&", so this fails if the mark moves to
  // another letter.
  EXPECT_EQ(QKeySequence::mnemonic(form.Aufgabentypen1->title()),
            QKeySequence(Qt::ALT | Qt::Key_A));

  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_F10, Qt::NoModifier},
                                                            {Qt::Key_A, Qt::AltModifier}};
  // The underline under the "A" shows only while Alt is held: the bar looks as it always did.
  const auto underlined = [&] {
    return form.menuBar()->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr,
                                              form.menuBar()) != 0;
  };
  EXPECT_FALSE(underlined());
  // Press and release are sent separately so that the style can be asked in between, while Alt is
  // down.
  QTest::keyPress(form.bt_weiter, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_TRUE(underlined());
  QTest::keyRelease(form.bt_weiter, Qt::Key_Alt, Qt::NoModifier);
  EXPECT_FALSE(underlined());

  // From the button that has the focus at start, and from an answer box while typing.
  form.bt_weiterClick();
  ASSERT_FALSE(boxes().isEmpty());
  for (const auto& [key, modifiers] : keys) {
    // The casts give button and line edit one common type, which the braced list needs. With two
    // keys and two starting points the menu is opened four times.
    for (QWidget* focus :
         {static_cast<QWidget*>(form.bt_weiter), static_cast<QWidget*>(boxes().front())}) {
      focus->setFocus();
      // A menu still open from the pass before would satisfy the wait below without the key having
      // done anything.
      ASSERT_FALSE(form.Aufgabentypen1->isVisible());
      QTest::keyClick(focus, key, modifiers);
      // Polls while events are processed, for up to two seconds, since the menu need not be
      // visible as soon as keyClick returns.
      EXPECT_TRUE(QTest::qWaitFor([&] { return form.Aufgabentypen1->isVisible(); }, 2000))
          << QKeySequence(key | modifiers).toString().toStdString();
      form.Aufgabentypen1->close();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Aufgabentypen1->isVisible(); }, 2000));
    }
  }
}

}  // namespace
