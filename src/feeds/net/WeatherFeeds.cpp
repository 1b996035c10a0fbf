#include "feeds/net/WeatherFeeds.h"

#include <memory>
#include <vector>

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
  if (Running() || downloader_.Busy()) return false;
  services_ = services;
  bool anyCode = false;
  for (const WeatherPlace& place : places_) anyCode = anyCode || place.code != kNoWeatherCode;
  if (FirstFormat() == ForecastFormat::kOpenMeteo && !services_.first.empty() && !(secondFirst && anyCode))
    return FetchAll(std::move(finished));
  return chain_.Start(secondFirst, [this](int slot) { return Place(slot).code; }, std::move(finished));
}

ForecastFormat WeatherFeeds::FirstFormat() const {
  return services_.firstFormat.value_or(FirstServiceFormat(services_.first));
}

bool WeatherFeeds::FetchAll(std::function<void(int failedSlot)> finished) {
  std::vector<WeatherPoint> points;
  for (const WeatherPlace& place : places_) points.push_back({place.latitude, place.longitudeWest});
  const std::string url = WeatherRequestUrl(services_.first, points, services_.fahrenheit);
  auto read = std::make_shared<ForecastsRead>();
  DownloadLimits limits;
  limits.timeoutMs = services_.timeoutMs;
  auto check = [read, places = points.size()](const std::filesystem::path& body) {
    *read = ReadOpenMeteoForecasts(ReadDownloadedBody(body), places);
    return read->ok ? std::string() : read->error;
  };
  auto done = [this, read, finished](const DownloadResult& result) {
    allRunning_ = false;
    if (result.ok) {
      for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i] = read->weather.at(i);
        errors_[i].clear();
      }
      return finished(0);
    }
    // The whole answer was refused: every slot keeps its weather, and the
    // place it stopped at (the first, when it was the answer as a whole) is
    // the one named.
    std::string why = ServiceRefusal(result.errorBody, ForecastFormat::kOpenMeteo);
    if (why.empty()) why = result.error;
    const int failed = read->failedPlace > 0 ? static_cast<int>(read->failedPlace) : 1;
    for (std::string& error : errors_) error = why;
    finished(failed);
  };
  std::string refusal;
  allRunning_ = true;
  if (!downloader_.DownloadFreshUrl(QUrl(QString::fromStdString(url)), folder_ / "WEATHER.JSON", limits, check, done,
                                    &refusal)) {
    allRunning_ = false;
    for (std::string& error : errors_) error = refusal;
    finished(1);
  }
  return true;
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
  const ForecastFormat format = second ? ForecastFormat::kYahoo : FirstFormat();
  auto read = std::make_shared<ForecastRead>();
  DownloadLimits limits;
  limits.timeoutMs = services_.timeoutMs;
  auto check = [read, format, fahrenheit = services_.fahrenheit](const std::filesystem::path& body) {
    *read = ReadForecast(ReadDownloadedBody(body), format, fahrenheit);
    return read->ok ? std::string() : read->error;
  };
  auto done = [this, slot, read, reply, format](const DownloadResult& result) {
    std::string why = result.ok ? std::string() : ServiceRefusal(result.errorBody, format);
    errors_.at(slot - 1) = result.ok ? std::string() : why.empty() ? result.error : why;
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
