#pragma once

#include <QDialog>
#include <QLineEdit>

// Asks for a class code. Enter takes it, Escape cancels; whether it is a code is decided by
// whoever asked.
class CodeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CodeDialog(QWidget* parent = nullptr);

  QString code() const { return codeBox->text(); }

  QLineEdit* codeBox = nullptr;
};
