#include "feeds/net/WeatherFeeds.h"

#include <memory>

#include "feeds/ForecastReader.h"

namespace orbisal::feeds {

WeatherFeeds::WeatherFeeds(FreshDownloader& downloader, std::filesystem::path folder)
    : downloader_(downloader),
      folder_(std::move(folder)),
      chain_([this](int slot, WeatherService service, WeatherChain::Reply reply) {
        if (service == WeatherService::kSecond) READ_WEATHER_FEED_DARK_SKY_2(slot, std::move(reply));
        else READ_WEATHER_FEED_DARK_SKY(slot, std::move(reply));
      }) {}

bool WeatherFeeds::Fetch(const WeatherServices& services, bool secondFirst,
                         std::function<void(int failedSlot)> finished) {
  if (chain_.Running() || downloader_.Busy()) return false;
  services_ = services;
  return chain_.Start(secondFirst, [this](int slot) { return Place(slot).code; }, std::move(finished));
}

void WeatherFeeds::FetchSlot(int slot, WeatherService service, WeatherChain::Reply reply) {
  const WeatherPlace& place = Place(slot);
  const bool second = service == WeatherService::kSecond;
  const std::string& urlTemplate = second ? services_.second : services_.first;
  std::string& error = errors_.at(slot - 1);
  if (urlTemplate.empty()) {
    error = second ? "no second weather service is set" : "no weather service is set";
    return reply(false);
  }
  const std::string url =
      WeatherRequestUrl(urlTemplate, place.latitude, place.longitudeWest, place.code, services_.fahrenheit);
  const ForecastFormat format = second ? ForecastFormat::kYahoo : FirstServiceFormat(urlTemplate);
  auto read = std::make_shared<ForecastRead>();
  DownloadLimits limits;
  limits.timeoutMs = services_.timeoutMs;
  auto check = [read, format, fahrenheit = services_.fahrenheit](const std::filesystem::path& body) {
    *read = ReadForecast(ReadDownloadedBody(body), format, fahrenheit);
    return read->ok ? std::string() : read->error;
  };
  auto done = [this, slot, read, reply](const DownloadResult& result) {
    errors_.at(slot - 1) = result.ok ? std::string() : result.error;
    if (result.ok) slots_.at(slot - 1) = read->slot;
    reply(result.ok);
  };
  std::string refusal;
  const auto target = folder_ / ("WEATHER" + std::to_string(slot) + ".JSON");
  if (!downloader_.DownloadFreshUrl(QUrl(QString::fromStdString(url)), target, limits, check, done, &refusal)) {
    error = refusal;
    reply(false);
  }
}

}  // namespace orbisal::feeds
