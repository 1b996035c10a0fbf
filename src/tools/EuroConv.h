#pragma once

// The currency family "Euro": 32 currencies whose common unit is the euro.
// Each currency has a rate (euros per one unit) and rounding digits (the
// power of ten its amounts are rounded to: -4 rounds to 0.0001). A value
// goes to euros by multiplying with the source's rate and from euros by
// dividing by the target's rate and rounding to the target's digits; only
// that last step rounds. Twenty-one rates come from EURORATE2.INI (units
// per euro, as the central bank publishes them); ten are fixed.
//
// A rate counts only while it is of the rates' date: a currency the bank
// no longer publishes keeps its last rate in the file, marked with that
// rate's own date ([RATE DATES]), and is not available until a rate of the
// current date comes; RatesNotAvailable names it with the date of its last
// rate.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ConversionRegistry.h"

namespace orbisal::tools {

// Rounds `value` to 10^digits (digits -6 to -4 here): the magnitude is
// rounded half up, the sign kept, so -1.23456 gives -1.2346. Throws
// EConversionError when the scaled value leaves the 64-bit range.
double RoundToDigits(double value, int digits);

// The euro's own type: ToCommon divides by the factor, FromCommon
// multiplies and rounds to the digits.
class TConvTypeEuroFactor : public TConvTypeFactor {
 public:
  TConvTypeEuroFactor(ConvFamily family, std::string description, double factor, std::int8_t digits)
      : TConvTypeFactor(family, std::move(description), factor), digits_(digits) {}
  double ToCommon(double value) const override { return value / Factor(); }
  double FromCommon(double value) const override { return RoundToDigits(value * Factor(), digits_); }

 private:
  std::int8_t digits_;
};

// Registers a TConvTypeEuroFactor; throws the registration error when the
// family already holds that description.
ConvType RegisterRoundedFactorType(ConversionRegistry& registry, ConvFamily family,
                                   std::string_view description, double factor, std::int8_t digits);

struct EuroCurrency {
  const char* description;  // as the window shows it
  const char* code;         // the key in the rates file, without its colon
  std::int8_t digits;
  double fixedRate;  // euros per unit; 0 for a rate read from the rates file
};

inline constexpr std::size_t kEuroCurrencyCount = 32;
// In registration order; the euro first.
const std::array<EuroCurrency, kEuroCurrencyCount>& EuroCurrencies();

struct EuroRate {
  double rate = 0;  // euros per unit; 0 until a usable rate is known
  std::int8_t digits = -4;
  // The date text of a rate read from a file, as the file gives it; empty
  // for a fixed rate, which is always of the current date.
  std::string date;
  bool fromFile = false;
};

// A currency with no rate of the current date.
struct RateNotAvailable {
  std::string description;
  std::string lastRateDate;  // empty when it never had a rate
};

// What a read of the rates file did.
struct EuroRatesRead {
  bool fileFound = false;
  int ratesStored = 0;  // of the twenty-one file rates
};

class EuroConv {
 public:
  // Registers the family and its 32 types; the file rates start unusable.
  explicit EuroConv(ConversionRegistry& registry);
  ~EuroConv();
  EuroConv(const EuroConv&) = delete;
  EuroConv& operator=(const EuroConv&) = delete;

  ConvFamily EuroFamily() const { return family_; }
  const std::array<EuroRate, kEuroCurrencyCount>& EuroRates() const { return rates_; }
  const std::string& RatesDateText() const { return ratesDate_; }
  // True when the currency of that code has a rate of the current date it
  // can convert with.
  bool HasUsableRate(std::string_view code) const;
  // The family's currencies without such a rate, in registration order.
  std::vector<RateNotAvailable> RatesNotAvailable() const;

  // Reads the twenty-one file rates (section [EURORATES], "USD:" and so on,
  // in units per euro) and, when `withDate`, the date text ([DATES] "Date:";
  // a missing key keeps the old text). A rate that is missing, not a number, 0 or negative keeps the
  // currency's previous rate and that rate's date. A rate is of the file's
  // date unless [RATE DATES] names its own.
  EuroRatesRead ReadEuroRates(const std::filesystem::path& file, bool withDate = true);

 private:
  bool Current(const EuroRate& rate) const;

  ConversionRegistry& registry_;
  ConvFamily family_ = 0;
  std::array<EuroRate, kEuroCurrencyCount> rates_{};
  std::string ratesDate_;
};

}  // namespace orbisal::tools
