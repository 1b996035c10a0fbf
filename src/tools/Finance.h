#pragma once

// The financial calculator's arithmetic: the loan payment and the
// percentage change, and the per-mode calculations that read the entry
// texts, compute and give the texts to show. Rates are annual rates in per
// cent (6 means 6 % a year).

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orbisal::tools {

// (V − O) / O × 100.
double PercentChange(double oldValue, double newValue);
// The payment per period of a loan of `principal` over `payments` periods,
// `perYear` periods a year at `annualRate` per cent:
// P·i / (1 − (1 + i)^−N) with i = r / 100 / n, evaluated as
// exp(ln(i + 1) × −N) first.
double LoanPayment(int payments, int perYear, double annualRate, double principal);

// "#,##0.00": two decimals, thousands grouped with `thousands` (the
// locale's separator), "." for the point, "-" before a negative amount.
std::string FormatMoney(double value, char thousands = ',');

// An entry's text as a real number (optional sign and exponent, "." for the
// point, blanks around allowed) or a whole 32-bit number; nothing when the
// text is not one.
std::optional<double> ParseRealEntry(std::string_view text);
std::optional<int> ParseWholeEntry(std::string_view text);

// The outcome of one calculation. On failure `error` is the message to show
// and the result box keeps its text.
struct CalculationResult {
  bool ok = false;
  std::string error;
  int errorField = 0;  // 1 to 4: the entry the message is about; 0 for none
  bool blankFirstEntry = false;
  std::string resultText;  // "888.49"
  std::string summary;     // the description line (loan payment only)
};

// The loan payment (mode 5) over the entries principal, annual rate,
// number of payments and payments per year. An empty entry gives "Data
// entries incomplete!"; a rate of 0, a count of 0 and results beyond a
// double give a message naming the field.
CalculationResult CalculateLoanPayment(const std::array<std::string, 4>& entries, char thousands = ',');
// The percentage change (mode 15) from the old value to the new one; an old
// value of 0 gives "Cannot have a zero value!" and blanks the first entry.
CalculationResult CalculatePercentChange(std::string_view oldValue, std::string_view newValue,
                                         char thousands = ',');

}  // namespace orbisal::tools
