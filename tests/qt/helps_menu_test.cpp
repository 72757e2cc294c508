#include "helps_menu.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exercise/exercise_text.h"
#include "exercise/solutions/step_text.h"
#include "exercise/solutions/worked_solution.h"
#include "helps/answer_marks.h"
#include "helps/expected_values.h"
#include "helps/help_drawing.h"
#include "helps/mistake_tips.h"
#include "scripted_random.h"
#include "tform1.h"

namespace {

using Draws = std::vector<ScriptedRandom::Draw>;
using Typed = std::vector<std::string>;

// The first draw picks the kind (every type is enabled), the rest make the exercise.
const Draws kGraphAB = {0, 5, 2};         // a = -0,5, b = 1,5
const Draws kGraphBC = {1, 0, 3, 6};      // b = 3, c = -3
const Draws kGraphAD = {2, 4, 6, 4};      // a = -3, d = 5
const Draws kPoints = {4, 3, 3, 0, 2};    // P(0|2), Q(2|18): a = 2, b = 3
const Draws kEquation = {5, 0, 1, 1, 5};  // 9 = 3^x: x = 2
// 15 °C into 36 °C, the difference halving in 5 minutes: 30,75 °C after 10 minutes.
const Draws kCooling = {12, 0, 3, 0, 0, 0, 8, 0};
// y = 2^x and y = 2·3^x meet at x = ln 2 / ln(2/3) = -1,7095.
const Draws kTwoGraphsRatio = {13, 0, 0, 0, 2, 2, 2, 0};
// y = 3·2^x and y = 1,5^(x + 1): x ≈ -2,409
const Draws kTwoGraphs = {13, 6, 0, 0, 2, 0, 5, 3};
// Half-life 30 days, 1/3 left: t = 30 · ln(1/3) : ln(1/2)
const Draws kDecayThird = {3, 28, 0, 58, 0, 4, 0, 1};

bool isRed(QColor c) {
  return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}
bool isGreen(QColor c) {
  return c.green() > 100 && c.red() < 80 && c.blue() < 80;
}
bool isBlue(QColor c) {
  return c.blue() > 200 && c.red() < 80 && c.green() < 80;
}
bool isInk(QColor c) {
  return c != QColor(Qt::white);
}

int countPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& wanted) {
  int n = 0;
  area &= image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += wanted(image.pixelColor(x, y)) ? 1 : 0;
  return n;
}

// A window whose exercises come from scripts, every exercise type enabled.
class HelpsWindow {
 public:
  HelpsWindow() {
    auto random = std::make_unique<ScriptedRandom>(Draws{});
    script_ = random.get();
    form = std::make_unique<TForm1>(std::move(random));
    form->showMessage = [](const QString& text) { ADD_FAILURE() << text.toStdString(); };
    for (QAction* item : form->menuItems)
      if (!item->isChecked()) item->trigger();
    form->show();
  }

  void next(const Draws& draws) {
    for (const auto& d : draws) script_->append({d});
    form->bt_weiter->click();
    EXPECT_EQ(script_->remaining(), 0u);
  }
  QList<QLineEdit*> boxes() const { return form->centralWidget()->findChildren<QLineEdit*>(); }
  void type(const Typed& texts) {
    const auto list = boxes();
    for (int i = 0; i < list.size(); ++i)
      list[i]->setText(QString::fromStdString(texts[static_cast<std::size_t>(i)]));
  }
  void typeExpected() { type(form->problem->answerValues); }
  void check(const Typed& texts) {
    type(texts);
    form->bt_ok->click();
  }
  QString description1() const { return form->Image1->accessibleDescription(); }
  QString description2() const { return form->Image2->accessibleDescription(); }
  QString exerciseDescription() const {
    return QString::fromStdString(exerciseText(*form->problem));
  }
  const QImage& image1() const { return form->Image1->image(); }
  const QImage& image2() const { return form->Image2->image(); }
  QRect markRect(std::size_t box) const {
    const Rect r = markArea(form->problem->answerBoxes[box], form->Image1->imageWidth());
    return QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right, r.bottom));
  }
  // From 8 px right of the box to the image's right edge, the box's height.
  QRect besideBox(std::size_t box) const {
    const Point p = form->problem->answerBoxes[box];
    return QRect(p.x + 100 + 8, p.y, image1().width() - p.x - 108, 30);
  }
  QRect tipRect() const {
    return QRect(0, tipTop(*form->problem), image1().width(), image1().height());
  }
  std::vector<QAction*> helpItems() const {
    return {form->helps->Teilergebnissemarkieren1, form->helps->TippsbeitypischenFehlern1,
            form->helps->EigeneLoesungimGraphenzeigen1, form->helps->Loesungswegzeigen1};
  }

  std::unique_ptr<TForm1> form;

 private:
  ScriptedRandom* script_ = nullptr;
};

TEST(HelpsMenu, FollowsTheTypesWithItsItemsUncheckedInEveryNewWindow) {
  const char* captions[] = {"Teilergebnisse markieren", "Tipps bei typischen Fehlern",
                            "Eigene Lösung im Graphen zeigen", "Lösungsweg zeigen"};
  for (int run = 0; run < 2; ++run) {
    HelpsWindow w;
    const auto menus = w.form->menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), "&Aufgabentypen");
    EXPECT_EQ(menus[1]->text(), "&Hilfen");  // the "&" marks the mnemonic, Alt+H
    EXPECT_EQ(menus[2]->text(), "&Lernstand");
    const auto items = w.form->helps->Hilfen1->actions();
    ASSERT_EQ(items.size(), std::size(captions));
    for (int i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->text(), QString::fromUtf8(captions[i]));
      EXPECT_TRUE(items[i]->isCheckable());
      EXPECT_FALSE(items[i]->isChecked()) << "run " << run << " item " << i;
    }
    EXPECT_EQ(w.helpItems(), std::vector<QAction*>(items.begin(), items.end()));
    // Its drop-down is set like the one of the exercise types, at every zoom.
    EXPECT_EQ(w.form->helps->Hilfen1->font(), w.form->Aufgabentypen1->font());
    w.form->zoom->zoomIn();
    EXPECT_EQ(w.form->helps->Hilfen1->font(), w.form->Aufgabentypen1->font());
    w.form->zoom->reset();
    // Switched on here, they must not come back checked in the next window.
    for (QAction* item : items) item->trigger();
  }
}

// A window whose helps were switched on and off again and one whose menu was never touched go
// through the same cycle and must not differ in a pixel or in any state. Neither image changes
// after the exercise is drawn: checking and solving draw nothing in the classic window.
TEST(HelpsMenu, AllOffKeepsTheClassicWindow) {
  HelpsWindow classic;
  HelpsWindow toggled;
  for (QAction* item : toggled.helpItems()) {
    item->trigger();
    item->trigger();
  }
  QImage drawn1;
  QImage drawn2;
  auto same = [&](const char* step) {
    EXPECT_EQ(classic.image1(), toggled.image1()) << step;
    EXPECT_EQ(classic.image2(), toggled.image2()) << step;
    EXPECT_EQ(toggled.image1(), drawn1) << step;
    EXPECT_EQ(toggled.image2(), drawn2) << step;
    EXPECT_EQ(classic.form->Shape1->color(), toggled.form->Shape1->color()) << step;
    EXPECT_EQ(classic.form->lb_zaehler->text(), toggled.form->lb_zaehler->text()) << step;
    EXPECT_EQ(classic.form->bt_ok->isEnabled(), toggled.form->bt_ok->isEnabled()) << step;
    EXPECT_EQ(classic.form->scorable, toggled.form->scorable) << step;
    EXPECT_EQ(classic.description1(), toggled.description1()) << step;
    EXPECT_EQ(classic.description2(), toggled.description2()) << step;
    const auto a = classic.boxes();
    const auto b = toggled.boxes();
    ASSERT_EQ(a.size(), b.size()) << step;
    for (int i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i]->text(), b[i]->text()) << step;
      EXPECT_EQ(a[i]->palette().color(QPalette::Base), b[i]->palette().color(QPalette::Base))
          << step;
      EXPECT_EQ(a[i]->geometry(), b[i]->geometry()) << step;
    }
  };
  for (const Draws& draws : {kGraphAB, kPoints, kEquation}) {
    for (HelpsWindow* w : {&classic, &toggled}) w->next(draws);
    drawn1 = classic.image1().copy();
    drawn2 = classic.image2().copy();
    same("next");
    const Typed wrong(classic.boxes().size(), "0,5");
    for (HelpsWindow* w : {&classic, &toggled}) w->check(wrong);
    same("wrong check");
    for (HelpsWindow* w : {&classic, &toggled}) w->check(classic.form->problem->answerValues);
    same("right check");
    for (HelpsWindow* w : {&classic, &toggled}) w->form->bt_solve->click();
    same("solution");
  }
}

TEST(HelpsMenu, MarksShowEachVerdictUntilTheNextCheckOrTheSolution) {
  HelpsWindow w;
  w.next(kGraphAB);
  w.check({"-0,5", "7"});
  for (std::size_t box : {0u, 1u})
    EXPECT_EQ(countPixels(w.image1(), w.markRect(box), isInk), 0) << "marks off: box " << box;

  w.form->helps->Teilergebnissemarkieren1->trigger();
  const struct {
    Typed typed;
    bool firstAccepted;
    bool secondAccepted;
  } checks[] = {
      {{"-0,5", "7"}, true, false},
      {{"x", "1,5"}, false, true},  // unreadable counts as wrong
      {{"-1/2", "1,5"}, true, true},
  };
  for (const auto& c : checks) {
    w.check(c.typed);
    for (std::size_t box : {0u, 1u}) {
      const bool accepted = box == 0 ? c.firstAccepted : c.secondAccepted;
      const QRect area = w.markRect(box);
      EXPECT_EQ(countPixels(w.image1(), area, isGreen) > 0, accepted) << c.typed[box];
      EXPECT_EQ(countPixels(w.image1(), area, isRed) > 0, !accepted) << c.typed[box];
    }
    // Screen readers hear the marks after the exercise.
    const QString told = w.exerciseDescription() +
                         "\na= " + (c.firstAccepted ? "richtig" : "nicht lesbar") +
                         "\nb= " + (c.secondAccepted ? "richtig" : "falsch");
    EXPECT_EQ(w.description1(), told);
  }
  EXPECT_EQ(w.form->Shape1->color(), QColor(0, 255, 0));  // the light as always

  w.form->bt_solve->click();
  for (std::size_t box : {0u, 1u}) EXPECT_EQ(countPixels(w.image1(), w.markRect(box), isInk), 0);
  EXPECT_EQ(w.description1(), w.exerciseDescription());

  // Switched off after a check, the marks still go with the next one.
  w.next(kGraphAB);
  w.check({"1", "1"});
  w.form->helps->Teilergebnissemarkieren1->trigger();
  w.check({"1", "1"});
  for (std::size_t box : {0u, 1u}) EXPECT_EQ(countPixels(w.image1(), w.markRect(box), isInk), 0);
}

// Wiped marks stay wiped at every zoom: the zoomed strokes reach further than the classic
// pixels, and not one of their pixels may be left behind.
TEST(HelpsMenu, WipedMarksLeaveNothingAtAnyZoom) {
  HelpsWindow w;
  w.form->helps->Teilergebnissemarkieren1->trigger();
  w.next(kGraphAB);
  w.check({"-0,5", "7"});  // a tick and a cross
  w.check({"x", "1,5"});   // a cross and a tick over them
  w.form->bt_solve->click();
  for (double zoom : WindowZoom::kSteps) {
    const QImage shown = w.form->Image1->rendered(zoom);
    for (std::size_t box : {0u, 1u}) {
      const QRect r = w.markRect(box);
      const QRect around(std::floor((r.left() - 4) * zoom), std::floor((r.top() - 4) * zoom),
                         std::ceil((r.width() + 8) * zoom), std::ceil((r.height() + 8) * zoom));
      // Also the faint edge pixels of a smoothed stroke.
      EXPECT_EQ(countPixels(shown, around, isInk), 0) << zoom << " box " << box;
    }
  }
}

TEST(HelpsMenu, TipAppearsBelowTheBoxesOnlyForAKnownMistake) {
  HelpsWindow w;
  w.next(kGraphAB);
  const Typed reciprocal = {"-0,5", "0,6667"};  // 1/b typed for b
  ASSERT_TRUE(mistakeTip(*w.form->problem, reciprocal));
  const Typed unexplained = {"-0,5", "7"};
  ASSERT_FALSE(mistakeTip(*w.form->problem, unexplained));

  w.check(reciprocal);
  EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << "tips off";

  w.form->helps->TippsbeitypischenFehlern1->trigger();
  const QString exercise = w.exerciseDescription();
  EXPECT_EQ(w.description1(), exercise);
  w.check(reciprocal);
  EXPECT_GT(countPixels(w.image1(), w.tipRect(), isInk), 50);
  EXPECT_EQ(w.description1(),
            exercise + "\n" + QString::fromStdString(*mistakeTip(*w.form->problem, reciprocal)));
  EXPECT_EQ(countPixels(w.image1(), w.markRect(1), isInk), 0);  // no marks without their help
  w.check(unexplained);
  EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0);
  w.check(reciprocal);
  w.check(w.form->problem->answerValues);
  EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << "right answers get no tip";

  w.check(reciprocal);
  w.form->bt_solve->click();
  EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << "the solution takes the tip";
}

// Below the two graphs' formulas there is little room: a tip for them is short enough to show.
TEST(HelpsMenu, TipForTwoGraphsFitsBelowTheBoxes) {
  HelpsWindow w;
  w.form->helps->TippsbeitypischenFehlern1->trigger();
  w.next(kTwoGraphsRatio);
  ASSERT_EQ(w.form->problem->answerValues[0].substr(0, 7), "-1,7095");
  const Typed upsideDown = {"1,7095", "0,3058"};
  EXPECT_EQ(mistakeTip(*w.form->problem, upsideDown),
            "Quotient umgedreht? Basis und Faktor der ersten Funktion stehen oben.");
  w.check(upsideDown);
  EXPECT_GT(countPixels(w.image1(), w.tipRect(), isInk), 50);
}

TEST(HelpsMenu, OwnCurveIsRedOnTheGraphUntilTheNextExercise) {
  const struct {
    const char* name;
    const Draws& draws;
    Typed wrong;
  } cases[] = {
      {"AB", kGraphAB, {"-1", "2"}},
      {"BC", kGraphBC, {"2", "-1"}},
      {"AD", kGraphAD, {"-2", "3"}},
      {"points", kPoints, {"1", "2"}},
  };
  for (const auto& c : cases) {
    HelpsWindow w;
    w.next(c.draws);
    w.check(c.wrong);
    EXPECT_EQ(countPixels(w.image2(), w.image2().rect(), isRed), 0) << c.name << ": help off";

    w.form->helps->EigeneLoesungimGraphenzeigen1->trigger();
    w.check(c.wrong);
    EXPECT_GT(countPixels(w.image2(), w.image2().rect(), isRed), 100) << c.name;
    w.check({"x", "x"});  // nothing readable: no curve of the pupil's
    EXPECT_EQ(countPixels(w.image2(), w.image2().rect(), isRed), 0) << c.name;
    w.next(c.draws);
    EXPECT_EQ(countPixels(w.image2(), w.image2().rect(), isRed), 0) << c.name << ": next";
  }
}

TEST(HelpsMenu, OwnCurveOfRightAnswers) {
  // Two points have no true curve: the pupil's is drawn through P and Q.
  HelpsWindow points;
  points.form->helps->EigeneLoesungimGraphenzeigen1->trigger();
  points.next(kPoints);
  points.check({"2", "3"});
  EXPECT_GT(countPixels(points.image2(), points.image2().rect(), isRed), 100);

  // Without a graph the graph image stays white.
  HelpsWindow equation;
  equation.form->helps->EigeneLoesungimGraphenzeigen1->trigger();
  equation.next(kEquation);
  equation.check({"3"});
  equation.check({"2"});
  EXPECT_EQ(countPixels(equation.image2(), equation.image2().rect(), isInk), 0);
}

// "Lösung zeigen" with the worked solution: the pupil's answers stay in their boxes, the
// expected values stand beside them, the steps are drawn; everything else is as always.
TEST(HelpsMenu, WorkedSolutionKeepsTheTypedAnswers) {
  const struct {
    const char* name;
    const Draws& draws;
    bool graph;
  } cases[] = {
      {"graph", kGraphAB, true}, {"two points", kPoints, false}, {"equation", kEquation, false}};
  for (const auto& c : cases) {
    HelpsWindow w;
    w.form->helps->Loesungswegzeigen1->trigger();
    w.form->helps->Teilergebnissemarkieren1->trigger();
    w.form->helps->EigeneLoesungimGraphenzeigen1->trigger();
    w.next(c.draws);
    const Typed wrong(w.boxes().size(), "7");
    w.check(wrong);
    const QImage graphBefore = w.image2().copy();
    w.form->bt_solve->click();

    EXPECT_FALSE(w.form->bt_ok->isEnabled()) << c.name;
    EXPECT_FALSE(w.form->scorable) << c.name;
    EXPECT_EQ(w.form->lb_zaehler->text(), "0/1") << c.name;
    EXPECT_EQ(w.form->Shape1->color(), QColor(255, 0, 0)) << c.name;
    for (int i = 0; i < w.boxes().size(); ++i) {
      EXPECT_EQ(w.boxes()[i]->text(), "7") << c.name;
      // A wrong answer is not lime; it keeps its cross, and its value reads as the correction.
      EXPECT_EQ(w.boxes()[i]->palette().color(QPalette::Base), QColor(Qt::white)) << c.name;
      const QRect beside = w.besideBox(static_cast<std::size_t>(i));
      EXPECT_GT(countPixels(w.image1(), beside, isInk), 20) << c.name << ": value beside";
      EXPECT_GT(countPixels(w.image1(), w.markRect(static_cast<std::size_t>(i)), isRed), 0)
          << c.name << ": the cross stays";
    }
    // Screen readers get the values and every step, formulas on one line, on the picture that
    // shows the steps.
    const auto steps = workedSolution(*w.form->problem).steps;
    ASSERT_FALSE(steps.empty()) << c.name;
    EXPECT_TRUE(w.description1().startsWith(w.exerciseDescription() + "\n")) << c.name;
    EXPECT_TRUE(w.description1().contains(QString::fromStdString(
        w.form->problem->answerLabels[0] + "richtig: " + w.form->problem->answerValues[0])))
        << c.name;
    for (const SolutionStep& step : steps) {
      const QString line = QString::fromStdString(stepLinearText(step));
      EXPECT_TRUE((c.graph ? w.description1() : w.description2()).contains(line))
          << c.name << ": " << line.toStdString();
    }
    if (c.graph) {
      // Steps below the boxes, the read-off points circled on the graph with the curves kept.
      EXPECT_GT(countPixels(w.image1(), w.tipRect(), isInk), 100) << c.name;
      EXPECT_GT(countPixels(w.image2(), w.image2().rect(), isBlue), 20) << c.name;
      EXPECT_GT(countPixels(w.image2(), w.image2().rect(), isRed), 100) << c.name;
    } else {
      // The steps fill the graph image, the pupil's two-point graph gone.
      EXPECT_NE(w.image2(), graphBefore) << c.name;
      EXPECT_GT(countPixels(w.image2(), w.image2().rect(), isInk), 500) << c.name;
      EXPECT_EQ(countPixels(w.image2(), w.image2().rect(), isRed), 0) << c.name;
      EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << c.name;
    }
    if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES"))
      w.form->grab().save(QString("%1/solution-%2.png").arg(folder, c.name).replace(' ', '-'));
    w.next(c.draws);
    EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << c.name << ": next";
  }
}

// With the worked solution on, "Lösung zeigen" colours only right answers lime: a wrong or
// empty box stays white, keeps its cross when the marks are on, and its expected value stands
// beside it as the correction.
TEST(HelpsMenu, SolutionColoursOnlyRightAnswersLime) {
  const struct {
    const char* name;
    Typed typed;
    bool check;
    bool marks;
  } cases[] = {
      {"a right, b wrong, checked, marks", {"-0,5", "7"}, true, true},
      {"a empty, b right, unchecked, marks", {"", "1,5"}, false, true},
      {"a right, b wrong, no marks", {"-1/2", "7"}, true, false},
  };
  for (const auto& c : cases) {
    HelpsWindow w;
    w.form->helps->Loesungswegzeigen1->trigger();
    if (c.marks) w.form->helps->Teilergebnissemarkieren1->trigger();
    w.next(kGraphAB);
    w.type(c.typed);
    if (c.check) w.form->bt_ok->click();
    w.form->bt_solve->click();
    for (std::size_t box = 0; box < 2; ++box) {
      const bool right =
          judgeAnswer(c.typed[box], w.form->problem->answerValues[box]) == AnswerResult::Accepted;
      const QLineEdit* edit = w.boxes()[static_cast<int>(box)];
      EXPECT_EQ(edit->text().toStdString(), c.typed[box]) << c.name;
      EXPECT_EQ(edit->palette().color(QPalette::Base),
                right ? QColor(0, 255, 0) : QColor(Qt::white))
          << c.name << " box " << box;
      const QRect mark = w.markRect(box);
      EXPECT_EQ(countPixels(w.image1(), mark, isRed) > 0, c.marks && !right) << c.name << box;
      EXPECT_EQ(countPixels(w.image1(), mark, isGreen) > 0, c.marks && right) << c.name << box;
      // The value right of the mark, never over it.
      const Point p = w.form->problem->answerBoxes[box];
      const QRect value(p.x + kValueBesideBox, p.y, w.image1().width() - p.x - kValueBesideBox,
                        kAnswerBoxHeight);
      EXPECT_GT(countPixels(w.image1(), value, isInk), 20) << c.name << " box " << box;
      const QString line = QString::fromStdString(w.form->problem->answerLabels[box]) +
                           (right ? "" : "richtig: ") +
                           QString::fromStdString(w.form->problem->answerValues[box]);
      EXPECT_TRUE(w.description1().contains(line)) << c.name << " " << line.toStdString();
    }
    if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES"); folder && c.marks && c.check)
      w.form->grab().save(QString(folder) + "/solution-wrong-answer.png");
  }
}

// A long label leaves no room beside the box: the value stands below it, whole, at 100 % and
// drawn anew at 250 %.
TEST(HelpsMenu, ValueOfALongLabelStandsBelowItsBox) {
  HelpsWindow w;
  w.form->helps->Loesungswegzeigen1->trigger();
  w.next(kCooling);
  ASSERT_EQ(w.form->problem->answerLabels[0], "Temperatur in °C:");
  ASSERT_EQ(w.form->problem->answerValues[0], "30,75");
  w.check({"32"});
  const QImage before = w.image1().copy();
  w.form->bt_solve->click();
  const Point box = w.form->problem->answerBoxes[0];
  const QRect below(0, box.y + kAnswerBoxHeight, w.image1().width(), 28);
  EXPECT_EQ(countPixels(before, below, isInk), 0);
  EXPECT_GT(countPixels(w.image1(), below, isInk), 50);
  // Nothing of it is cut off at the image's right edge.
  const QRect edge(w.image1().width() - 2, below.top(), 2, below.height());
  EXPECT_EQ(countPixels(w.image1(), edge, isInk), 0);
  for (int i = 0; i < 6; ++i) w.form->zoom->zoomIn();
  ASSERT_EQ(w.form->zoom->zoom(), 2.5);
  const QImage zoomed = w.form->Image1->rendered(2.5);
  const QRect belowZoomed(0, below.top() * 5 / 2, zoomed.width(), below.height() * 5 / 2);
  EXPECT_GT(countPixels(zoomed, belowZoomed, isInk), 250);
  if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES")) {
    w.form->zoom->reset();
    w.form->grab().save(QString(folder) + "/solution-long-label.png");
  }
}

// What a help drew never changes the classic drawing after it: a graph exercise drawn after
// worked solutions on both images, tips, marks and the pupil's curves is, pixel for pixel, the
// graph exercise of a window whose helps were never touched.
TEST(HelpsMenu, HelpsLeaveNoTraceOnLaterGraphs) {
  HelpsWindow classic;
  classic.next(kGraphAB);
  const QImage image1 = classic.image1().copy();
  const QImage image2 = classic.image2().copy();

  for (const bool helpsOffAgain : {false, true}) {
    HelpsWindow w;
    for (QAction* item : w.helpItems()) item->trigger();
    for (const Draws& draws : {kPoints, kEquation, kGraphBC, kCooling}) {
      w.next(draws);
      w.check(Typed(w.boxes().size(), "0,5"));
      w.form->bt_solve->click();
    }
    if (helpsOffAgain)
      for (QAction* item : w.helpItems()) item->trigger();
    w.next(kGraphAB);
    EXPECT_EQ(w.image1(), image1) << "helps off again: " << helpsOffAgain;
    EXPECT_EQ(w.image2(), image2) << "helps off again: " << helpsOffAgain;
  }
}

// Two intersecting graphs leave hardly any room below the boxes: the steps go into a panel on
// the graph, away from the point found, all of them, and screen readers get them all.
TEST(HelpsMenu, TwoGraphsShowEveryStepOnTheGraph) {
  HelpsWindow w;
  w.form->helps->Loesungswegzeigen1->trigger();
  w.next(kTwoGraphs);
  const QImage before = w.image2().copy();
  w.form->bt_solve->click();
  const auto steps = workedSolution(*w.form->problem).steps;
  ASSERT_GE(steps.size(), 4u);
  for (const SolutionStep& step : steps)
    EXPECT_TRUE(w.description1().contains(QString::fromStdString(stepLinearText(step))))
        << stepLinearText(step);
  // The point (y ≈ 0,56) lies in the lower half: the panel covers the upper one, and the
  // circle stays visible below it.
  const QImage after = w.image2();
  const QRect upper(0, 0, after.width(), after.height() / 2);
  const QRect lower(0, after.height() / 2, after.width(), after.height() / 2);
  EXPECT_EQ(countPixels(after, upper, isBlue), 0);
  EXPECT_GT(countPixels(after, lower, isBlue), 20);
  EXPECT_NE(after.copy(upper), before.copy(upper));
  EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << "nothing below the boxes";
  if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES"))
    w.form->grab().save(QString(folder) + "/solution-two-graphs.png");
}

// A word problem's steps fill the graph image, each whole, the last one with the answer's unit;
// screen readers get them with the graph image.
TEST(HelpsMenu, WordProblemStepsEndInTheAnswerWithItsUnit) {
  HelpsWindow w;
  w.form->helps->Loesungswegzeigen1->trigger();
  w.next(kDecayThird);
  w.form->bt_solve->click();
  const auto steps = workedSolution(*w.form->problem).steps;
  ASSERT_GE(steps.size(), 3u);
  for (const SolutionStep& step : steps)
    EXPECT_TRUE(w.description2().contains(QString::fromStdString(stepLinearText(step))))
        << stepLinearText(step);
  EXPECT_EQ(stepLinearText(steps.back()), "t = 30 · ln (1/3) : ln (1/2) ≈ 47,55 Tage");
  EXPECT_GT(countPixels(w.image2(), w.image2().rect(), isInk), 500);
  if (const char* folder = std::getenv("TARVENKOLM_TEST_PICTURES")) {
    w.form->grab().save(QString(folder) + "/solution-word.png");
    w.next(kTwoGraphs);
    w.form->bt_solve->click();
    w.form->Image2->rendered(2.5).save(QString(folder) + "/solution-two-graphs-250.png");
  }
}

}  // namespace
