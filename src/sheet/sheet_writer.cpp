#include "sheet_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

// QJsonObject sorts its keys, so objects are put together here member by member in the
// order we want. Every key and value is still written by Qt: a compact one-element array is
// "[" element "]", and the element's text is what lies between the brackets.

namespace {

QByteArray valueText(const QJsonValue& value) {
  const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return text.sliced(1, text.size() - 2);
}

class OrderedObject {
 public:
  OrderedObject() { text_.append('{'); }
  OrderedObject& add(const QString& key, const QJsonValue& value) {
    return addText(key, valueText(value));
  }
  OrderedObject& addText(const QString& key, const QByteArray& valueJson) {
    if (text_.size() > 1) text_.append(',');
    text_.append(valueText(key)).append(':').append(valueJson);
    return *this;
  }
  QByteArray finish() { return text_.append('}'); }

 private:
  QByteArray text_;
};

QString utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonArray stringArray(const std::vector<std::string>& texts) {
  QJsonArray array;
  for (const std::string& text : texts) array.append(utf8(text));
  return array;
}

QByteArray graphText(const SheetGraph& graph) {
  return OrderedObject()
      .add(QStringLiteral("factor"), graph.factor)
      .add(QStringLiteral("base"), graph.base)
      .add(QStringLiteral("offset"), graph.offset)
      .add(QStringLiteral("divisor"), graph.divisor)
      .add(QStringLiteral("shift"), graph.shift)
      .finish();
}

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
  return OrderedObject()
      .add(QStringLiteral("kind"), record.kind)
      .add(QStringLiteral("generator"),
           QString::fromUtf8(record.generator.data(),
                             static_cast<qsizetype>(record.generator.size())))
      .add(QStringLiteral("taskText"), utf8(record.taskText))
      .add(QStringLiteral("formula1"), utf8(record.formula1))
      .add(QStringLiteral("formula2"), utf8(record.formula2))
      .add(QStringLiteral("questionText"), utf8(record.questionText))
      .add(QStringLiteral("answerLabels"), stringArray(record.answerLabels))
      .add(QStringLiteral("answerValues"), stringArray(record.answerValues))
      .addText(QStringLiteral("graphs"), graphsText(record.graphs))
      .finish();
}
