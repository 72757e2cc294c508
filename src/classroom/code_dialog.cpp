#include "code_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "dialog_buttons.h"

namespace {
// Room for a code with blanks around its groups; longer is never a code.
constexpr int kMaxLength = 24;
}  // namespace

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("codeDialog");
  setWindowTitle(QStringLiteral("Aufgaben mit Code"));
  codeBox = new QLineEdit(this);
  codeBox->setObjectName("codeBox");
  codeBox->setMaxLength(kMaxLength);
  codeBox->setPlaceholderText(QStringLiteral("z. B. KER3-B8GA-XK"));
  codeBox->setAccessibleName(QStringLiteral("Code"));
  // Wide enough for the code in the display font, with room to spare.
  codeBox->setMinimumWidth(
      codeBox->fontMetrics().horizontalAdvance(QStringLiteral("WWWW-WWWW-WW")));
  auto* label = new QLabel(QStringLiteral("&Code:"), this);
  label->setBuddy(codeBox);

  auto* fields = new QFormLayout;
  fields->addRow(label, codeBox);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(dialogButtons(this, QStringLiteral("OK")));
  codeBox->setFocus();
}

void CodeDialog::accept() {
  if (takes && !takes(code())) {
    codeBox->setFocus(Qt::OtherFocusReason);
    return;
  }
  QDialog::accept();
}
