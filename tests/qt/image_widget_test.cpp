/*
 * Checks that an ImageWidget starts as a white image of the requested size, and that drawing on
 * its canvas both changes the pixels it shows and makes it paint again.
 */
#include "image_widget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>

namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // False passes the event on, so the widget still paints while being counted.
    return false;
  }
};

TEST(ImageWidgetTest, HasTheImageSizeAndStartsWhite) {
  ImageWidget widget(31, 17);
  EXPECT_EQ(widget.imageWidth(), 31);
  EXPECT_EQ(widget.imageHeight(), 17);
  EXPECT_EQ(widget.size(), QSize(31, 17));
  EXPECT_EQ(widget.canvas().width(), 31);
  EXPECT_EQ(widget.canvas().height(), 17);
  EXPECT_EQ(widget.image().pixel(0, 0), 0xffffffff);
  EXPECT_EQ(widget.image().pixel(30, 16), 0xffffffff);
}

TEST(ImageWidgetTest, ShowsWhatIsDrawnAndRepaintsAfterDrawing) {
  ImageWidget widget(40, 30);
  PaintCounter counter;
  widget.installEventFilter(&counter);
  widget.show();
  QCoreApplication::processEvents();
  // Showing the widget can paint by itself, so only paints beyond this count are credited to the
  // drawing.
  const int before = counter.paints;

  widget.canvas().setPenColor(colors::red);
  widget.canvas().moveTo(0, 5);
  widget.canvas().lineTo(40, 5);
  QCoreApplication::processEvents();
  EXPECT_GT(counter.paints, before);

  const QImage shown = widget.grab().toImage();
  EXPECT_EQ(shown.pixelColor(20, 5), QColor(255, 0, 0));
  EXPECT_EQ(shown.pixelColor(20, 6), QColor(255, 255, 255));
}

}  // namespace
