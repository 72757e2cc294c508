/*
 * Builds the dialog that asks for the number of exercises, a labelled spin box above the shared
 * button row, whose value the caller reads through count() once exec() has accepted.
 */
#include "save_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace {
constexpr int kMinCount = 1;
constexpr int kMaxCount = 200;
constexpr int kDefaultCount = 12;
}  // namespace

SaveDialog::SaveDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("saveDialog");
  setWindowTitle(QStringLiteral("Als PDF speichern"));
  countBox = new QSpinBox(this);
  countBox->setObjectName("countBox");
  // setValue clamps to the current range, so the range is set first.
  countBox->setRange(kMinCount, kMaxCount);
  countBox->setValue(kDefaultCount);
  countBox->setAccessibleName(QStringLiteral("Anzahl der Aufgaben"));
  auto* label = new QLabel(QStringLiteral("&Anzahl der Aufgaben:"), this);
  label->setBuddy(countBox);

  auto* fields = new QFormLayout;
  fields->addRow(label, countBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(dialogButtons(this, QStringLiteral("&Speichern …")));
  countBox->setFocus();
  // With the preset selected, typing a number replaces the 12 instead of adding digits to it.
  countBox->selectAll();
}
