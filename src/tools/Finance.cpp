#include "platform/ClassicFormat.h"
#include "tools/Finance.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace orbisal::tools {

double PercentChange(double oldValue, double newValue) { return (newValue - oldValue) / oldValue * 100; }

double LoanPayment(int payments, int perYear, double annualRate, double principal) {
  const long double x = std::exp(std::log(static_cast<long double>(annualRate) / 100 / perYear + 1) *
                                 static_cast<long double>(-payments));
  return static_cast<double>(static_cast<long double>(principal) * annualRate / 100 / perYear / (1 - x));
}

std::string FormatMoney(double value, char thousands) {
  const std::string plain = ClassicFormat("%.2f", std::fabs(value));
  const std::size_t point = plain.find('.');
  std::string out;
  for (std::size_t i = 0; i < point; ++i) {
    if (i > 0 && (point - i) % 3 == 0) out += thousands;
    out += plain[i];
  }
  out += plain.substr(point);
  // "-0.00" would say a debt that rounds away.
  if (std::signbit(value) && out.find_first_not_of("0.,") != std::string::npos) out.insert(0, "-");
  return out;
}

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> ParseRealEntry(std::string_view text) {
  text = Trimmed(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return std::nullopt;
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return negative ? -value : value;
}

std::optional<int> ParseWholeEntry(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

namespace {

constexpr const char* kLoanFields[4] = {"Amount Borrowed", "Annual Interest Rate (%)",
                                        "Term (Total Number of Payments)", "Number of Payments Per Year"};

CalculationResult Failure(std::string message, int field) {
  CalculationResult r;
  r.error = std::move(message);
  r.errorField = field;
  return r;
}

std::string NotANumber(std::string_view text, const char* field, bool whole) {
  return std::string(field) + ": \"" + std::string(text) + "\" is not " + (whole ? "a whole number." : "a number.");
}

}  // namespace

CalculationResult CalculateLoanPayment(const std::array<std::string, 4>& entries, char thousands) {
  for (int i = 0; i < 4; ++i)
    if (entries[static_cast<std::size_t>(i)].empty()) return Failure("Data entries incomplete!", i + 1);

  const auto principal = ParseRealEntry(entries[0]);
  if (!principal) return Failure(NotANumber(entries[0], kLoanFields[0], false), 1);
  const auto rate = ParseRealEntry(entries[1]);
  if (!rate) return Failure(NotANumber(entries[1], kLoanFields[1], false), 2);
  const auto payments = ParseWholeEntry(entries[2]);
  if (!payments) return Failure(NotANumber(entries[2], kLoanFields[2], true), 3);
  const auto perYear = ParseWholeEntry(entries[3]);
  if (!perYear) return Failure(NotANumber(entries[3], kLoanFields[3], true), 4);

  if (*rate == 0) return Failure(std::string(kLoanFields[1]) + " cannot be 0: the payment is undefined.", 2);
  if (*payments == 0) return Failure(std::string(kLoanFields[2]) + " cannot be 0.", 3);
  if (*perYear == 0) return Failure(std::string(kLoanFields[3]) + " cannot be 0.", 4);

  const double a = LoanPayment(*payments, *perYear, *rate, *principal);
  const double total = *payments * a;
  const double share = *principal / *payments;
  if (!std::isfinite(a) || !std::isfinite(total))
    return Failure(std::string(kLoanFields[1]) + ": no payment can be computed for these entries.", 2);

  CalculationResult r;
  r.ok = true;
  r.resultText = FormatMoney(a, thousands);
  r.summary = "Total Payable: " + FormatMoney(total, thousands) + ", Interest Charged: " +
              FormatMoney(total - *principal, thousands) + ", Monthly Interest: " +
              FormatMoney(a - share, thousands) + " (" + FormatMoney(share, thousands) + ")";
  return r;
}

CalculationResult CalculatePercentChange(std::string_view oldValue, std::string_view newValue, char thousands) {
  const auto o = ParseRealEntry(oldValue);
  if (!o) return Failure(NotANumber(oldValue, "Original Value", false), 1);
  if (*o == 0) {
    CalculationResult r = Failure("Cannot have a zero value!", 1);
    r.blankFirstEntry = true;
    return r;
  }
  const auto v = ParseRealEntry(newValue);
  if (!v) return Failure(NotANumber(newValue, "New Value", false), 3);
  const double change = PercentChange(*o, *v);
  if (!std::isfinite(change)) return Failure("Percentage Change (%): the result is too large to show.", 3);
  CalculationResult r;
  r.ok = true;
  r.resultText = FormatMoney(change, thousands);
  return r;
}

}  // namespace orbisal::tools
