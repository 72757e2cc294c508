/*
 * Looks up the German display names by number; a number out of range gives an empty view instead
 * of reading past the table.
 */
#include "progress/kind_names.h"

#include <array>

namespace {

// The position is the tag minus one, so reordering entries renames types.
constexpr std::array<std::string_view, 7> kTypes = {
    "Parameterbestimmung bei Graphen",
    "Parameterbestimmung aus Eigenschaften",
    "Exponentialgleichungen mit Taschenrechner",
    "Exponentialgleichungen ohne Taschrechner",
    "Logarithmus bestimmen",
    "Anwendungsaufgaben",
    "Schnittpunktbestimmung",
};

constexpr std::array<std::string_view, 14> kKinds = {
    "a und b ablesen",
    "b und c ablesen",
    "a und d ablesen",
    "Radioaktiver Zerfall",
    "",
    "",
    "",
    "",
    "Gedämpftes Pendel",
    "Zinseszins",
    "Luftdruck",
    "Glasfaserkabel",
    "Abkühlung",
    "",
};

}  // namespace

// The views point at string literals, so they stay valid as long as the program runs.
std::string_view typeName(int tag) {
  return tag >= 1 && tag <= 7 ? kTypes[static_cast<std::size_t>(tag - 1)] : std::string_view{};
}

std::string_view kindName(int kind) {
  return kind >= 1 && kind <= 14 ? kKinds[static_cast<std::size_t>(kind - 1)] : std::string_view{};
}
