#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "exercise/kinds.h"
#include "numbers/random.h"
#include "progress/progress_record.h"
#include "progress_storage.h"

class ProgressDialog;
class WindowZoom;

// The menu "Lernstand": the overview, the switch "Gezielt üben" (off at every start, like the
// helps) and clearing the record. It keeps the record in its storage and hands the window the
// kind of the next exercise.
class ProgressMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the menu to the end of the bar. The record is read from 'folder' (empty: the user's
  // data folder) once the event loop runs, after the window's first frame, or when first
  // needed. A record that cannot be read is told through 'message' once.
  ProgressMenu(QMenuBar* bar, QWidget* window, const WindowZoom* zoom,
               std::function<void(const QString&)> message, QString folder = {});

  bool targeted() const { return GezieltUeben1->isChecked(); }
  // The kind of the next exercise drawn by hand: by need with "Gezielt üben" on, else the classic
  // draw. (The session does not ask while a class code is followed.)
  std::optional<int> nextKind(Random& random, KindSet enabledKinds);
  // The first check of an exercise of kind, or "Lösung zeigen" before any (right false).
  void firstCheck(int kind, bool right);

  ProgressStorage& storage();

  // Replaceable by tests so that nothing blocks: the day it is, the question before clearing,
  // and showing the overview.
  std::function<Day()> today;
  std::function<bool(const QString& question)> confirm;
  std::function<void(ProgressDialog& dialog)> showDialog;

  // Controls, by their names on the form.
  QMenu* Lernstand1 = nullptr;
  QAction* Lernstandanzeigen1 = nullptr;
  QAction* GezieltUeben1 = nullptr;
  QAction* Lernstandloeschen1 = nullptr;

 private:
  void showOverview();
  void clearRecord();

  QWidget* window_;
  const WindowZoom* zoom_;
  QString folder_;
  std::unique_ptr<ProgressStorage> storage_;
};
