#pragma once

#include <QDialog>
#include <QSpinBox>

// Asks how many exercises the worksheet gets. Enter takes the number, Escape cancels.
class SaveDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SaveDialog(QWidget* parent = nullptr);

  int count() const { return countBox->value(); }

  QSpinBox* countBox = nullptr;
};
