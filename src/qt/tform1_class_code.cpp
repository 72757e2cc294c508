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
  // The window draws exactly the code's kinds. A code made for single kinds ticks every type
  // that holds one of them; the ticks then show the types, the draws keep to the code.
  enabledKinds = kinds;
  for (QAction* item : menuItems) item->setChecked((kindMask(item->data().toInt()) & kinds) != 0);
  // The same source, in the same order of kind and generator draws, as the worksheet.
  random_ = std::make_unique<SeededRandom>(seed);
  followsCode_ = true;
  codeText_ = codeText;

  // A fresh start: the exercise with its boxes goes, the pictures look as at start.
  problem.reset();
  scorable = false;
  taskCount = 0;
  correctCount = 0;
  showScore();
  Shape1->setColor(Qt::white);
  blank(Image1);
  blank(Image2);
  Image1->setAccessibleDescription(QString());
  Image2->setAccessibleDescription(QString());
  bt_ok->setEnabled(false);
  bt_solve->setEnabled(false);
  okIsDefault_ = false;
  bt_weiter->setFocus(Qt::OtherFocusReason);
  showDefaultButton();
  showTitle();
}

// A type ticked by hand ends the code: from then on the ticks alone name the kinds, and the
// draws go on from the code's source.
void TForm1::endCode() {
  followsCode_ = false;
  showTitle();
  enabledKinds = 0;
  for (const QAction* item : menuItems)
    if (item->isChecked()) enabledKinds |= kindMask(item->data().toInt());
}
