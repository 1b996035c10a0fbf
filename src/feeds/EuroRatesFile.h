#pragma once

// The euro reference rates: reading the central bank's daily XML and
// writing EURORATE2.INI from it.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbisal::feeds {

struct EcbRates {
  bool ok = false;
  std::string error;
  std::string date;  // "yyyy-mm-dd" from the Cube's time
  // Code and rate text ("USD", "1.0773") in document order; each rate is a
  // positive decimal number with "." as its point.
  std::vector<std::pair<std::string, std::string>> rates;
};

EcbRates ReadEcbRates(std::string_view xml);

// The 31 codes EURORATE2.INI holds, in the file's order.
const std::vector<std::string_view>& EuroRateFileCodes();

// Writes the rates into the file at `path` in one atomic save: each of the 31
// codes the download has gets "USD:=1.0773"; a code it lacks keeps its old
// line; [DATES] "Date:" becomes the rates' date; every other line stays.
// False (and `error` set, the file untouched) when the save fails or the
// rates name none of the codes.
bool WriteEuroRatesFile(const std::filesystem::path& path, const EcbRates& rates, std::string* error = nullptr);

}  // namespace orbisal::feeds
