/*
 * Drives a TForm1 through button clicks, key presses and menu triggers and reads the outcome back
 * from its widgets. The fixture builds a fresh window with the same seed for each test, so no
 * score, exercise or menu state carries over. An exercise has to be drawn with bt_weiter before
 * answers can be typed, checked or solved; the checks then follow the light, the score text, the
 * enabled buttons and the keyboard focus.
 */
#include "tform1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace {

// The window with a fixed-seed random source, shown and active, and its message intercepted.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // Replaced before the first click, because the window's own message is a modal box that would
    // hold the test inside click().
    form.showMessage = [this](const QString& text) { messages << text; };
    form.show();
    form.activateWindow();
    // QApplication::focusWidget() reports a widget only while the window is active, and several
    // tests compare it. A failed assertion here skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }

  // Searched anew at each call, since the boxes change with the exercise. Every line edit below
  // the central widget counts as an answer box, and the position in the list is used as the index
  // into answerValues.
  QList<QLineEdit*> boxes() const { return form.centralWidget()->findChildren<QLineEdit*>(); }
  void typeExpected() {
    for (int i = 0; i < boxes().size(); ++i)
      boxes()[i]->setText(
          QString::fromStdString(form.problem->answerValues[static_cast<std::size_t>(i)]));
  }
  void typeWrong() {
    for (auto* box : boxes()) box->setText("x");
  }
  // Triggers only the items whose check mark differs from the wanted state, since trigger()
  // toggles. From the start state, onlyTag(6) triggers items 1 and 6. Tag 0 matches no item and
  // therefore unchecks them all.
  void onlyTag(int tag) {
    for (auto* item : form.menuItems)
      if (item->isChecked() != (item->data().toInt() == tag)) item->trigger();
  }
  QColor light() const { return form.Shape1->color(); }
  QString score() const { return form.lb_zaehler->text(); }

  TForm1 form{std::make_unique<SeededRandom>(20261215)};
  QStringList messages;
};

TEST_F(WindowTest, StartsAsLaidOut) {
  EXPECT_EQ(form.windowTitle(), "Tarvenkolm");
  EXPECT_EQ(score(), "0/0");
  EXPECT_EQ(light(), QColor(Qt::white));
  EXPECT_FALSE(form.bt_ok->isEnabled());
  EXPECT_TRUE(form.bt_weiter->isEnabled());
  EXPECT_FALSE(form.bt_solve->isEnabled());
  EXPECT_EQ(form.bt_ok->text(), "Überprüfen");
  EXPECT_EQ(form.bt_weiter->text(), "Nächste Aufgabe");
  EXPECT_EQ(form.bt_solve->text(), "Lösung zeigen");
  EXPECT_EQ(form.enabledKinds, kindMask(1));
  EXPECT_EQ(form.problem, nullptr);

  // Position and size in pixels, relative to each widget's parent.
  const std::pair<QWidget*, QRect> layout[] = {
      {form.Image1, {72, 56, 313, 369}},    {form.Image2, {400, 56, 449, 369}},
      {form.Shape1, {192, 448, 49, 49}},    {form.lb_zaehler, {728, 448, 113, 49}},
      {form.bt_ok, {72, 448, 113, 49}},     {form.bt_weiter, {248, 448, 121, 49}},
      {form.bt_solve, {400, 448, 121, 49}},
  };
  for (const auto& [widget, rect] : layout)
    EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
  EXPECT_EQ(form.lb_zaehler->font().pixelSize(), 20);

  // The title may hold an ampersand marking its shortcut letter, which is not part of the visible
  // word.
  EXPECT_EQ(QString(form.Aufgabentypen1->title()).remove('&'), "Aufgabentypen");
  const char* captions[] = {"Parameterbestimmung bei Graphen",
                            "Parameterbestimmung aus Eigenschaften",
                            "Exponentialgleichungen mit Taschenrechner",
                            "Exponentialgleichungen ohne Taschrechner",
                            "Logarithmus bestimmen",
                            "Anwendungsaufgaben",
                            "Schnittpunktbestimmung"};
  // Fatal on a mismatch, because the loop below indexes seven actions.
  ASSERT_EQ(form.Aufgabentypen1->actions().size(), 7);
  for (int i = 0; i < 7; ++i) {
    QAction* item = form.Aufgabentypen1->actions()[i];
    EXPECT_EQ(item->text(), QString::fromUtf8(captions[i]));
    // The tag stored in the item is its position plus one, the number that onlyTag() and
    // kindMask() take.
    EXPECT_EQ(item->data().toInt(), i + 1);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(item->isChecked(), i == 0);
  }
}

// The sizes are rendered from the icon drawing at build time and reach the window only if
// the resources are linked in with the static shell library.
TEST_F(WindowTest, IconHasEverySizeOfTheDrawing) {
  // QImage treats pictures of different formats as unequal, so both sides are converted to one
  // format first.
  constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QImage image =
        QImage(QStringLiteral(":/icons/%1.png").arg(size)).convertToFormat(kFormat);
    // A resource that isn't linked in loads as a null image, whose size is 0 x 0, and fails here.
    EXPECT_EQ(image.size(), QSize(size, size)) << size;
    // The icon hands out the rendered size itself, not another one scaled.
    EXPECT_EQ(form.windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(kFormat), image)
        << size;
  }
  // Between the rendered sizes the next larger one is made smaller; none is blown up.
  EXPECT_EQ(form.windowIcon().pixmap(QSize(20, 20)).size(), QSize(20, 20));
  EXPECT_EQ(form.windowIcon().pixmap(QSize(512, 512)).size(), QSize(256, 256));
  EXPECT_EQ(form.windowIcon().availableSizes().size(), 6);
  // Disabled, it is drawn as the style draws disabled icons.
  EXPECT_NE(form.windowIcon().pixmap(QSize(32, 32), QIcon::Disabled).toImage(),
            form.windowIcon().pixmap(QSize(32, 32)).toImage());
}

// The score reads points/exercises drawn. Only the first check of an exercise can add a point,
// while the light follows each check.
TEST_F(WindowTest, OnlyTheFirstCheckScores) {
  form.bt_weiter->click();
  EXPECT_EQ(score(), "0/1");
  ASSERT_NE(form.problem, nullptr);
  EXPECT_TRUE(form.bt_ok->isEnabled() && form.bt_solve->isEnabled());
  EXPECT_TRUE(form.bt_ok->isDefault());

  typeExpected();
  form.bt_ok->click();
  EXPECT_EQ(light(), QColor(0, 255, 0));
  EXPECT_EQ(score(), "1/1");
  // The point is already earned: a later wrong check turns the light red but takes nothing away,
  // and a further right one adds nothing.
  typeWrong();
  form.bt_ok->click();
  EXPECT_EQ(light(), QColor(255, 0, 0));
  EXPECT_EQ(score(), "1/1");
  typeExpected();
  form.bt_ok->click();
  EXPECT_EQ(score(), "1/1");

  form.bt_weiter->click();  // wrong first, then right: no point
  EXPECT_EQ(light(), QColor(Qt::white));
  typeWrong();
  form.bt_ok->click();
  EXPECT_EQ(light(), QColor(255, 0, 0));
  typeExpected();
  form.bt_ok->click();
  EXPECT_EQ(light(), QColor(0, 255, 0));
  EXPECT_EQ(score(), "1/2");

  form.bt_weiter->click();  // skipped: only the total grows
  form.bt_weiter->click();
  EXPECT_EQ(score(), "1/4");
}

TEST_F(WindowTest, SolutionEndsScoringAndDisablesCheckUntilTheNextExercise) {
  form.bt_weiter->click();
  // Set by hand, so that a solution that cleared the light or turned it green would be noticed.
  form.Shape1->setColor(Qt::red);  // the light keeps whatever it shows
  // click() itself does not move the focus, so a change would come from the window's handler.
  QWidget* focusBefore = QApplication::focusWidget();
  form.bt_solve->click();
  EXPECT_EQ(score(), "0/1");
  EXPECT_FALSE(form.bt_ok->isEnabled());
  EXPECT_TRUE(form.bt_solve->isEnabled());
  EXPECT_EQ(light(), QColor(Qt::red));
  EXPECT_EQ(QApplication::focusWidget(), focusBefore);
  for (int i = 0; i < boxes().size(); ++i) {
    EXPECT_EQ(boxes()[i]->text().toStdString(),
              form.problem->answerValues[static_cast<std::size_t>(i)]);
    EXPECT_EQ(boxes()[i]->palette().color(QPalette::Base), QColor(0, 255, 0));
  }
  // The filled-in texts satisfy the exercise's own check, yet the score above stayed at 0/1.
  EXPECT_TRUE(form.problem->check());
  form.bt_weiter->click();
  EXPECT_TRUE(form.bt_ok->isEnabled());
}

TEST_F(WindowTest, NoTypeCheckedShowsTheMessageAndKeepsTheExercise) {
  form.bt_weiter->click();
  typeWrong();
  // Turns the light red, so the white expected further down shows that bt_weiter resets it even
  // when no new exercise is drawn.
  form.bt_ok->click();
  // Kept as a bare address for comparison only; the form still owns the exercise.
  const TProblem* shown = form.problem.get();
  const int boxCount = static_cast<int>(boxes().size());
  // Item 0 is the only one checked at the start, so one trigger empties the set.
  form.menuItems[0]->trigger();
  EXPECT_EQ(form.enabledKinds, 0);

  form.bt_weiter->click();
  EXPECT_EQ(messages, QStringList{"Keine Aufgabentypen gewählt"});
  EXPECT_EQ(score(), "0/1");
  EXPECT_EQ(form.problem.get(), shown);
  EXPECT_EQ(boxes().size(), boxCount);
  EXPECT_EQ(light(), QColor(Qt::white));
  EXPECT_TRUE(form.bt_ok->isEnabled() && form.bt_solve->isEnabled());
}

TEST_F(WindowTest, CheckAndSolutionDoNothingBeforeTheFirstExercise) {
  onlyTag(0);
  // With no type checked this click yields just the message, so problem is still null when the two
  // buttons below are clicked.
  form.bt_weiter->click();
  ASSERT_EQ(messages.size(), 1);
  form.bt_ok->click();
  form.bt_solve->click();
  EXPECT_EQ(score(), "0/0");
  EXPECT_EQ(light(), QColor(Qt::white));
  EXPECT_EQ(form.problem, nullptr);
}

TEST_F(WindowTest, MenuItemsToggleTheirKindsAndChangeNothingOnScreen) {
  form.bt_weiter->click();
  const TProblem* shown = form.problem.get();
  const KindSet before = form.enabledKinds;
  form.menuItems[5]->trigger();
  // Each tag adds its own bits to the set; the second trigger removes exactly those and leaves the
  // first type's bits alone.
  EXPECT_EQ(form.enabledKinds, before | kindMask(6));
  form.menuItems[5]->trigger();
  EXPECT_EQ(form.enabledKinds, before);
  EXPECT_EQ(form.problem.get(), shown);
  EXPECT_EQ(score(), "0/1");
}

TEST_F(WindowTest, EachTypeDrawsOnlyItsKindsWithBoxesOnTheImage) {
  for (int tag = 1; tag <= kTagCount; ++tag) {
    onlyTag(tag);
    // The draw is random within a type, so each one gets several rounds.
    for (int round = 0; round < 6; ++round) {
      form.bt_weiter->click();
      ASSERT_NE(form.problem, nullptr);
      const auto list = boxes();
      // Fatal, because a wrong count could leave the list empty and front() below needs a box.
      ASSERT_EQ(list.size(), form.problem->answerCount);
      for (auto* box : list) {
        EXPECT_EQ(box->width(), 100);
        EXPECT_EQ(box->height(), 30);
        // Only the top left corner has to lie on the image; a box may reach past its edge. The
        // comparison relies on both geometries being in the same parent's coordinates.
        EXPECT_TRUE(form.Image1->geometry().contains(box->geometry().topLeft()));
      }
      EXPECT_EQ(QApplication::focusWidget(), list.front());
      // The graph image shows a coordinate system exactly when the exercise has a graph.
      const bool grey = form.Image2->image().pixelColor(10, 10) != QColor(Qt::white) ||
                        form.Image2->image().pixelColor(0, 0) == QColor(Qt::black);
      // Two probes decide: pixel (10, 10) is not white, or the corner pixel is black. A blank
      // white picture fails both.
      EXPECT_EQ(grey, form.problem->graph1 != nullptr) << "tag " << tag;
    }
  }
}

TEST_F(WindowTest, EnterChecksThenEnterDrawsTheNextExercise) {
  onlyTag(6);  // one box each
  form.bt_weiter->click();
  QLineEdit* box = boxes().front();
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClicks(box, QString::fromStdString(form.problem->answerValues[0]));
  // A right answer moves the focus from the box to bt_weiter, so the next Enter draws an exercise,
  // which puts the focus into its first box. No mouse is needed in this cycle.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(light(), QColor(0, 255, 0));
  EXPECT_EQ(score(), "1/1");
  ASSERT_EQ(QApplication::focusWidget(), form.bt_weiter);

  QTest::keyClick(form.bt_weiter, Qt::Key_Return);
  EXPECT_EQ(score(), "1/2");
  EXPECT_EQ(light(), QColor(Qt::white));
  ASSERT_EQ(QApplication::focusWidget(), boxes().front());

  form.bt_solve->click();  // check is disabled now: Enter in the box does nothing
  QTest::keyClick(boxes().front(), Qt::Key_Return);
  EXPECT_EQ(light(), QColor(Qt::white));
  EXPECT_EQ(score(), "1/2");
}

TEST_F(WindowTest, AnythingTypedIsAWrongAnswerNotAFault) {
  onlyTag(6);
  form.bt_weiter->click();
  // Covers empty text, letters, a number far beyond the range of a double, non-Latin digits, a
  // division by zero and a fraction with spaces.
  const QString inputs[] = {"",
                            "abc",
                            QString(10000, '9'),
                            QString::fromUtf8("٣٤٥"),
                            QString::fromUtf8("1/0"),
                            QString::fromUtf8("3 / 4"),
                            QString::fromUtf8("\xef\xbf\xbd")};
  for (const auto& input : inputs) {
    boxes().front()->setText(input);
    form.bt_ok->click();
    // The failure message is cut to 20 characters, or the input of 10000 nines would flood the
    // output.
    EXPECT_EQ(light(), QColor(255, 0, 0)) << input.left(20).toStdString();
  }
}

}  // namespace
