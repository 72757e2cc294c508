/*
 * Walks the chain while widths fit, then detaches the rest by moving ownership.
 */
#include "formula/split_line.h"

std::unique_ptr<TFormelelement> splitLine(TFormelelement& first, int room) {
  TFormelelement* last = &first;
  while (last->next && room >= last->next->width) {
    room -= last->next->width;
    last = last->next.get();
  }
  return std::move(last->next);
}
