#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class TForm1;

// The menu "Arbeitsblatt" of the window: the exercises of the ticked types saved as a
// worksheet, and a class code typed in to work a worksheet's exercises on screen. Belongs to
// the window it is attached to; added last, so it stands right of the other menus.
class WorksheetMenu : public QObject {
  Q_OBJECT
 public:
  explicit WorksheetMenu(TForm1& form);

  // "Als PDF speichern …": how many exercises, where to, then the worksheet and its code.
  void savePdf();
  // "Aufgaben mit Code …": the window follows a valid code; anything else changes nothing.
  void enterCode();

  // The questions put to the teacher or pupil; tests replace them so that nothing blocks.
  // None when cancelled; an empty path too.
  std::function<std::optional<int>()> askCount;
  std::function<QString(const QString& suggestedPath)> askPath;
  std::function<std::optional<QString>()> askCode;

  QMenu* Arbeitsblatt1 = nullptr;
  QAction* AlsPdfSpeichern1 = nullptr;
  QAction* AufgabenMitCode1 = nullptr;

 private:
  TForm1& form_;
};
