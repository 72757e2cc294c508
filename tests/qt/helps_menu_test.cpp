#include "helps_menu.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exercise/exercise_text.h"
#include "exercise/solutions/worked_solution.h"
#include "helps/answer_marks.h"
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

// "Lösung zeigen" with the worked solution: the pupil's answers stay in the lime boxes, the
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
      EXPECT_EQ(w.boxes()[i]->palette().color(QPalette::Base), QColor(0, 255, 0)) << c.name;
      const QRect beside = w.besideBox(static_cast<std::size_t>(i));
      EXPECT_GT(countPixels(w.image1(), beside, isInk), 20) << c.name << ": value beside";
      EXPECT_EQ(countPixels(w.image1(), beside, isRed), 0) << c.name << ": the cross went";
    }
    // Screen readers get the values and the steps, on the picture that shows the steps.
    const auto steps = workedSolution(*w.form->problem).steps;
    ASSERT_FALSE(steps.empty()) << c.name;
    const QString first = QString::fromStdString(steps.front().text);
    EXPECT_TRUE(w.description1().startsWith(w.exerciseDescription() + "\n")) << c.name;
    EXPECT_TRUE(w.description1().contains(QString::fromStdString(w.form->problem->answerLabels[0] +
                                                                 w.form->problem->answerValues[0])))
        << c.name;
    EXPECT_TRUE((c.graph ? w.description1() : w.description2()).contains(first)) << c.name;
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
    w.next(c.draws);
    EXPECT_EQ(countPixels(w.image1(), w.tipRect(), isInk), 0) << c.name << ": next";
  }
}

}  // namespace
