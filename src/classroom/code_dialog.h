#pragma once

#include <QDialog>
#include <QLineEdit>
#include <functional>

// Asks for a class code. Enter takes it, Escape cancels; whether it is a code is decided by
// whoever asked, through 'takes'.
class CodeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CodeDialog(QWidget* parent = nullptr);

  QString code() const { return codeBox->text(); }
  // Asked on OK; the dialog closes only when it answers true, otherwise it stays open with the
  // text, so that one wrong character costs one correction.
  std::function<bool(const QString& text)> takes;
  void accept() override;

  QLineEdit* codeBox = nullptr;
};
