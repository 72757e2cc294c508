/*
 * Builds the button row that the classroom dialogs share and wires it to the dialog's own accept
 * and reject.
 */
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

// OK and "Abbrechen" for the classroom dialogs, named for screen readers; OK takes Enter.
inline QDialogButtonBox* dialogButtons(QDialog* dialog, const QString& okText) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setText(okText);
  // The mnemonic mark is no part of the spoken name: "&Speichern …" is announced as "Speichern …".
  ok->setAccessibleName(QString(okText).remove(u'&'));
  ok->setDefault(true);
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setText(QStringLiteral("Abbrechen"));
  cancel->setAccessibleName(QStringLiteral("Abbrechen"));
  // accept is virtual, so an override such as CodeDialog::accept runs here and can keep the dialog
  // open.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}
