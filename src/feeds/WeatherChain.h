#pragma once

// The weather of the eight favourite places, fetched one slot after the
// other without ever waiting inside a timer tick: each fetch reports back
// through its callback and the chain goes on from there. The first failing
// slot ends the chain, so a dead service costs one request, not eight.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::feeds {

enum class WeatherService { kFirst, kSecond };

// The code the second service knows a place by; this one means "none".
inline constexpr std::string_view kNoWeatherCode = "XXXXXXXX";

// The address of one forecast request: the template's {lat}, {lon}, {code}
// and {suffix} filled in, each percent-encoded where it stands (path or
// query). `longitudeWest` is the program's west-positive longitude in
// degrees; requests name east-positive ones, with four decimals and "." as
// the point whatever the user's locale. {suffix} is "_f.xml" for Fahrenheit
// requests, "_c.xml" otherwise. Empty when the template is empty.
std::string WeatherRequestUrl(std::string_view urlTemplate, double latitude, double longitudeWest,
                              std::string_view code, bool fahrenheit);

// One request for several places, for a service that reads lists of
// coordinates (Open-Meteo): {lat} and {lon} become the places' values
// separated by commas, in their order; {code} is empty.
struct WeatherPoint {
  double latitude = 0;
  double longitudeWest = 0;
};
std::string WeatherRequestUrl(std::string_view urlTemplate, const std::vector<WeatherPoint>& places,
                              bool fahrenheit);

class WeatherChain {
 public:
  using Reply = std::function<void(bool ok)>;
  // Starts one fetch; `reply` runs once, now or later.
  using Fetch = std::function<void(int slot, WeatherService service, Reply reply)>;
  // 0 when all eight slots were read, else the slot that failed.
  using Finished = std::function<void(int failedSlot)>;

  explicit WeatherChain(Fetch fetch) : fetch_(std::move(fetch)) {}

  // `secondFirst`: the second service is the chosen source; a slot with a
  // code is asked there first and, failing that, at the first service.
  // False while a chain runs.
  bool Start(bool secondFirst, std::function<std::string(int slot)> codeOf, Finished finished);
  bool Running() const { return running_; }

 private:
  void Slot(int slot);
  void Done(int failedSlot);

  Fetch fetch_;
  std::function<std::string(int)> codeOf_;
  Finished finished_;
  bool secondFirst_ = false;
  bool running_ = false;
};

}  // namespace orbisal::feeds
