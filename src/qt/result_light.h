#pragma once

#include <QColor>
#include <QPainterPath>
#include <QWidget>

// The round light that shows right (lime) or wrong (red): a circle filling the widget with a
// black outline, with a black check mark on lime and a black cross on red.
class ResultLight : public QWidget {
  Q_OBJECT
 public:
  explicit ResultLight(QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  // The mark for the current colour in widget coordinates; empty on any other colour.
  QPainterPath mark() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::white;
};
