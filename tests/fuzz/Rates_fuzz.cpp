// Any bytes as the bank's daily rates: what the reader accepts is written
// into a rates file and read back by the converter, which must find every
// accepted currency of its list with a rate of the file's date.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzFile.h"
#include "feeds/EuroRatesFile.h"
#include "tools/ConversionRegistry.h"
#include "tools/EuroConv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orbisal::feeds::EcbRates rates =
      orbisal::feeds::ReadEcbRates(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rates.ok) {
    if (rates.error.empty() || !rates.rates.empty()) std::abort();
    return 0;
  }
  const auto file = orbisal::fuzz::WriteInput("EURORATE2.INI", nullptr, 0);
  std::string error;
  if (!orbisal::feeds::WriteEuroRatesFile(file, rates, &error)) std::abort();
  orbisal::tools::ConversionRegistry registry;
  orbisal::tools::EuroConv conv(registry);
  conv.ReadEuroRates(file);
  if (conv.RatesDateText() != rates.date) std::abort();
  for (const auto& [code, rate] : rates.rates) {
    bool listed = false;
    for (const orbisal::tools::EuroCurrency& c : orbisal::tools::EuroCurrencies())
      listed = listed || (code == c.code && c.fixedRate == 0);
    if (listed && !conv.HasUsableRate(code)) std::abort();
  }
  return 0;
}
