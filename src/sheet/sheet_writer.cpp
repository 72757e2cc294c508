/*
 * Writes a record as JSON text with its members in a fixed order. sheetJsonLine adds them one
 * after another to an OrderedObject, plain values pass through valueText, and the graphs arrive as
 * finished text so that their members keep their order as well.
 */
#include "sheet_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

// QJsonObject sorts its keys, so objects are put together here member by member in the
// order we want. Every key and value is still written by Qt: a compact one-element array is
// "[" element "]", and the element's text is what lies between the brackets.

namespace {

// The string a becomes ["a"], five characters, of which the middle three, "a" with its quotes, are
// kept. Qt escapes line breaks inside strings, so a record stays on one line.
QByteArray valueText(const QJsonValue& value) {
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return text.sliced(1, text.size() - 2);
}

// Keys never change: their JSON text, colon included, is made once.
struct KeyTexts {
  static QByteArray of(const char* key) { return valueText(QString::fromLatin1(key)) + ':'; }
  const QByteArray kind = of("kind"), generator = of("generator"), taskText = of("taskText"),
                   formula1 = of("formula1"), formula2 = of("formula2"),
                   questionText = of("questionText"), answerLabels = of("answerLabels"),
                   answerValues = of("answerValues"), graphs = of("graphs"), factor = of("factor"),
                   base = of("base"), offset = of("offset"), divisor = of("divisor"),
                   shift = of("shift");
};

// Built at the first call and shared by all later ones.
const KeyTexts& keys() {
  static const KeyTexts texts;
  return texts;
}

class OrderedObject {
 public:
  // The size is only a reservation to save reallocations; a longer text still fits.
  explicit OrderedObject(qsizetype expectedSize) {
    text_.reserve(expectedSize);
    text_.append('{');
  }
  OrderedObject& add(const QByteArray& key, const QJsonValue& value) {
    return addText(key, valueText(value));
  }
  // Takes a value that is already JSON and inserts it as it stands; anything else has to go
  // through add.
  OrderedObject& addText(const QByteArray& key, const QByteArray& valueJson) {
    // A size of 1 means only the opening brace is there, so the first member gets no comma.
    if (text_.size() > 1) text_.append(',');
    text_.append(key).append(valueJson);
    return *this;
  }
  // Must be the last call, since nothing may follow the closing brace.
  QByteArray finish() { return text_.append('}'); }

 private:
  QByteArray text_;
};

QString utf8(const std::string& text) {
  // The length is passed along so that a zero byte inside the text does not cut it short.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonArray stringArray(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(utf8(text));
  return array;
}

QByteArray graphText(const SheetGraph& graph) {
  const KeyTexts& key = keys();
  return OrderedObject(128)
      .add(key.factor, graph.factor)
      .add(key.base, graph.base)
      .add(key.offset, graph.offset)
      .add(key.divisor, graph.divisor)
      .add(key.shift, graph.shift)
      .finish();
}

// Put together as text because a QJsonArray of QJsonObjects would sort each graph's keys. Without
// graphs the result is "[]", so the key is present in every line.
QByteArray graphsText(const std::vector<SheetGraph>& graphs) {
  QByteArray text("[");
  for (const SheetGraph& graph : graphs) {
    if (text.size() > 1) text.append(',');
    text.append(graphText(graph));
  }
  return text.append(']');
}

}  // namespace

QByteArray sheetJsonLine(const SheetRecord& record) {
  const KeyTexts& key = keys();
  return OrderedObject(1024)
      .add(key.kind, record.kind)
      .add(key.generator, QString::fromUtf8(record.generator.data(),
                                            static_cast<qsizetype>(record.generator.size())))
      .add(key.taskText, utf8(record.taskText))
      .add(key.formula1, utf8(record.formula1))
      .add(key.formula2, utf8(record.formula2))
      .add(key.questionText, utf8(record.questionText))
      .add(key.answerLabels, stringArray(record.answerLabels))
      .add(key.answerValues, stringArray(record.answerValues))
      .addText(key.graphs, graphsText(record.graphs))
      .finish();
}
