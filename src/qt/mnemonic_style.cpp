/*
 * Tracks the Alt key through an application-wide event filter and answers the style's underline
 * hint from that state. The bar is repainted only when the state flips.
 */
#include "mnemonic_style.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

MnemonicStyle::MnemonicStyle(QWidget* bar) : bar_(bar) {
  // QWidget::setStyle takes no ownership, so the parent is what ties the style's lifetime to the
  // bar.
  setParent(bar);
  bar->setStyle(this);
  // Alt goes to whichever widget has the focus, so the bar listens at the application.
  qApp->installEventFilter(this);
}

int MnemonicStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
  if (hint == SH_UnderlineShortcut) return altHeld_ ? 1 : 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool MnemonicStyle::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  bool held = altHeld_;
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    held = static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::AltModifier);
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) held = type == QEvent::KeyPress;
  } else if (type == QEvent::ApplicationDeactivate || type == QEvent::WindowDeactivate) {
    // After switching away, Alt's release may go to another window, which would leave the
    // underlines standing.
    held = false;
  }
  if (held != altHeld_) {
    altHeld_ = held;
    bar_->update();
  }
  return QProxyStyle::eventFilter(watched, event);
}
