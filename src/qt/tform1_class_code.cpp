// The window's side of a class code: following one, and ending it when the pupil ticks a type.
#include "tform1.h"

namespace {

// Back to the look before the first exercise: the face of the window the picture lies on.
void blank(ImageWidget* image) {
  const QColor face =
      image->parentWidget()->palette().color(image->parentWidget()->backgroundRole());
  Canvas& canvas = image->canvas();
  const Color brush = canvas.brushColor();
  canvas.setBrushColor({static_cast<std::uint8_t>(face.red()),
                        static_cast<std::uint8_t>(face.green()),
                        static_cast<std::uint8_t>(face.blue())});
  // Outlined just outside the picture, as the wipe before an exercise.
  canvas.rectangle(-1, -1, image->imageWidth() + 1, image->imageHeight() + 1);
  // The next exercise's wipe must be white again.
  canvas.setBrushColor(brush);
}

}  // namespace

void TForm1::followCode(KindSet kinds, std::uint64_t seed, const QString& codeText) {
  // The ticks then show the types, the draws keep to the code.
  session.followCode(kinds, seed, codeText.toStdString());
  for (QAction* item : menuItems) item->setChecked(session.typeTicked(item->data().toInt()));

  // A fresh start: the exercise with its boxes is gone, the pictures look as at start.
  showLight();
  showSession();
  blank(Image1);
  blank(Image2);
  okIsDefault_ = false;
  bt_weiter->setFocus(Qt::OtherFocusReason);
  showDefaultButton();
  showTitle();
}

// A type ticked by hand has ended the code.
void TForm1::endCode() {
  showTitle();
}
