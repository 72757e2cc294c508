#pragma once

#include <memory>

#include "formula/formula_element.h"

// Cuts the chain starting at first after the last element that fits into room (the widths of
// the elements after first, summed, stay within room; first itself always stays) and returns
// the rest, or null when everything fits. Elements must have been measured.
std::unique_ptr<TFormelelement> splitLine(TFormelelement& first, int room);
