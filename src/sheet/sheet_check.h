#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What every line of a sheet must hold, checked on the written text: exactly the sheet's keys,
// a known kind with its generator, answers as many as labels (at least one) that the program's
// decimal reader reads back to finite values, none of them within 1E-9 of 0 unless exactly 0,
// and plotted functions only where the kind has them. The first problem found, or none.
std::optional<QString> sheetLineProblem(const QByteArray& line);

// Graph reading plots one function; the intersection plots two when it asks for the meeting
// point of two curves and none otherwise; no other kind plots.
bool graphCountFits(int kind, qsizetype graphCount);
