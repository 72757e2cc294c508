#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <string_view>

#include "helps/helps.h"

// The pupil's "Hilfen" menu: its switches, all off at start and kept nowhere. What they add to
// the exercise cycle is the session's; with every switch off the window is the classic one.
class HelpsMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to the end of the bar.
  HelpsMenu(QMenuBar* bar, QObject* parent);

  // What the session's helps are: read before every button's action.
  HelpSwitches switches() const;

  // Controls, by their names on the form.
  QMenu* Hilfen1 = nullptr;
  QAction* Teilergebnissemarkieren1 = nullptr;
  QAction* TippsbeitypischenFehlern1 = nullptr;
  QAction* EigeneLoesungimGraphenzeigen1 = nullptr;
  QAction* Loesungswegzeigen1 = nullptr;

 private:
  QAction* addItem(const char* name, std::string_view caption);
};
