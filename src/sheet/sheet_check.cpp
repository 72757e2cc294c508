/*
 * Checks one line of a JSON-lines sheet and describes the first thing wrong with it, or returns
 * nothing when the line holds. The checks run from the outside in: syntax, key set, kind,
 * generator, texts, answers, graphs. Later ones lean on earlier ones, as the kind must be in range
 * before kindInfo and graphCountFits receive it. Nothing is kept between lines.
 */
#include "sheet_check.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "exercise/kinds.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// The exact key set of a line: a key added to the sheet must be added here too, or every line is
// refused.
const QStringList kKeys = {"kind",         "generator",    "taskText",     "formula1", "formula2",
                           "questionText", "answerLabels", "answerValues", "graphs"};
// No exercise asks for a number this small other than 0 itself.
constexpr Real kNearZero = 1e-9L;
const QStringList kGraphKeys = {"factor", "base", "offset", "divisor", "shift"};

// Both lists are sorted first, so the order of the keys is free while a missing or extra one
// fails.
bool sameKeys(const QJsonObject& object, QStringList expected) {
  QStringList keys = object.keys();
  keys.sort();
  expected.sort();
  return keys == expected;
}

// Also true for an empty array; sheetLineProblem refuses missing answers by their count.
bool allStrings(const QJsonArray& array) {
  return std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return v.isString(); });
}

std::optional<QString> graphProblem(const QJsonValue& value) {
  if (!value.isObject() || !sameKeys(value.toObject(), kGraphKeys))
    return QCoreApplication::translate(
        "SheetCheck", "a graph is not an object with factor, base, offset, divisor, shift");
  const QJsonObject graph = value.toObject();
  for (const QString& key : kGraphKeys) {
    if (!graph[key].isDouble() || !isfinite(graph[key].toDouble()))
      return QCoreApplication::translate("SheetCheck", "graph %1 is not a finite number").arg(key);
  }
  return std::nullopt;
}

}  // namespace

// Two graphs fit kind 14 but not kind 2, a single one fits kind 2 but not kind 14, and kind 5
// takes none.
bool graphCountFits(int kind, qsizetype graphCount) {
  if (kind >= 1 && kind <= 3) return graphCount == 1;
  if (kind == 14) return graphCount == 0 || graphCount == 2;
  return graphCount == 0;
}

std::optional<QString> sheetLineProblem(const QByteArray& line) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(line, &error);
  if (error.error != QJsonParseError::NoError)
    return QCoreApplication::translate("SheetCheck", "not JSON: %1 at offset %2")
        .arg(error.errorString())
        .arg(error.offset);
  if (!document.isObject()) return QCoreApplication::translate("SheetCheck", "not a JSON object");
  const QJsonObject object = document.object();
  if (!sameKeys(object, kKeys))
    return QCoreApplication::translate("SheetCheck", "keys are %1").arg(object.keys().join(u','));

  const QJsonValue kindValue = object["kind"];
  // A string such as "3" or a fraction such as 2.5 becomes 0 here and then falls below the range.
  const int kind = kindValue.toInt(0);
  if (!kindValue.isDouble() || kind < 1 || kind > kKindCount || kindValue.toDouble() != kind)
    return QCoreApplication::translate("SheetCheck", "kind is not a whole number from 1 to 14");
  const std::string_view generator = kindInfo(kind).generatorName;
  if (object["generator"].toString().toStdString() != generator)
    return QCoreApplication::translate("SheetCheck", "generator of kind %1 is not %2")
        .arg(kind)
        .arg(QString::fromUtf8(generator.data(), static_cast<qsizetype>(generator.size())));
  for (const char* key : {"taskText", "formula1", "formula2", "questionText"}) {
    if (!object[QLatin1String(key)].isString())
      return QCoreApplication::translate("SheetCheck", "%1 is not a string").arg(key);
  }

  const QJsonArray labels = object["answerLabels"].toArray();
  const QJsonArray values = object["answerValues"].toArray();
  // toArray gives an empty array for any other type, so the types are tested here, before the
  // counts could report a misleading 0.
  if (!object["answerLabels"].isArray() || !object["answerValues"].isArray() ||
      !allStrings(labels) || !allStrings(values))
    return QCoreApplication::translate("SheetCheck",
                                       "answerLabels and answerValues are not arrays of strings");
  // Labels and values belong together by index, so their counts must agree, and an exercise has at
  // least one answer.
  if (labels.isEmpty() || labels.size() != values.size())
    return QCoreApplication::translate("SheetCheck", "%1 answer labels but %2 answer values")
        .arg(labels.size())
        .arg(values.size());
  // "0" and "0.25" pass, while "0.0000000005" is refused: it is not 0, yet lies within kNearZero
  // of it.
  for (const QJsonValue& value : values) {
    const auto number = readDecimalText(value.toString().toStdString());
    if (!number || !isfinite(*number))
      return QCoreApplication::translate(
                 "SheetCheck", "answer value \"%1\" does not read back as a finite number")
          .arg(value.toString());
    // Only a typed 0 is close to 0, and nothing typed is close to a binary leftover near it.
    if (*number != 0 && fabs(*number) <= kNearZero)
      return QCoreApplication::translate("SheetCheck",
                                         "answer value \"%1\" is a leftover next to 0, not 0")
          .arg(value.toString());
  }

  if (!object["graphs"].isArray())
    return QCoreApplication::translate("SheetCheck", "graphs is not an array");
  const QJsonArray graphs = object["graphs"].toArray();
  // The count is settled before the contents, so a surplus graph is reported as such even when it
  // is malformed.
  if (!graphCountFits(kind, graphs.size()))
    return QCoreApplication::translate("SheetCheck", "kind %1 with %2 graphs")
        .arg(kind)
        .arg(graphs.size());
  for (const QJsonValue& graph : graphs) {
    // The first faulty graph ends the check; the message does not tell which of two it was.
    if (auto problem = graphProblem(graph)) return problem;
  }
  return std::nullopt;
}
