#pragma once

#include <QString>

// The classic Symbol font keeps its Greek letters at the Latin letter positions ("p" is pi)
// and the halves of the integral sign at codes 243 and 245. Our fonts are Unicode, so the
// text is recoded before it is measured or drawn.
QString toSymbolText(const QString& text);
