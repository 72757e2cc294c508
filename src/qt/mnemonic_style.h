#pragma once

#include <QProxyStyle>

// Underlines the mnemonic letters of a menu bar ("A" of "Aufgabentypen") only while Alt is
// held, as Windows does: the bar looks as it always did, and Alt shows which key opens what.
class MnemonicStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Repaints `bar` when Alt goes down or up; the style belongs to the bar.
  explicit MnemonicStyle(QWidget* bar);

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* bar_;
  bool altHeld_ = false;
};
