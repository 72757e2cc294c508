#pragma once

#include <QLineEdit>
#include <QPointer>

#include "platform/edit_box.h"

// An answer box backed by a QLineEdit on the main window; destroying it removes the line edit.
class QtEditBox : public EditBox {
 public:
  explicit QtEditBox(QLineEdit* edit) : edit_(edit) {}
  ~QtEditBox() override;
  QtEditBox(const QtEditBox&) = delete;
  QtEditBox& operator=(const QtEditBox&) = delete;

  std::string text() const override;
  void setText(const std::string& text) override;
  Color color() const override;
  void setColor(Color color) override;
  void setFocus() override;

  QLineEdit* lineEdit() const { return edit_; }

 private:
  QPointer<QLineEdit> edit_;  // the window may have gone first
};
