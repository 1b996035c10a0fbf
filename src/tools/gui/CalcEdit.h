#pragma once

// A numeric field with a calculator that drops down from its button: the
// field's number is the calculator's first operand, and "OK" (or Enter)
// puts the result back, shown with grouped thousands and at most four
// decimals.

#include <QFrame>
#include <QLineEdit>

#include "tools/PocketCalculator.h"

class QLabel;

namespace orbisal::tools {

class CalcEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit CalcEdit(QWidget* parent = nullptr);

  // The field's number (0 when it holds none).
  double Value() const;
  void SetValue(double value);
  // Drops the calculator down below the field.
  void DropDown();
  QFrame* Popup() const { return popup_; }
  // A key of the calculator, as its buttons and the keyboard send them.
  void PressKey(char key);
  // Takes the calculator's result into the field and closes it.
  void Accept();

 private:
  QFrame* popup_ = nullptr;
  QLabel* display_ = nullptr;
  PocketCalculator calculator_;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orbisal::tools
