#pragma once

#include <QByteArray>

#include "sheet_record.h"

// One exercise as one line of compact JSON, without the line break. Keys in this order:
// kind, generator, taskText, formula1, formula2, questionText, answerLabels, answerValues,
// graphs; each graph as factor, base, offset, divisor, shift.
QByteArray sheetJsonLine(const SheetRecord& record);
