/*
 * Builds a menu of checkable items and reads their check marks back as one HelpSwitches value. The
 * actions hold the state themselves and no signal is connected here, so a changed switch takes
 * effect when switches() is next called.
 */
#include "helps_menu.h"

#include "menu_attach.h"
#include "session/shell_texts.h"

// The menu has to be attached first, since addItem() appends to Hilfen1.
HelpsMenu::HelpsMenu(QMenuBar* bar, QObject* parent) : QObject(parent) {
  // Alt+H opens it, like Alt+A the exercise types; the drop-down in the bar's menu font.
  Hilfen1 = attachMenu(bar, QStringLiteral("&Hilfen"), "Hilfen1");
  Teilergebnissemarkieren1 = addItem("Teilergebnissemarkieren1", shellTexts::kMarksHelp);
  TippsbeitypischenFehlern1 = addItem("TippsbeitypischenFehlern1", shellTexts::kTipsHelp);
  EigeneLoesungimGraphenzeigen1 =
      addItem("EigeneLoesungimGraphenzeigen1", shellTexts::kOwnCurveHelp);
  Loesungswegzeigen1 = addItem("Loesungswegzeigen1", shellTexts::kWorkedSolutionHelp);
}

QAction* HelpsMenu::addItem(const char* name, std::string_view caption) {
  // The length is passed along because a string_view need not end in a zero byte.
  QAction* item =
      Hilfen1->addAction(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  item->setObjectName(name);
  item->setCheckable(true);
  item->setChecked(false);
  return item;
}

HelpSwitches HelpsMenu::switches() const {
  return {.marks = Teilergebnissemarkieren1->isChecked(),
          .tips = TippsbeitypischenFehlern1->isChecked(),
          .ownCurve = EigeneLoesungimGraphenzeigen1->isChecked(),
          .workedSolution = Loesungswegzeigen1->isChecked()};
}
