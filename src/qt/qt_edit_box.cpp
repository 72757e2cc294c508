/*
 * Passes the calls on to the line edit; once the window has deleted it, the getters give an empty
 * text or white and the setters do nothing.
 */
#include "qt_edit_box.h"

#include <QPalette>

// The QPointer is null if the window went first, and deleting null does nothing.
QtEditBox::~QtEditBox() {
  delete edit_.data();
}

std::string QtEditBox::text() const {
  return edit_ ? edit_->text().toStdString() : std::string();
}

void QtEditBox::setText(const std::string& text) {
  if (!edit_) return;
  edit_->setText(QString::fromStdString(text));
  // A text set by the program reads from its first character, not its last.
  edit_->home(false);
}

Color QtEditBox::color() const {
  if (!edit_) return colors::white;
  const QColor c = edit_->palette().color(QPalette::Base);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

void QtEditBox::setColor(Color color) {
  if (!edit_) return;
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, QColor(color.r, color.g, color.b));
  edit_->setPalette(palette);
}

void QtEditBox::setFocus() {
  if (edit_) edit_->setFocus(Qt::OtherFocusReason);
}
