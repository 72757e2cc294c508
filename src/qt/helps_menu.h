#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>

#include "exercise/problem.h"
#include "helps/helps.h"
#include "image_widget.h"

// The pupil's "Hilfen" menu and what its switches add to the exercise cycle. The switches are
// the window's alone: all off at start, kept nowhere. With every switch off nothing here
// touches either image, so the window is the classic one.
class HelpsMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to the end of the bar.
  HelpsMenu(QMenuBar* bar, QObject* parent);

  HelpSwitches switches() const;

  // After "Überprüfen" (light and score are done): marks, tip and the pupil's curve.
  void afterCheck(const TProblem& problem, ImageWidget& exercise, ImageWidget& graph, int left,
                  int right);
  // "Lösung zeigen" with the helps: the marks and the tip go; with "Lösungsweg zeigen" on, the
  // worked solution is shown, the pupil's text stays and only right answers turn lime, the
  // expected values go beside the boxes and, with the marks on, the marks come back for the
  // answers in the boxes. False: the window shows the solution itself.
  bool showSolution(TProblem& problem, ImageWidget& exercise, ImageWidget& graph, int margin);
  // A new exercise: both images were wiped, nothing of the helps is left on them.
  void afterNext();

  // Controls, by their names on the form.
  QMenu* Hilfen1 = nullptr;
  QAction* Teilergebnissemarkieren1 = nullptr;
  QAction* TippsbeitypischenFehlern1 = nullptr;
  QAction* EigeneLoesungimGraphenzeigen1 = nullptr;
  QAction* Loesungswegzeigen1 = nullptr;

 private:
  QAction* addItem(const char* name, const char* caption);
  void eraseExerciseHelps(const TProblem& problem, ImageWidget& exercise);

  // Marks or a tip are on the exercise image now: the next check or the solution wipes them,
  // even when the pupil has switched their help off meanwhile.
  bool exerciseHelpsShown_ = false;
};
