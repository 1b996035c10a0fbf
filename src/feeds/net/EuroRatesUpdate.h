#pragma once

// Keeping the euro rates current: the central bank's daily XML is fetched
// (https only), read, and written into EURORATE2.INI; a failed fetch or a
// refused document leaves both files as they were.

#include <filesystem>
#include <functional>
#include <string>

#include "feeds/ServiceAddresses.h"
#include "feeds/net/FreshDownload.h"

namespace orbisal::feeds {

struct RatesUpdateResult {
  bool ok = false;
  std::string error;
  std::string date;  // the rates' date, as written to [DATES] "Date:"
};

// Starts the update; `done` runs once it ends. False (and `done` never
// called) while another download runs or when the address is refused.
bool UpdateEuroRatesFile(FreshDownloader& downloader, const std::string& ratesUrl,
                         const std::filesystem::path& programFolder, std::function<void(const RatesUpdateResult&)> done,
                         std::string* refusal = nullptr);

}  // namespace orbisal::feeds
