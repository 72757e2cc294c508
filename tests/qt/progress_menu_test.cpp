/*
 * Drives the progress record through a real TForm1: button clicks and menu actions go in, and the
 * checks read the stored record, the dialog's table and the messages. ProgressWindow prepares the
 * form with a fixed date, a confirmation that agrees, an emptied record and all exercise types
 * ticked. The windows share one storage folder, so a test must start by emptying it, and a second
 * TForm1 can show what really reached the disk. The picture test at the end runs only on request.
 */
#include "progress_menu.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <memory>
#include <string>
#include <vector>

#include "exercise/exercise_text.h"
#include "progress/day_text.h"
#include "progress/progress_json.h"
#include "progress_dialog.h"
#include "scripted_random.h"
#include "tform1.h"

namespace {

// Fixed, so that dates in the table can be compared as text, whatever day the tests run.
const Day kToday = dayOf(2026, 12, 15);

// A window on a fresh record: the tests share one data folder of their own.
struct ProgressWindow {
  // Without a random source of its own, a window gets the same seed each time, so two windows
  // treated alike draw alike.
  explicit ProgressWindow(std::unique_ptr<Random> random = nullptr) {
    // The record in this folder is cleared a few lines below, so the folder is expected to lie
    // under the tests' own XDG_DATA_HOME.
    EXPECT_TRUE(ProgressStorage::defaultFolder().startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    form =
        std::make_unique<TForm1>(random ? std::move(random) : std::make_unique<SeededRandom>(2312));
    // The hook keeps this pointer, so a ProgressWindow must stay where it was built and not be
    // moved.
    form->showMessage = [this](const QString& text) { messages << text; };
    form->lernstand->today = [] { return kToday; };
    form->lernstand->confirm = [](const QString&) { return true; };
    form->lernstand->storage().clear();
    // Triggering toggles an item, so those already ticked are passed over.
    for (QAction* item : form->menuItems)
      if (!item->isChecked()) item->trigger();
    form->show();
  }
  QList<QLineEdit*> boxes() const { return form->centralWidget()->findChildren<QLineEdit*>(); }
  // Fills every box with its expected answer, or with "x" for a wrong one, and presses the check
  // button. An exercise must be on the window, and its boxes are taken to be found in the order of
  // answerValues.
  void answer(bool right) {
    const auto list = boxes();
    for (int i = 0; i < list.size(); ++i)
      list[i]->setText(
          right ? QString::fromStdString(form->problem->answerValues[static_cast<std::size_t>(i)])
                : QStringLiteral("x"));
    form->bt_ok->click();
  }
  // Sums one counter over all kinds; the caller picks it by member pointer, as in
  // total(&KindProgress::right).
  int total(std::int32_t KindProgress::*count) const {
    int sum = 0;
    for (const KindProgress& k : form->lernstand->storage().record().kinds) sum += k.*count;
    return sum;
  }

  std::unique_ptr<TForm1> form;
  QStringList messages;
};

TEST(ProgressMenu, ItsItemsInTheBar) {
  ProgressWindow w;
  const auto menus = w.form->menuBar()->actions();
  ASSERT_GE(menus.size(), 3);
  EXPECT_EQ(menus[2]->text(), "&Lernstand");
  ProgressMenu& menu = *w.form->lernstand;
  const auto items = menu.Lernstand1->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Lernstand anzeigen …");
  EXPECT_EQ(items[1]->text(), "Gezielt üben");
  EXPECT_EQ(items[2]->text(), "Lernstand löschen …");
  EXPECT_TRUE(items[1]->isCheckable());
  EXPECT_FALSE(items[1]->isChecked());  // off at every start
  EXPECT_EQ(menu.Lernstand1->font(), w.form->Aufgabentypen1->font());
}

TEST(ProgressMenu, OnlyFirstChecksCountAndTheSolutionBeforeOneIsWrong) {
  ProgressWindow w;
  w.form->bt_weiter->click();
  w.answer(true);
  w.answer(false);  // a second check of the same exercise: not counted
  w.form->bt_weiter->click();
  w.form->bt_solve->click();  // the solution before any check
  w.form->bt_weiter->click();
  w.answer(false);
  w.answer(true);
  w.form->bt_solve->click();   // after a check: nothing more
  w.form->bt_weiter->click();  // left without a check: nothing
  w.form->bt_weiter->click();
  // Of the five exercises drawn, the first counts as right, the second as wrong through its
  // solution, the third as wrong through its first check, and the last two not at all.
  EXPECT_EQ(w.total(&KindProgress::right), 1);
  EXPECT_EQ(w.total(&KindProgress::wrong), 2);
  EXPECT_EQ(w.form->lb_zaehler->text(), "1/5");
  // Written at once, and read by the next window.
  QFile file(w.form->lernstand->storage().filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(parseProgress(bytes.toStdString()).record, w.form->lernstand->storage().record());
  // Built while the first window is still open, so an equal record must have come from the file.
  TForm1 next;
  EXPECT_EQ(next.lernstand->storage().record(), w.form->lernstand->storage().record());
}

TEST(ProgressMenu, TheOverviewThroughTheMenu) {
  ProgressWindow w;
  for (int i = 0; i < 6; ++i) {
    w.form->bt_weiter->click();
    w.answer(i != 2);
  }
  ProgressMenu& menu = *w.form->lernstand;
  const ProgressRecord record = menu.storage().record();
  double fontAt100 = 0;
  int shown = 0;
  // Replaces the way the dialog is shown, so the checks run inside trigger(). A failed ASSERT
  // leaves only this lambda, not the test.
  menu.showDialog = [&](ProgressDialog& dialog) {
    ++shown;
    QTreeWidget* table = dialog.table;
    EXPECT_EQ(table->accessibleName(), "Lernstand");
    ASSERT_EQ(table->topLevelItemCount(), 7);
    EXPECT_EQ(table->topLevelItem(0)->text(0), "Parameterbestimmung bei Graphen");
    EXPECT_EQ(table->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(table->topLevelItem(5)->childCount(), 6);
    EXPECT_EQ(table->topLevelItem(6)->childCount(), 0);
    // Every kind's row says in words what the record holds.
    int rows = 0;
    for (int t = 0; t < 7; ++t) {
      QTreeWidgetItem* type = table->topLevelItem(t);
      // A type without child rows is its own single row, so it still gets one pass; the last type
      // is such a case.
      for (int c = 0; c < std::max(1, type->childCount()); ++c) {
        QTreeWidgetItem* row = type->childCount() ? type->child(c) : type;
        ++rows;
        const QString result = row->text(ProgressDialog::Result);
        const QString state = row->text(ProgressDialog::State);
        if (result == "–") {
          EXPECT_EQ(state, "neu");
          EXPECT_EQ(row->text(ProgressDialog::Last), "–");
        } else {
          EXPECT_TRUE(result.endsWith(" richtig")) << result.toStdString();
          EXPECT_EQ(state, "in Arbeit");  // too few results yet to be secure
          EXPECT_EQ(row->text(ProgressDialog::Last), "15.12.2026");
        }
      }
    }
    EXPECT_EQ(rows, 14);
    const QFontInfo font(table->font());
    if (shown == 1)
      fontAt100 = font.pixelSize();
    else
      EXPECT_NEAR(font.pixelSize(), fontAt100 * 2, 2.0);  // it zooms with the window
  };
  menu.Lernstandanzeigen1->trigger();
  w.form->zoom->zoomIn();
  w.form->zoom->zoomIn();
  w.form->zoom->zoomIn();
  w.form->zoom->zoomIn();  // 200 %
  menu.Lernstandanzeigen1->trigger();
  // Shows that the checks inside the hook really ran, once for each trigger.
  EXPECT_EQ(shown, 2);
  // The record behind both: five right of six.
  int right = 0;
  int tried = 0;
  for (const KindProgress& k : record.kinds) {
    right += k.right;
    tried += k.tried();
  }
  EXPECT_EQ(right, 5);
  EXPECT_EQ(tried, 6);
}

TEST(ProgressMenu, ClearingAsksFirst) {
  ProgressWindow w;
  w.form->bt_weiter->click();
  w.answer(true);
  QStringList asked;
  bool yes = false;
  // Captures the answer by reference, so the same hook first refuses and later agrees.
  w.form->lernstand->confirm = [&](const QString& q) {
    asked << q;
    return yes;
  };
  w.form->lernstand->Lernstandloeschen1->trigger();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.total(&KindProgress::right), 1);
  yes = true;
  w.form->lernstand->Lernstandloeschen1->trigger();
  EXPECT_TRUE(w.form->lernstand->storage().record().empty());
  // A new window also starts empty, so the clearing reached the stored record and not just the
  // open window.
  TForm1 next;
  EXPECT_TRUE(next.lernstand->storage().record().empty());
}

TEST(ProgressMenu, TargetedPracticeDrawsByStateButNotForAClassCode) {
  // Every kind new, weight three each: the draw 3 of 42 is kind 2, b and c of a graph; the
  // classic draw would have taken 3 of 14, kind 4.
  auto script = std::make_unique<ScriptedRandom>(std::vector<ScriptedRandom::Draw>{3, 0, 3, 6});
  // The window takes ownership of the script; this pointer only watches it and is valid as long as
  // the window keeps it.
  ScriptedRandom* draws = script.get();
  ProgressWindow w(std::move(script));
  w.form->lernstand->GezieltUeben1->trigger();
  ASSERT_TRUE(w.form->lernstand->targeted());
  w.form->bt_weiter->click();
  // All four scripted draws are used up, one for the kind and the rest for the exercise.
  EXPECT_EQ(draws->remaining(), 0u);
  EXPECT_EQ(w.form->problem->answerLabels, (std::vector<std::string>{"b= ", "c= "}));

  // Following a code, the exercises are the code's whatever the switch says.
  auto exercises = [](bool targeted) {
    ProgressWindow v;
    v.form->bt_weiter->click();
    v.answer(false);  // a record that would weigh the kinds differently
    if (targeted) v.form->lernstand->GezieltUeben1->trigger();
    v.form->followCode(kAllKinds, 4711, "TEST");
    std::vector<std::string> texts;
    // Eight exercises in a row are compared by their text, so a kind chosen differently at any of
    // these steps would show.
    for (int i = 0; i < 8; ++i) {
      v.form->bt_weiter->click();
      texts.push_back(exerciseText(*v.form->problem));
    }
    return texts;
  };
  EXPECT_EQ(exercises(true), exercises(false));
}

TEST(ProgressMenu, AnUnreadableRecordIsSaidOnceAndKept) {
  const QString folder = ProgressStorage::defaultFolder();
  ASSERT_TRUE(folder.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
  // Starts from an empty folder, so the backup found later can only come from this run.
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  {
    QFile file(QDir(folder).filePath("lernstand.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The JSON breaks off inside the array, so it cannot be parsed.
    file.write("{\"format\": 1, \"kinds\": [");
  }
  TForm1 form;
  QStringList messages;
  form.showMessage = [&](const QString& text) { messages << text; };
  // The hook is set after the window was built, yet the message still arrives, so it has to be
  // delivered from the event loop.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(messages, QStringList{"Der Lernstand konnte nicht gelesen werden; er beginnt neu."});
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath("lernstand-1.json.bak")));
  EXPECT_TRUE(form.lernstand->storage().record().empty());
  // The next window finds nothing to complain about.
  TForm1 next;
  QStringList nextMessages;
  next.showMessage = [&](const QString& text) { nextMessages << text; };
  QCoreApplication::processEvents();
  EXPECT_TRUE(nextMessages.isEmpty());
}

}  // namespace

// With TARVENKOLM_PROGRESS_PICTURE set to a file name, saves the overview after a session of
// thirty exercises with mixed results over four days:
//   TARVENKOLM_PROGRESS_PICTURE=docs/pictures/progress.png build/tests/qt_tests
TEST(ProgressMenu, PictureOfTheOverview) {
  const QByteArray target = qgetenv("TARVENKOLM_PROGRESS_PICTURE");
  if (target.isEmpty()) GTEST_SKIP() << "set TARVENKOLM_PROGRESS_PICTURE to save the picture";
  ProgressWindow w(std::make_unique<SeededRandom>(15122026));
  // Graphs, equations with a calculator, logarithms and intersections.
  for (QAction* item : w.form->menuItems) {
    const int tag = item->data().toInt();
    // Toggles only the items whose tick differs from the wanted one; as all start ticked, this
    // unticks tags 2, 4 and 6.
    if (item->isChecked() != (tag == 1 || tag == 3 || tag == 5 || tag == 7)) item->trigger();
  }
  Day day = kToday - 3;
  // Reads day by reference, so each increment in the loop moves the window's date on.
  w.form->lernstand->today = [&day] { return day; };
  for (int i = 0; i < 30; ++i) {
    // Starting on 12 December, the four days get 10, 10, 6 and 4 exercises, ending on 15 December.
    if (i == 10 || i == 20 || i == 26) ++day;
    w.form->bt_weiter->click();
    // The solution is shown for i = 3, 10, 17 and 24, and answers are wrong for i = 1, 6, 11, 16,
    // 21 and 26. That leaves 20 right results and 10 wrong ones, since a solution before any check
    // counts as wrong.
    if (i % 7 == 3)
      w.form->bt_solve->click();
    else
      w.answer(i % 5 != 1);
  }
  bool saved = false;
  w.form->lernstand->showDialog = [&](ProgressDialog& dialog) {
    dialog.show();
    // Lets the pending layout and paint events run before the dialog is grabbed.
    QCoreApplication::processEvents();
    // No format is passed, so Qt chooses it from the file name's suffix; an unknown suffix makes
    // save() return false and the test fail.
    saved = dialog.grab().save(QString::fromLocal8Bit(target));
  };
  w.form->lernstand->Lernstandanzeigen1->trigger();
  EXPECT_TRUE(saved);
}
