#pragma once

#include <QDialog>
#include <QTreeWidget>

#include "progress/progress_record.h"

// "Lernstand anzeigen": the seven types and their kinds with right of tried as a bar and in
// words, the state in words and the day last practised. A tree of text, so a screen reader
// reads every cell; the bar only shows what the text says. Sized by the window's zoom.
class ProgressDialog : public QDialog {
  Q_OBJECT
 public:
  ProgressDialog(const ProgressRecord& record, Day today, double zoom, QWidget* parent);

  QTreeWidget* table = nullptr;

  enum Column { Name, Result, State, Last };
};
