#pragma once

// The euro reference rates: reading the central bank's daily XML and
// writing EURORATE2.INI from it.
//
// The file holds the currencies the bank publishes, as its latest file
// lists them, under [EURORATES] ("USD:=1.0773", units per euro) with their
// date under [DATES] "Date:". A currency the bank no longer publishes keeps
// its last rate there, and [RATE DATES] names that rate's date ("RUB:=
// 2022-03-01"), so that no reader takes it for one of the file's date.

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

inline constexpr const char* kRateDatesSection = "RATE DATES";

// Writes the rates into the file at `path` in one atomic save: every code
// of the download gets "USD:=1.0773" (a new one is added); a code the file
// holds and the download lacks keeps its line, and its [RATE DATES] entry
// (when it had none, the file's previous date); [DATES] "Date:" becomes the
// rates' date; every other line stays. False (and `error` set, the file
// untouched) when the save fails or there are no rates.
bool WriteEuroRatesFile(const std::filesystem::path& path, const EcbRates& rates, std::string* error = nullptr);

}  // namespace orbisal::feeds
