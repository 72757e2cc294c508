/*
 * Backs exercises with an in-memory graph image and plain edit boxes.
 */
#include "bench_host.h"

BenchHost::BenchHost()
    : graphImage_(kGraphWidth, kGraphHeight, QImage::Format_RGB32), graph_(graphImage_) {
  graphImage_.fill(Qt::white);
}

std::unique_ptr<EditBox> BenchHost::newEdit(int, int) {
  return std::make_unique<PlainEditBox>();
}

void wipeCanvas(Canvas& canvas, int width, int height) {
  // One pixel larger all round, which keeps the outline off the image.
  canvas.rectangle(-1, -1, width + 1, height + 1);
}
