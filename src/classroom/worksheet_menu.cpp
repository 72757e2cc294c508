/*
 * Adds the worksheet menu to the window and carries out its two actions. Saving draws a new class
 * code from the enabled kinds and writes a PDF for it; entering a code makes the window follow the
 * kinds and seed it names. Both ask their questions through the replaceable function members,
 * which the constructor fills with real dialogs, and a cancelled question ends the action early.
 * Outcomes are reported through the window's showMessage.
 */
#include "worksheet_menu.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "code_dialog.h"
#include "exercise/class_code.h"
#include "menu_attach.h"
#include "save_dialog.h"
#include "session/shell_texts.h"
#include "sheet_output.h"
#include "tform1.h"
#include "worksheet/sheet_code.h"
#include "worksheet_pdf.h"

namespace {

// The code in a text, or none after saying so.
std::optional<ClassCode> readOrRefuse(TForm1& form, const QString& text) {
  const std::string input = text.toStdString();
  std::optional<ClassCode> code = readClassCode(input);
  // Ten code characters whose weighted sum is 0 modulo 31, not the current 1, form a code of the
  // earlier version and get a message of their own.
  if (!code)
    form.showMessage(QString::fromUtf8(
        isClassCodeOfOtherVersion(input) ? shellTexts::kOtherVersionCode : shellTexts::kBadCode));
  return code;
}

}  // namespace

WorksheetMenu::WorksheetMenu(TForm1& form) : QObject(&form), form_(form) {
  // Alt+R: the A already opens "Aufgabentypen".
  Arbeitsblatt1 = attachMenu(form.menuBar(), QStringLiteral("A&rbeitsblatt"), "Arbeitsblatt1");
  AlsPdfSpeichern1 = Arbeitsblatt1->addAction(QStringLiteral("Als &PDF speichern …"));
  AlsPdfSpeichern1->setObjectName("AlsPdfSpeichern1");
  AufgabenMitCode1 = Arbeitsblatt1->addAction(QStringLiteral("Aufgaben mit &Code …"));
  AufgabenMitCode1->setObjectName("AufgabenMitCode1");
  connect(AlsPdfSpeichern1, &QAction::triggered, this, [this] { savePdf(); });
  connect(AufgabenMitCode1, &QAction::triggered, this, [this] { enterCode(); });

  askCount = [this]() -> std::optional<int> {
    SaveDialog dialog(&form_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.count();
  };
  askPath = [this](const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(&form_, QStringLiteral("Als PDF speichern"), suggestedPath,
                                        QStringLiteral("PDF (*.pdf)"));
  };
  askCode = [this]() -> std::optional<QString> {
    CodeDialog dialog(&form_);
    // The dialog tests the text with the same reader that enterCode uses, so a refused code is
    // reported while the dialog is still open.
    dialog.takes = [this](const QString& text) { return readOrRefuse(form_, text).has_value(); };
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.code();
  };
}

void WorksheetMenu::savePdf() {
  // The kinds the window draws now: those of the ticked types, or of the code it follows.
  const KindSet kinds = form_.enabledKinds;
  // A code must name at least one kind; readClassCode refuses an empty set, so no sheet is made
  // for one.
  if (kinds == 0) {
    form_.showMessage(QStringLiteral("Keine Aufgabentypen gewählt"));
    return;
  }
  const std::optional<int> count = askCount();
  if (!count) return;
  // A seed of its own, not from the window's source: saving must not change what the window
  // draws next.
  const ClassCode code = worksheet::newSheetCode(kinds, QRandomGenerator::system()->generate64());
  // The code is settled before the path is asked because the suggested file name contains it.
  const QString codeText = QString::fromStdString(classCodeText(code));
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString path =
      askPath(QDir(folder).filePath(QStringLiteral("Arbeitsblatt-%1.pdf").arg(codeText)));
  if (path.isEmpty()) return;

  // Writing blocks until it is done. Override cursors form a stack, so this one is taken off
  // before either outcome is handled.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const WorksheetResult result = writeWorksheet(path, code, *count);
  QGuiApplication::restoreOverrideCursor();
  if (!result.error.isEmpty()) {
    form_.showMessage(
        QStringLiteral("Nicht gespeichert: %1 (%2)")
            .arg(QDir::toNativeSeparators(path), germanWriteFailureReason(result.errorNumber)));
    return;
  }
  form_.showMessage(QStringLiteral("Gespeichert. Code: ") + codeText);
}

void WorksheetMenu::enterCode() {
  const std::optional<QString> text = askCode();
  if (!text) return;
  // Read again because askCode can be replaced and may return unchecked text; after the real
  // dialog this test has already passed once.
  const std::optional<ClassCode> code = readOrRefuse(form_, *text);
  if (!code) return;
  // The text is rebuilt from the values read, so a code typed in lower case without hyphens is
  // passed on in upper case and in groups.
  form_.followCode(code->kinds, code->seed, QString::fromStdString(classCodeText(*code)));
}
