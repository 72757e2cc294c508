#pragma once

#include <QColor>
#include <QWidget>

// The round light that shows right (lime) or wrong (red): a circle filling the widget with a
// black outline.
class ResultLight : public QWidget {
  Q_OBJECT
 public:
  explicit ResultLight(QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_ = Qt::white;
};
