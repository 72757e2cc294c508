#pragma once

#include <QMenu>
#include <QMenuBar>
#include <QString>

// Every menu of the window is added the same way: at the end of the bar, named for tests and
// screen readers, in the bar's font (a drop-down does not inherit it, and the zoom sets it on
// the bar and every menu in it).
inline QMenu* attachMenu(QMenuBar* bar, const QString& title, const char* objectName) {
  QMenu* menu = bar->addMenu(title);
  menu->setObjectName(objectName);
  menu->setFont(bar->font());
  return menu;
}
