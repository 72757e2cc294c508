/*
 * Builds an inert window: pictures, buttons, labels and a painted disc at fixed places on one
 * central widget, below a menu bar. No signal is connected, so a click on a button has no effect
 * and a checkable action only toggles its mark. Qt's parent links own everything inside, so the
 * caller holds just the window, which it receives hidden and must show itself.
 */
#include "bare_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "bench_host.h"

namespace {

// Looks like the trainer's light: an antialiased white disc with a black outline.
class Circle : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // A 1-pixel pen straddles its path, hence the half pixel taken off each side: in a 49 by 49
    // widget the path runs from 0.5 to 48.5 and the ink from 0 to 49, so no edge is clipped.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
};

QLabel* picture(QWidget* parent, int x, int y, int width, int height) {
  QPixmap pixmap(width, height);
  // A new QPixmap has undefined content until it is filled.
  pixmap.fill(Qt::white);
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap);
  label->setGeometry(x, y, width, height);
  return label;
}

}  // namespace

std::unique_ptr<QMainWindow> makeBareWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(QStringLiteral("Tarvenkolm"));
  auto* form = new QWidget(window.get());
  window->setCentralWidget(form);

  picture(form, 72, 56, kExerciseWidth, kExerciseHeight);
  picture(form, 400, 56, kGraphWidth, kGraphHeight);
  (new Circle(form))->setGeometry(192, 448, 49, 49);
  (new QLabel(QStringLiteral("0/0"), form))->setGeometry(728, 448, 113, 49);
  (new QPushButton(QStringLiteral("Überprüfen"), form))->setGeometry(72, 448, 113, 49);
  (new QPushButton(QStringLiteral("Nächste Aufgabe"), form))->setGeometry(248, 448, 121, 49);
  (new QPushButton(QStringLiteral("Lösung zeigen"), form))->setGeometry(400, 448, 121, 49);

  QMenu* menu = window->menuBar()->addMenu(QStringLiteral("Aufgabentypen"));
  const char* captions[] = {
      "Parameterbestimmung bei Graphen",
      "Parameterbestimmung aus Eigenschaften",
      "Exponentialgleichungen mit Taschenrechner",
      "Exponentialgleichungen ohne Taschrechner",
      "Logarithmus bestimmen",
      "Anwendungsaufgaben",
      "Schnittpunktbestimmung",
  };
  for (const char* caption : captions) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setCheckable(true);
  }
  // Actions keep the order they were added in, so this ticks the first caption; the list must not
  // be empty.
  menu->actions().front()->setChecked(true);
  QMenu* helps = window->menuBar()->addMenu(QStringLiteral("Hilfen"));
  for (const char* caption : {"Teilergebnisse markieren", "Tipps bei typischen Fehlern",
                              "Eigene Lösung im Graphen zeigen", "Lösungsweg zeigen"}) {
    helps->addAction(QString::fromUtf8(caption))->setCheckable(true);
  }
  QMenu* progress = window->menuBar()->addMenu(QStringLiteral("Lernstand"));
  progress->addAction(QStringLiteral("Lernstand anzeigen …"));
  progress->addAction(QStringLiteral("Gezielt üben"))->setCheckable(true);
  progress->addAction(QStringLiteral("Lernstand löschen …"));

  window->move(36, 31);
  // The menu bar takes its height out of the window, so its size hint is added to leave the form
  // 531 pixels.
  window->resize(886, 531 + window->menuBar()->sizeHint().height());
  return window;
}
