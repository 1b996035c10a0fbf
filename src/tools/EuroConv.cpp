#include "tools/EuroConv.h"

#include <charconv>
#include <optional>
#include <cmath>
#include <system_error>

#include "platform/IniFile.h"

namespace orbisal::tools {

double RoundToDigits(double value, int digits) {
  const double scale = std::pow(10.0, -digits);  // 10^4 for -4
  const double magnitude = std::fabs(value) * scale + 0.5;
  // 2^63: the first magnitude a 64-bit whole number cannot hold.
  if (!(magnitude < 9223372036854775808.0)) throw EConversionError("Value too large to round");
  const auto whole = static_cast<std::int64_t>(magnitude);
  // Dividing by the exact power of ten gives the nearest double to the
  // rounded amount; multiplying by 10^digits would not always.
  const double rounded = static_cast<double>(whole) / scale;
  return std::signbit(value) ? -rounded : rounded;
}

ConvType RegisterRoundedFactorType(ConversionRegistry& registry, ConvFamily family,
                                   std::string_view description, double factor, std::int8_t digits) {
  ConvType type = 0;
  if (!registry.RegisterConversionType(
          std::make_unique<TConvTypeEuroFactor>(family, std::string(description), factor, digits), &type))
    registry.RaiseConversionRegError(family, description);
  return type;
}

const std::array<EuroCurrency, kEuroCurrencyCount>& EuroCurrencies() {
  static constexpr std::array<EuroCurrency, kEuroCurrencyCount> kCurrencies{{
      {"EU Euro", "EUR", -4, 1.0},
      {"US Dollars", "USD", -4, 0},
      {"British Pounds", "GBP", -4, 0},
      {"Japanese Yen", "JPY", -4, 0},
      {"Danish Krone", "DKK", -5, 0},
      {"Canadian Dollars", "CAD", -4, 0},
      {"Swiss Francs", "CHF", -4, 0},
      {"Australian Dollars", "AUD", -4, 0},
      {"Polish Zloty", "PLN", -5, 0},
      {"Norwegian Krone", "NOK", -5, 0},
      {"Czech Koruna", "CZK", -6, 0},
      {"Swedish Krona", "SEK", -5, 0},
      {"South African Rand", "ZAR", -5, 0},
      {"Hong Kong Dollars", "HKD", -5, 0},
      {"New Zealand Dollars", "NZD", -4, 0},
      {"Russian Roubles", "RUB", -6, 0},
      {"Singapore Dollars", "SGD", -4, 0},
      {"Thai Baht", "THB", -6, 0},
      {"Hungarian Forint", "HUF", -4, 0},
      {"Bulgarian Lev", "BGN", -4, 0},
      {"Malaysian Ringitt", "MYR", -5, 0},
      {"Indian Rupee", "INR", -6, 0.0130494639932665},
      {"Israeli Shekel", "ILS", -4, 0.23761999809904},
      {"Chinese Renminbi", "CNY", -4, 0.1273560876209883},
      {"Mexican Peso", "MXN", -4, 0.0473327968949685},
      {"Turkish Lira", "TRY", -4, 0.2418964683115627},
      {"Brazilian Real", "BRL", -4, 0.2687883023330825},
      {"Philipine Peso", "PHP", -6, 0.0163617919434536},
      {"Romanian Leu", "RON", -4, 0.2174243906681452},
      {"Indonesian Rupiah", "IDR", -5, 6.314299299049635e-05},
      {"South Korean Won", "KRW", -6, 0.0007424621529917512},
      // Published by the bank again since the program's list was made.
      {"Icelandic Krona", "ISK", -4, 0},
  }};
  return kCurrencies;
}

namespace {

// The order the rates file's keys are read in.
constexpr std::array<const char*, 21> kFileRateKeys{"USD: ", "GBP: ", "JPY: ", "CZK: ", "BGN: ",
                                                    "DKK: ", "HUF: ", "PLN: ", "SEK: ", "CHF: ",
                                                    "NOK: ", "CAD: ", "HKD: ", "AUD: ", "MYR: ",
                                                    "RUB: ", "SGD: ", "ZAR: ", "THB: ", "NZD: ",
                                                    "ISK: "};

bool Usable(double rate) { return std::isfinite(rate) && rate > 0; }



// The whole text as a number with "." for the decimal point, or nothing.
std::optional<double> ParseRate(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

EuroConv::EuroConv(ConversionRegistry& registry) : registry_(registry) {
  const auto& currencies = EuroCurrencies();
  for (std::size_t i = 0; i < currencies.size(); ++i) {
    rates_[i].rate = currencies[i].fixedRate;
    rates_[i].digits = currencies[i].digits;
  }
  family_ = registry_.RegisterConversionFamily("Euro");
  RegisterRoundedFactorType(registry_, family_, currencies[0].description, 1.0, currencies[0].digits);
  for (std::size_t i = 1; i < currencies.size(); ++i) {
    // The procedures read the rate at each conversion, so a new download
    // takes effect at once.
    const EuroRate* rate = &rates_[i];
    registry_.RegisterConversionType(
        family_, currencies[i].description, [rate](double v) { return v * rate->rate; },
        [rate](double euros) { return RoundToDigits(euros / rate->rate, rate->digits); },
        [this, rate] { return Current(*rate); });
  }
}

EuroConv::~EuroConv() { registry_.UnregisterConversionFamily(family_); }

bool EuroConv::Current(const EuroRate& rate) const {
  return Usable(rate.rate) && (!rate.fromFile || rate.date == ratesDate_);
}

bool EuroConv::HasUsableRate(std::string_view code) const {
  const auto& currencies = EuroCurrencies();
  for (std::size_t i = 0; i < currencies.size(); ++i)
    if (code == currencies[i].code) return Current(rates_[i]);
  return false;
}

std::vector<RateNotAvailable> EuroConv::RatesNotAvailable() const {
  std::vector<RateNotAvailable> out;
  const auto& currencies = EuroCurrencies();
  for (std::size_t i = 1; i < currencies.size(); ++i)
    if (!Current(rates_[i])) out.push_back({currencies[i].description, Usable(rates_[i].rate) ? rates_[i].date : ""});
  return out;
}

EuroRatesRead EuroConv::ReadEuroRates(const std::filesystem::path& file, bool withDate) {
  EuroRatesRead result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return result;
  result.fileFound = true;
  const IniFile ini(file, IniFile::Mode::kBatch);
  if (withDate && ini.ValueExists("DATES", "Date:")) ratesDate_ = ini.ReadString("DATES", "Date:", ratesDate_);
  // A rate is of the file's date (the current one when only the rates are
  // read) unless the file names the date of that rate itself.
  const std::string fileDate = ratesDate_;
  auto take = [&](std::string_view code, EuroRate& into) {
    const std::string value = ini.ReadString("EURORATES", std::string(code) + ": ", "");
    const std::optional<double> perEuro = ParseRate(value);
    if (!perEuro || !Usable(*perEuro) || !Usable(1.0 / *perEuro)) return false;
    into.rate = 1.0 / *perEuro;
    into.fromFile = true;
    into.date = ini.ReadString("RATE DATES", std::string(code) + ":", fileDate);
    return true;
  };
  const auto& currencies = EuroCurrencies();
  for (const char* key : kFileRateKeys) {
    const std::string_view code(key, 3);
    for (std::size_t i = 0; i < currencies.size(); ++i)
      if (code == currencies[i].code && take(code, rates_[i])) ++result.ratesStored;
  }
  return result;
}

}  // namespace orbisal::tools
