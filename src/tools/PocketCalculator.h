#pragma once

// The little four-function calculator a numeric field drops down: keys in,
// a display out, evaluated left to right as a pocket calculator does
// (2 + 3 × 4 = 20). Dividing by zero shows "Error" and starts afresh.

#include <string>

namespace orbisal::tools {

class PocketCalculator {
 public:
  // Starts from a value (the field's).
  void SetValue(double value);
  // '0'..'9', '.', '+', '-', '*', '/', '=', 'C' (clear), 'B' (rub out the
  // last digit), 'N' (change sign). Other keys are ignored.
  void Press(char key);
  const std::string& Display() const { return display_; }
  // The display's value; 0 after an error.
  double Value() const;
  bool Failed() const { return failed_; }

 private:
  void Apply();
  std::string display_ = "0";
  double accumulator_ = 0;
  char pending_ = 0;
  bool fresh_ = true;  // the next digit starts a new number
  bool failed_ = false;
};

// The number as the field shows it: thousands grouped with `group`, at most
// four decimals after `point`, no trailing zeros (",0.####").
std::string FieldNumberText(double value, char group = ',', char point = '.');

}  // namespace orbisal::tools
