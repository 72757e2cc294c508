/*
 * Builds the menu and stands between the drawing of exercises and the stored record. Drawing a
 * kind, noting a first check, the overview and clearing all go through storage(), which creates
 * and loads the record on first use, so no caller has to load it beforehand. The day, the question
 * and the dialog run through replaceable functions, which the constructor fills with the real
 * ones.
 */
#include "progress_menu.h"

#include <QCoreApplication>
#include <QDate>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "progress/day_text.h"
#include "progress/kind_chooser.h"
#include "progress_dialog.h"
#include "window_zoom.h"

namespace {

Day currentDay() {
  const QDate date = QDate::currentDate();
  return dayOf(date.year(), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

}  // namespace

ProgressMenu::ProgressMenu(QMenuBar* bar, QWidget* window, const WindowZoom* zoom,
                           std::function<void(const QString&)> message, QString folder)
    : QObject(window), window_(window), zoom_(zoom), folder_(std::move(folder)) {
  today = currentDay;
  // Abbrechen is both the default and the reject button, so Enter straight away, Escape or closing
  // the box all give false.
  confirm = [this](const QString& question) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), question,
                    QMessageBox::NoButton, window_);
    QPushButton* yes = box.addButton(QStringLiteral("Löschen"), QMessageBox::DestructiveRole);
    box.setDefaultButton(box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == yes;
  };
  showDialog = [](ProgressDialog& dialog) { dialog.exec(); };

  // Alt+L opens it; the drop-down in the bar's menu font, as the other menus.
  Lernstand1 = bar->addMenu(QStringLiteral("&Lernstand"));
  Lernstand1->setObjectName("Lernstand1");
  Lernstand1->setFont(bar->font());
  Lernstandanzeigen1 = Lernstand1->addAction(QStringLiteral("Lernstand anzeigen …"));
  Lernstandanzeigen1->setObjectName("Lernstandanzeigen1");
  GezieltUeben1 = Lernstand1->addAction(QStringLiteral("Gezielt üben"));
  GezieltUeben1->setObjectName("GezieltUeben1");
  GezieltUeben1->setCheckable(true);
  Lernstandloeschen1 = Lernstand1->addAction(QStringLiteral("Lernstand löschen …"));
  Lernstandloeschen1->setObjectName("Lernstandloeschen1");
  connect(Lernstandanzeigen1, &QAction::triggered, this, [this] { showOverview(); });
  connect(Lernstandloeschen1, &QAction::triggered, this, [this] { clearRecord(); });

  // A delay of zero runs this from the event loop; with this object as context it is dropped if
  // the menu is destroyed first. If storage() was already loaded by then, the flag is still
  // waiting to be taken here.
  QTimer::singleShot(0, this, [this, message = std::move(message)] {
    if (storage().takeUnreadable())
      message(QStringLiteral("Der Lernstand konnte nicht gelesen werden; er beginnt neu."));
  });
}

ProgressStorage& ProgressMenu::storage() {
  if (!storage_) {
    storage_ = std::make_unique<ProgressStorage>(
        folder_.isEmpty() ? ProgressStorage::defaultFolder() : folder_);
    storage_->load();
  }
  return *storage_;
}

// today() is asked at each draw, so a window left open past midnight goes on with the new day.
std::optional<int> ProgressMenu::nextKind(Random& random, KindSet enabledKinds) {
  return chooseKind(random, enabledKinds, storage().record(), targeted(), today());
}

void ProgressMenu::firstCheck(int kind, bool right) {
  storage().recordFirstCheck(kind, right, today());
}

void ProgressMenu::showOverview() {
  // Other windows may have written since the load; without this the dialog could show an outdated
  // record.
  storage().refresh();
  ProgressDialog dialog(storage().record(), today(), zoom_ ? zoom_->zoom() : 1.0, window_);
  showDialog(dialog);
}

void ProgressMenu::clearRecord() {
  if (!confirm(QStringLiteral("Den ganzen Lernstand löschen? Das lässt sich nicht rückgängig "
                              "machen.")))
    return;
  storage().clear();
}
