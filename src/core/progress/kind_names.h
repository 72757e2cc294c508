#pragma once

#include <string_view>

// What the overview calls the seven types (as the menu "Aufgabentypen" does) and the kinds in
// them. A type of a single kind has no kind name of its own: empty.
std::string_view typeName(int tag);   // 1..7
std::string_view kindName(int kind);  // 1..14
