// TEMPORARY until the formula typesetter lands.
#include "formula/draw_formula.h"
void drawFormula(Canvas&, const std::string&, int) {}
