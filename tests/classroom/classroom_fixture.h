#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <memory>
#include <optional>

#include "tform1.h"
#include "worksheet_menu.h"

// The window with its worksheet menu, a fixed seed, and every question and message answered by
// the test instead of a modal dialog.
class ClassroomTest : public testing::Test {
 protected:
  static constexpr std::uint64_t kWindowSeed = 20261215;

  void SetUp() override {
    dialogAskCode = menu->askCode;
    modalMessage = form.showMessage;
    form.showMessage = [this](const QString& text) { messages << text; };
    menu->askCount = [this] {
      ++countQuestions;
      return count;
    };
    menu->askPath = [this](const QString& suggested) {
      suggestedPaths << suggested;
      return path;
    };
    menu->askCode = [this] { return code; };
  }

  // Ticks exactly the given menu tags, by hand.
  void tickOnly(std::initializer_list<int> tags) {
    for (QAction* item : form.menuItems) {
      const bool wanted = std::find(tags.begin(), tags.end(), item->data().toInt()) != tags.end();
      if (item->isChecked() != wanted) item->trigger();
    }
  }
  void enterCode(const QString& text) {
    code = text;
    menu->AufgabenMitCode1->trigger();
  }

  TForm1 form{std::make_unique<SeededRandom>(kWindowSeed)};
  WorksheetMenu* menu = new WorksheetMenu(form);
  QStringList messages;
  std::optional<int> count = 12;
  int countQuestions = 0;
  QString path;
  QStringList suggestedPaths;
  std::optional<QString> code;
  std::function<std::optional<QString>()> dialogAskCode;  // the menu's own, the modal dialog
  std::function<void(const QString&)> modalMessage;       // the window's own, a message box
};

struct ToolRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

inline ToolRun runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
  EXPECT_TRUE(process.waitForFinished(60'000));
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

inline ToolRun runSheetTool(const QStringList& arguments) {
  return runTool(QStringLiteral(SHEET_PROGRAM), arguments);
}
