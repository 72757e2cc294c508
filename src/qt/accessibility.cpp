/*
 * Registers a factory with Qt that reports two picture widget classes as graphics, and builds an
 * answer box's name from the spoken form of its label.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "helps/help_texts.h"
#include "image_widget.h"
#include "result_light.h"

namespace {

QAccessibleInterface* pictureInterface(const QString& className, QObject* object) {
  const bool picture = className == QLatin1String(ImageWidget::staticMetaObject.className()) ||
                       className == QLatin1String(ResultLight::staticMetaObject.className());
  // The cast below relies on isWidgetType(); a null answer leaves the object to Qt's other
  // factories.
  if (picture && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  // The static initialiser runs once, so repeated calls add no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(pictureInterface);
    return true;
  }();
  Q_UNUSED(installed);
}

QString answerBoxName(const std::string& label) {
  return QString::fromStdString(spokenBoxName(label));
}
