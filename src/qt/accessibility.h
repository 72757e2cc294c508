#pragma once

#include <QString>
#include <QWidget>
#include <string>

// What the window tells screen readers through Qt's accessibility interface (AT-SPI on
// Linux, UI Automation on Windows). Names and descriptions are set on the widgets themselves;
// QWidget::setAccessibleDescription sends the DescriptionChanged event with every call, so a
// repeated result is announced again.

// Pictures on the window (the exercise, the graph and the drawn light) report the role of a
// graphic, so that a screen reader presents them instead of skipping them as mere fillers.
// Safe to call more than once.
void installAccessibleRoles();

// An answer box's name: its label without the blanks after it ("a= " -> "a=").
QString answerBoxName(const std::string& label);
