#include "window_zoom.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QWheelEvent>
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

void WindowZoom::setStep(std::size_t step) {
  if (step >= kSteps.size() || step == step_) return;
  step_ = step;
  apply_(zoom());
}
