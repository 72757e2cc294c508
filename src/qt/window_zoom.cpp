#include "window_zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

WindowZoom::WindowZoom(QWidget* window, std::function<void(double)> apply)
    : QObject(window), window_(window), apply_(std::move(apply)) {
  auto addShortcuts = [&](QList<QKeySequence> keys, void (WindowZoom::*slot)()) {
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    window->addAction(action);
  };
  // Ctrl+= as well: on many keyboards the plus needs Shift, and the key is the same.
  addShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &WindowZoom::zoomIn);
  addShortcuts({QKeySequence::ZoomOut}, &WindowZoom::zoomOut);
  addShortcuts({QKeySequence(Qt::CTRL | Qt::Key_0)}, &WindowZoom::reset);
  // Watched application-wide, so that Ctrl with the wheel zooms over every control of the
  // window, also over one that would take the wheel itself.
  QCoreApplication::instance()->installEventFilter(this);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == window_) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // One step per notch; fine-grained wheels and touchpads add up to a notch first.
      constexpr int kNotch = 120;
      wheel_ += wheel->angleDelta().y();
      for (; wheel_ >= kNotch; wheel_ -= kNotch) zoomIn();
      for (; wheel_ <= -kNotch; wheel_ += kNotch) zoomOut();
      wheel->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

QFont WindowZoom::scaled(QFont font, double zoom) {
  if (font.pixelSize() > 0)
    font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoom)));
  else
    font.setPointSizeF(font.pointSizeF() * zoom);
  return font;
}

void WindowZoom::setStep(std::size_t step) {
  if (step >= kSteps.size() || step == step_) return;
  const std::size_t before = step_;
  step_ = step;
  apply_(zoom());
  // Laid out once to know its size exactly (the menu bar's height follows its font); no paint
  // happens in between, so a step that does not fit is never seen.
  if (step > before && !fitsScreen()) {
    step_ = before;
    apply_(zoom());
  }
  keepOnScreen();
}

bool WindowZoom::fitsScreen() const {
  const QScreen* screen = window_->screen();
  if (!screen) return true;
  const QSize room = screen->availableGeometry().size();
  const QSize frame = window_->frameGeometry().size();
  return frame.width() <= room.width() && frame.height() <= room.height();
}

// A window grown past the screen's right or bottom edge moves back in as far as it can.
void WindowZoom::keepOnScreen() {
  const QScreen* screen = window_->screen();
  if (!screen || !window_->isVisible()) return;
  const QRect room = screen->availableGeometry();
  const QRect frame = window_->frameGeometry();
  const int x = std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
  const int y = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
  if (x != frame.left() || y != frame.top()) window_->move(x, y);
}
