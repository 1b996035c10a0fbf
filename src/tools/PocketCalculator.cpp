#include "platform/ClassicFormat.h"
#include "tools/PocketCalculator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orbisal::tools {

namespace {

// Up to 12 significant figures, without trailing zeros.
std::string Plain(double value) {
  if (value == 0) return "0";  // no "-0"
  return ClassicFormat("%.12g", value);
}

}  // namespace

void PocketCalculator::SetValue(double value) {
  *this = PocketCalculator();
  if (std::isfinite(value)) display_ = Plain(value);
}

double PocketCalculator::Value() const { return failed_ ? 0 : ClassicStrtod(display_.c_str()); }

void PocketCalculator::Apply() {
  const double operand = Value();
  switch (pending_) {
    case '+': accumulator_ += operand; break;
    case '-': accumulator_ -= operand; break;
    case '*': accumulator_ *= operand; break;
    case '/':
      if (operand == 0) {
        failed_ = true;
        display_ = "Error";
        return;
      }
      accumulator_ /= operand;
      break;
    default: accumulator_ = operand; break;
  }
  if (!std::isfinite(accumulator_)) {
    failed_ = true;
    display_ = "Error";
    return;
  }
  display_ = Plain(accumulator_);
}

void PocketCalculator::Press(char key) {
  if (key == 'C') {
    *this = PocketCalculator();
    return;
  }
  if (failed_) {
    // After an error only a new number or a clear goes on.
    if (!(key >= '0' && key <= '9') && key != '.') return;
    *this = PocketCalculator();
  }
  if ((key >= '0' && key <= '9') || key == '.') {
    if (fresh_) {
      display_ = "0";
      fresh_ = false;
    }
    if (key == '.') {
      if (display_.find('.') == std::string::npos) display_ += '.';
    } else if (display_ == "0") {
      display_ = std::string(1, key);
    } else if (display_ == "-0") {
      display_ = std::string("-") + key;
    } else if (display_.size() < 16) {
      display_ += key;
    }
    return;
  }
  switch (key) {
    case 'B':
      if (fresh_) return;
      display_.pop_back();
      if (display_.empty() || display_ == "-") display_ = "0";
      return;
    case 'N':
      if (display_ == "0") return;
      display_ = display_.front() == '-' ? display_.substr(1) : "-" + display_;
      return;
    case '+':
    case '-':
    case '*':
    case '/':
      if (!fresh_ || pending_ == 0) Apply();
      if (failed_) return;
      pending_ = key;
      fresh_ = true;
      return;
    case '=':
      Apply();
      if (failed_) return;
      pending_ = 0;
      fresh_ = true;
      return;
    default: return;
  }
}

std::string FieldNumberText(double value, char group, char point) {
  if (!std::isfinite(value)) return {};
  const std::string digits = ClassicFormat("%.4f", std::fabs(value));
  std::string whole = digits.substr(0, digits.find('.'));
  std::string fraction = digits.substr(digits.find('.') + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += group;
    grouped += whole[i];
  }
  const bool negative = value < 0 && (grouped != "0" || !fraction.empty());
  return (negative ? "-" : "") + grouped + (fraction.empty() ? "" : std::string(1, point) + fraction);
}

}  // namespace orbisal::tools
