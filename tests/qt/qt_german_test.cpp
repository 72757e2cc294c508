// Qt's own dialogs speak German whatever the locale says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

#include "qt_german.h"

namespace {

struct Labels {
  QString lookIn, fileName, fileType, accept, reject, cancelButton;
};

Labels saveDialogLabels() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  return {
      dialog.labelText(QFileDialog::LookIn),   dialog.labelText(QFileDialog::FileName),
      dialog.labelText(QFileDialog::FileType), dialog.labelText(QFileDialog::Accept),
      dialog.labelText(QFileDialog::Reject),   buttons.button(QDialogButtonBox::Cancel)->text()};
}

TEST(QtGerman, TheFileChooserAndStandardButtonsAreGerman) {
  // Qt loads no translation of its own, whatever the locale.
  const Labels english = saveDialogLabels();
  EXPECT_EQ(english.lookIn, "Look in:");

  QTranslator* german = installQtGerman(*qApp);
  const Labels labels = saveDialogLabels();
  const bool loaded = german != nullptr;
  QCoreApplication::removeTranslator(german);
  delete german;
  ASSERT_TRUE(loaded) << "Qt's German translations (qtbase_de.qm) are not installed";

  EXPECT_EQ(labels.lookIn, "Suchen in:");
  EXPECT_EQ(labels.fileName, "Datei&name:");
  EXPECT_EQ(labels.fileType, "Dateien des Typs:");
  EXPECT_EQ(labels.accept, "S&peichern");
  EXPECT_EQ(labels.reject, "Abbrechen");
  // With or without a mnemonic, as the platform's theme has it.
  EXPECT_EQ(QString(labels.cancelButton).remove(u'&'), "Abbrechen");
}

}  // namespace
