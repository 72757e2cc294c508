/*
 * Turns the calls recorded by a canvas into short strings, in the order they were recorded, so
 * that a test can compare a whole drawing with a list of literals.
 */
#pragma once

#include <string>
#include <vector>

#include "fake_canvas.h"

// What a FakeCanvas recorded, one short line per record, for comparing drawings in tables:
//   "text 10,90 'ab' Arial -16"   "line 10,101 29,101 w2"   "arc 10,85,30,115,10,90,10,110"
inline std::string describeRecord(const FakeCanvas::Record& r) {
  // Joins the args from index from up to but not including to: with args 10 and 90, join(0, 2)
  // gives "10,90".
  auto join = [&](std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? "," : "") + std::to_string(r.args[i]);
    return s;
  };
  switch (r.op) {
    case FakeCanvas::Op::Text:
      return "text " + join(0, 2) + " '" + r.text + "' " + r.fontName + " " +
             std::to_string(r.fontHeight);
    case FakeCanvas::Op::Line:
      return "line " + join(0, 2) + " " + join(2, 4) + " w" + std::to_string(r.penWidth);
    case FakeCanvas::Op::Arc:
      return "arc " + join(0, 8);
    case FakeCanvas::Op::Rectangle:
      return "rect " + join(0, 4);
  }
  // Reached only by an op that has no case above.
  return "?";
}

inline std::vector<std::string> describeRecords(const std::vector<FakeCanvas::Record>& records) {
  std::vector<std::string> out;
  for (const auto& r : records) out.push_back(describeRecord(r));
  return out;
}
