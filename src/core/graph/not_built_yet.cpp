// TEMPORARY until the coordinate system lands.
#include "graph/koordinatensystem.h"
Tkoordinatensystem::Tkoordinatensystem(Canvas& c, int w, int h) : canvas(c), pixelWidth(w), pixelHeight(h) {}
void Tkoordinatensystem::plot(const TExpoFunction&) {}
