#include "feeds/net/EuroRatesUpdate.h"

#include <memory>

#include "feeds/EuroRatesFile.h"

namespace orbisal::feeds {

bool UpdateEuroRatesFile(FreshDownloader& downloader, const std::string& ratesUrl,
                         const std::filesystem::path& programFolder, std::function<void(const RatesUpdateResult&)> done,
                         std::string* refusal) {
  auto rates = std::make_shared<EcbRates>();
  DownloadLimits limits;
  auto check = [rates](const std::filesystem::path& body) {
    *rates = ReadEcbRates(ReadDownloadedBody(body));
    return rates->ok ? std::string() : rates->error;
  };
  auto finished = [rates, programFolder, done = std::move(done)](const DownloadResult& download) {
    RatesUpdateResult result;
    result.error = download.error;
    if (download.ok) {
      result.ok = WriteEuroRatesFile(programFolder / "EURORATE2.INI", *rates, &result.error);
      if (result.ok) result.date = rates->date;
    }
    if (done) done(result);
  };
  return downloader.DownloadFreshUrl(QUrl(QString::fromStdString(ratesUrl)), programFolder / "EUROFXREF-DAILY.XML",
                                     limits, check, finished, refusal);
}

}  // namespace orbisal::feeds
