#include "feeds/WeatherChain.h"

#include <cstdio>

namespace orbisal::feeds {
namespace {

std::string Degrees(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);  // "C" locale: "." as the point
  return text;
}

// Keeps letters, digits and "-._~" as they are, as in a URL's path or query.
std::string PercentEncoded(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

}  // namespace

std::string WeatherRequestUrl(std::string_view urlTemplate, double latitude, double longitudeWest,
                              std::string_view code, bool fahrenheit) {
  const struct {
    std::string_view name;
    std::string value;
  } fields[] = {{"{lat}", Degrees(latitude)},
                {"{lon}", Degrees(longitudeWest == 0 ? 0.0 : -longitudeWest)},
                {"{code}", PercentEncoded(code)},
                {"{suffix}", fahrenheit ? "_f.xml" : "_c.xml"}};
  std::string out;
  std::size_t i = 0;
  while (i < urlTemplate.size()) {
    bool replaced = false;
    for (const auto& f : fields) {
      if (urlTemplate.substr(i, f.name.size()) == f.name) {
        out += f.value;
        i += f.name.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += urlTemplate[i++];
  }
  return out;
}

bool WeatherChain::Start(bool secondFirst, std::function<std::string(int)> codeOf, Finished finished) {
  if (running_) return false;
  running_ = true;
  secondFirst_ = secondFirst;
  codeOf_ = std::move(codeOf);
  finished_ = std::move(finished);
  Slot(1);
  return true;
}

void WeatherChain::Slot(int slot) {
  if (slot > 8) return Done(0);
  auto next = [this, slot](bool ok) {
    if (ok) Slot(slot + 1);
    else Done(slot);
  };
  if (secondFirst_ && codeOf_ && codeOf_(slot) != kNoWeatherCode) {
    fetch_(slot, WeatherService::kSecond, [this, slot, next](bool ok) {
      if (ok) next(true);
      else fetch_(slot, WeatherService::kFirst, next);
    });
  } else {
    fetch_(slot, WeatherService::kFirst, next);
  }
}

void WeatherChain::Done(int failedSlot) {
  running_ = false;
  Finished finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished(failedSlot);
}

}  // namespace orbisal::feeds
