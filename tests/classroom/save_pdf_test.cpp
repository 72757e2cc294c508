/*
 * Saves worksheets through the window's menu into a temporary folder and checks the file, the
 * messages and the questions asked. The fixture answers the questions from its count and path
 * members, so a test sets these before it triggers the save. The code needed to repeat a worksheet
 * is read back from the success message and handed to the command line tool, whose PDF must hold
 * the same text. Other tests cover refused paths, a named pipe, cancelled questions and the code
 * dialog's placeholder.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <future>

#include "classroom_fixture.h"
#include "code_dialog.h"
#include "exercise/class_code.h"

// "Als PDF speichern …": the tool's worksheet, written from the window.

namespace {

// The closing "-" makes the program write the text to standard output, where runTool collects it.
QString pdfText(const QString& file) {
  const ToolRun result =
      runTool(QStringLiteral(PDFTOTEXT_PROGRAM), {"-raw", "-enc", "UTF-8", file, "-"});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  return QString::fromUtf8(result.out);
}

class SavePdf : public ClassroomTest {
 protected:
  // Empty unless exactly one message came and it reports success, so callers can treat an empty
  // code as a failed save.
  QString savedCode() const {
    const QString prefix = QStringLiteral("Gespeichert. Code: ");
    return messages.size() == 1 && messages[0].startsWith(prefix)
               ? messages[0].sliced(prefix.size())
               : QString();
  }

  // A fresh folder for each test, removed with the fixture.
  QTemporaryDir folder;
};

TEST_F(SavePdf, WritesTheToolsWorksheetForItsCodeAndLeavesTheDrawsAlone) {
  // Built from the same seed as form, so it shows what form would draw if nothing had been saved.
  TForm1 twin{std::make_unique<SeededRandom>(kWindowSeed)};
  tickOnly({1, 6});
  count = 7;
  path = folder.filePath("klasse.pdf");
  menu->AlsPdfSpeichern1->trigger();

  const QString saved = savedCode();
  ASSERT_FALSE(saved.isEmpty()) << messages.join(u'|').toStdString();
  const std::optional<ClassCode> code = readClassCode(saved.toStdString());
  ASSERT_TRUE(code);
  EXPECT_EQ(code->kinds, static_cast<KindSet>(kindMask(1) | kindMask(6)));
  // The suggested name holds the code of the success message, so the code must be settled before
  // the path is asked for.
  EXPECT_EQ(suggestedPaths,
            QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QStringLiteral("Arbeitsblatt-%1.pdf").arg(saved))});

  const QString toolPath = folder.filePath("tool.pdf");
  const ToolRun tool =
      runSheetTool({"--format", "pdf", "--code", saved, "--count", "7", "--output", toolPath});
  ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
  const QString windowText = pdfText(path);
  EXPECT_TRUE(windowText.contains(QStringLiteral("Code %1").arg(saved)));
  EXPECT_TRUE(windowText.contains(QStringLiteral("Aufgabe 7")));
  // The extracted texts are compared, not the files' bytes.
  EXPECT_EQ(windowText, pdfText(toolPath));

  // Saving took nothing from the window's source.
  twin.menuItems[5]->trigger();
  // Both windows now have types 1 and 6 ticked and have drawn nothing yet, so equal exercises mean
  // equal random sources.
  form.bt_weiterClick();
  twin.bt_weiterClick();
  EXPECT_EQ(form.problem->taskText, twin.problem->taskText);
  EXPECT_EQ(form.problem->answerValues, twin.problem->answerValues);
}

TEST_F(SavePdf, EachSaveHasACodeOfItsOwn) {
  path = folder.filePath("a.pdf");
  count = 1;
  menu->savePdf();
  path = folder.filePath("b.pdf");
  menu->savePdf();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_NE(messages[0], messages[1]);
}

TEST_F(SavePdf, UnwritablePathIsNamedAndLeavesNoFile) {
  path = folder.filePath("fehlt/Arbeitsblatt.pdf");
  menu->savePdf();
  EXPECT_EQ(messages, QStringList{QStringLiteral("Nicht gespeichert: %1 (Datei oder Ordner nicht "
                                                 "gefunden)")
                                      .arg(path)});
  // Hidden entries count too, so a temporary file left behind would fail the test.
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A teacher who picks a named pipe (or a device) means it: the window writes into it, as the
// sheet tool does, and never puts a file in its place.
TEST_F(SavePdf, ANamedPipeIsWrittenToNotReplaced) {
  path = folder.filePath("drucker");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  // The reader has to run on its own thread and start before the save: opening a pipe for writing
  // normally blocks until someone reads. Its readAll ends when the writer closes the pipe.
  std::future<QByteArray> read = std::async(std::launch::async, [this] {
    QFile pipe(path);
    return pipe.open(QIODevice::ReadOnly) ? pipe.readAll() : QByteArray();
  });
  count = 2;
  menu->savePdf();
  const QByteArray pdf = read.get();
  EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
  EXPECT_FALSE(savedCode().isEmpty()) << messages.join(u'|').toStdString();
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe was replaced by a file";
}

TEST(CodeDialogExample, ThePlaceholderShowsACodeThatIsTaken) {
  CodeDialog dialog;
  const QString placeholder = dialog.codeBox->placeholderText();
  ASSERT_TRUE(placeholder.startsWith(QStringLiteral("z. B. "))) << placeholder.toStdString();
  // The prefix "z. B. " is six characters long; the rest must pass as a real code.
  EXPECT_TRUE(readClassCode(placeholder.sliced(6).toStdString())) << placeholder.toStdString();
}

TEST_F(SavePdf, NothingTickedOrCancelledWritesNothing) {
  tickOnly({});
  path = folder.filePath("leer.pdf");
  menu->savePdf();
  // The missing types are reported before the number is asked for, hence no count question.
  EXPECT_EQ(messages, QStringList{"Keine Aufgabentypen gewählt"});
  EXPECT_EQ(countQuestions, 0);

  tickOnly({2});
  messages.clear();
  count.reset();  // the number dialog cancelled
  menu->savePdf();
  EXPECT_TRUE(suggestedPaths.isEmpty());
  count = 3;
  // An empty path stands for a cancelled chooser and must end the save without a message.
  path.clear();  // the file chooser cancelled
  menu->savePdf();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
