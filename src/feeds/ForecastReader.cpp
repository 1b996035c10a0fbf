#include "feeds/ForecastReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdio>
#include <utility>

namespace orbisal::feeds {
namespace {

constexpr double kMphToKmh = 1.609344;
constexpr double kMsToKmh = 3.6;
constexpr double kKnotToKmh = 1.852;
constexpr double kInHgToHpa = 33.8638866667;

double FahrenheitToCelsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

// JSON numbers sometimes come as strings ("48") in the Yahoo answers.
bool Number(const QJsonValue& v, double& out) {
  if (v.isDouble()) {
    out = v.toDouble();
    return std::isfinite(out);
  }
  if (v.isString()) {
    bool ok = false;
    out = v.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
  }
  return false;
}

double NumberOr(const QJsonValue& v, double fallback) {
  double d = 0;
  return Number(v, d) ? d : fallback;
}

std::string Text(const QJsonValue& v) { return v.toString().simplified().toStdString(); }

std::string DateOfUnix(std::int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date().toString(Qt::ISODate).toStdString();
}

ForecastRead Fail(std::string why) {
  ForecastRead r;
  r.error = std::move(why);
  return r;
}

struct Units {
  bool fahrenheit = false;
  double windToKmh = 1.0;
  double pressureToHpa = 1.0;
};

void Finish(WeatherSlot& s, const Units& u) {
  auto temp = [&](double& t) {
    if (u.fahrenheit) t = FahrenheitToCelsius(t);
  };
  temp(s.temperatureC);
  for (int i = 0; i < s.dayCount; ++i) {
    temp(s.days[i].highC);
    temp(s.days[i].lowC);
  }
  s.windKmh *= u.windToKmh;
  s.pressureHpa *= u.pressureToHpa;
  s.loaded = true;
}

ForecastRead ReadDarkSky(const QJsonObject& root) {
  const QJsonObject now = root.value("currently").toObject();
  const QJsonArray data = root.value("daily").toObject().value("data").toArray();
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(now.value("temperature"), s.temperatureC)) return Fail("the forecast has no current temperature");
  if (data.isEmpty()) return Fail("the forecast has no days");
  s.summary = Text(now.value("summary"));
  s.icon = DarkSkyIcon(now.value("icon").toString().toStdString());
  s.windKmh = NumberOr(now.value("windSpeed"), 0);
  s.windBearingDeg = NumberOr(now.value("windBearing"), 0);
  s.humidityPercent = NumberOr(now.value("humidity"), 0) * 100.0;
  s.pressureHpa = NumberOr(now.value("pressure"), 0);
  for (const QJsonValue& v : data) {
    if (s.dayCount == WeatherSlot::kDays) break;
    const QJsonObject d = v.toObject();
    WeatherDay& day = s.days[s.dayCount];
    double hi = 0, lo = 0;
    if (!Number(d.value("temperatureHigh"), hi) && !Number(d.value("temperatureMax"), hi)) continue;
    if (!Number(d.value("temperatureLow"), lo) && !Number(d.value("temperatureMin"), lo)) continue;
    day.highC = hi;
    day.lowC = lo;
    day.unixDay = static_cast<std::int64_t>(NumberOr(d.value("time"), 0));
    day.dateText = DateOfUnix(day.unixDay);
    day.summary = Text(d.value("summary"));
    day.icon = DarkSkyIcon(d.value("icon").toString().toStdString());
    ++s.dayCount;
  }
  if (s.dayCount == 0) return Fail("the forecast has no days");
  Units u;
  const QString units = root.value("flags").toObject().value("units").toString("us");
  if (units == "us") {
    u.fahrenheit = true;
    u.windToKmh = kMphToKmh;
  } else if (units == "si") {
    u.windToKmh = kMsToKmh;
  } else if (units == "uk2") {
    u.windToKmh = kMphToKmh;
  }
  Finish(s, u);
  s.provider = "Powered by Dark Sky";
  r.ok = true;
  return r;
}

ForecastRead ReadYahoo(const QJsonObject& root, bool fahrenheit) {
  const QJsonObject now = root.value("current_observation").toObject();
  const QJsonObject condition = now.value("condition").toObject();
  const QJsonArray forecasts = root.value("forecasts").toArray();
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(condition.value("temperature"), s.temperatureC)) return Fail("the forecast has no current temperature");
  s.summary = Text(condition.value("text"));
  s.icon = YahooIcon(static_cast<int>(NumberOr(condition.value("code"), 3200)));
  const QJsonObject wind = now.value("wind").toObject();
  const QJsonObject air = now.value("atmosphere").toObject();
  s.windKmh = NumberOr(wind.value("speed"), 0);
  s.windBearingDeg = NumberOr(wind.value("direction"), 0);
  s.humidityPercent = NumberOr(air.value("humidity"), 0);
  s.pressureHpa = NumberOr(air.value("pressure"), 0);
  for (const QJsonValue& v : forecasts) {
    if (s.dayCount == WeatherSlot::kDays) break;
    const QJsonObject d = v.toObject();
    WeatherDay& day = s.days[s.dayCount];
    if (!Number(d.value("high"), day.highC) || !Number(d.value("low"), day.lowC)) continue;
    day.unixDay = static_cast<std::int64_t>(NumberOr(d.value("date"), 0));
    day.dateText = DateOfUnix(day.unixDay);
    day.summary = Text(d.value("text"));
    day.icon = YahooIcon(static_cast<int>(NumberOr(d.value("code"), 3200)));
    ++s.dayCount;
  }
  if (s.dayCount == 0) return Fail("the forecast has no days");
  Units u;
  if (fahrenheit) {
    u.fahrenheit = true;
    u.windToKmh = kMphToKmh;
    u.pressureToHpa = kInHgToHpa;
  }
  Finish(s, u);
  s.provider = "Powered by Yahoo";
  r.ok = true;
  return r;
}

ForecastRead ReadOpenMeteo(const QJsonObject& root) {
  const QJsonObject now = root.value("current").toObject();
  const QJsonObject nowUnits = root.value("current_units").toObject();
  const QJsonObject daily = root.value("daily").toObject();
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(now.value("temperature_2m"), s.temperatureC)) return Fail("the forecast has no current temperature");
  const bool isDay = NumberOr(now.value("is_day"), 1) != 0;
  const int code = static_cast<int>(NumberOr(now.value("weather_code"), -1));
  s.summary = WmoSummary(code);
  s.icon = WmoIcon(code, isDay);
  s.windKmh = NumberOr(now.value("wind_speed_10m"), 0);
  s.windBearingDeg = NumberOr(now.value("wind_direction_10m"), 0);
  s.humidityPercent = NumberOr(now.value("relative_humidity_2m"), 0);
  s.pressureHpa = NumberOr(now.value("pressure_msl"), 0);
  const QJsonArray times = daily.value("time").toArray();
  const QJsonArray codes = daily.value("weather_code").toArray();
  const QJsonArray highs = daily.value("temperature_2m_max").toArray();
  const QJsonArray lows = daily.value("temperature_2m_min").toArray();
  for (qsizetype i = 0; i < times.size() && s.dayCount < WeatherSlot::kDays; ++i) {
    WeatherDay& day = s.days[s.dayCount];
    if (!Number(highs.at(i), day.highC) || !Number(lows.at(i), day.lowC)) continue;
    const QDate date = QDate::fromString(times.at(i).toString(), Qt::ISODate);
    if (!date.isValid()) continue;
    day.dateText = date.toString(Qt::ISODate).toStdString();
    day.unixDay = date.startOfDay(Qt::UTC).toSecsSinceEpoch();
    const int dayCode = static_cast<int>(NumberOr(codes.at(i), -1));
    day.summary = WmoSummary(dayCode);
    day.icon = WmoIcon(dayCode, true);
    ++s.dayCount;
  }
  if (s.dayCount == 0) return Fail("the forecast has no days");
  Units u;
  u.fahrenheit = nowUnits.value("temperature_2m").toString().contains('F');
  const QString wind = nowUnits.value("wind_speed_10m").toString("km/h");
  if (wind == "mp/h" || wind == "mph") u.windToKmh = kMphToKmh;
  else if (wind == "m/s") u.windToKmh = kMsToKmh;
  else if (wind == "kn") u.windToKmh = kKnotToKmh;
  Finish(s, u);
  s.provider = "Weather data by Open-Meteo.com";
  r.ok = true;
  return r;
}

}  // namespace

ForecastRead ReadForecast(std::string_view document, ForecastFormat format, bool yahooFahrenheit) {
  if (document.size() <= kMinForecastBytes)
    return Fail("the answer was too short (" + std::to_string(document.size()) + " bytes)");
  QJsonParseError error{};
  const QJsonDocument json = QJsonDocument::fromJson(
      QByteArray::fromRawData(document.data(), static_cast<qsizetype>(document.size())), &error);
  if (error.error != QJsonParseError::NoError || !json.isObject())
    return Fail("the answer is not a forecast document");
  const QJsonObject root = json.object();
  switch (format) {
    case ForecastFormat::kDarkSky: return ReadDarkSky(root);
    case ForecastFormat::kYahoo: return ReadYahoo(root, yahooFahrenheit);
    case ForecastFormat::kOpenMeteo: return ReadOpenMeteo(root);
  }
  return Fail("unknown forecast format");
}

ForecastFormat FirstServiceFormat(std::string_view urlTemplate) {
  // The host part only: a path or query naming the service proves nothing.
  std::string_view rest = urlTemplate;
  if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  rest = rest.substr(0, rest.find(':'));
  constexpr std::string_view kOpenMeteo = "open-meteo.com";
  const bool match = rest == kOpenMeteo ||
                     (rest.size() > kOpenMeteo.size() && rest.ends_with(kOpenMeteo) &&
                      rest[rest.size() - kOpenMeteo.size() - 1] == '.');
  return match ? ForecastFormat::kOpenMeteo : ForecastFormat::kDarkSky;
}

WeatherIcon DarkSkyIcon(std::string_view icon) {
  using I = WeatherIcon;
  static constexpr std::pair<std::string_view, I> kTable[] = {
      {"clear-day", I::kSunny},       {"clear-night", I::kClearNight},
      {"rain", I::kRain},             {"snow", I::kSnow},
      {"sleet", I::kSnowShowers},     {"wind", I::kWindy},
      {"fog", I::kMisty},             {"cloudy", I::kCloudy},
      {"partly-cloudy-day", I::kSunnyCloudy}, {"partly-cloudy-night", I::kCloudyNight},
      {"thunderstorm", I::kThunderstorms},    {"hail", I::kSnowShowers},
      {"tornado", I::kThunderstorms},
  };
  for (const auto& [name, picture] : kTable)
    if (name == icon) return picture;
  return I::kNone;
}

WeatherIcon YahooIcon(int code) {
  using I = WeatherIcon;
  // Yahoo condition codes 0..47; 3200 is "not available".
  static constexpr I kTable[48] = {
      I::kThunderstorms, I::kThunderstorms, I::kThunderstorms, I::kThunderstorms,  // 0-3 tornado, storms
      I::kThunderstorms, I::kSnowShowers,   I::kSnowShowers,   I::kSnowShowers,    // 4-7
      I::kLightRain,     I::kLightRain,     I::kRain,          I::kRain,           // 8-11 drizzle, showers
      I::kRain,          I::kSnowShowers,   I::kSnowShowers,   I::kSnow,           // 12-15
      I::kSnow,          I::kSnowShowers,   I::kSnowShowers,   I::kHazy,           // 16-19 snow, hail, dust
      I::kMisty,         I::kHazy,          I::kHazy,          I::kWindy,          // 20-23 fog, haze, smoke
      I::kWindy,         I::kCloudy,        I::kCloudy,        I::kCloudyNight,    // 24-27
      I::kCloudy,        I::kCloudyNight,   I::kSunnyCloudy,   I::kClearNight,     // 28-31
      I::kSunny,         I::kClearNight,    I::kSunny,         I::kHeavyRain,      // 32-35
      I::kSunny,         I::kThunderClear,  I::kThunderClear,  I::kThunderClear,   // 36-39
      I::kRainClear,     I::kSnow,          I::kSnowShowers,   I::kSnow,           // 40-43
      I::kSunnyCloudy,   I::kThunderstorms, I::kSnowShowers,   I::kThunderClear,   // 44-47
  };
  return code >= 0 && code < 48 ? kTable[code] : I::kNone;
}

WeatherIcon WmoIcon(int code, bool day) {
  using I = WeatherIcon;
  switch (code) {
    case 0: return day ? I::kSunny : I::kClearNight;
    case 1:
    case 2: return day ? I::kSunnyCloudy : I::kCloudyNight;
    case 3: return I::kCloudy;
    case 45:
    case 48: return I::kMisty;
    case 51: case 53: case 56: case 61: return I::kLightRain;
    case 55: case 57: case 63: case 66: case 67: case 81: return I::kRain;
    case 65: case 82: return I::kHeavyRain;
    case 71: case 85: case 86: return I::kSnowShowers;
    case 73: case 75: case 77: return I::kSnow;
    case 80: return I::kRainClear;
    case 95: case 96: case 99: return I::kThunderstorms;
    default: return I::kNone;
  }
}

std::string WmoSummary(int code) {
  switch (code) {
    case 0: return "Clear sky";
    case 1: return "Mainly clear";
    case 2: return "Partly cloudy";
    case 3: return "Overcast";
    case 45: return "Fog";
    case 48: return "Rime fog";
    case 51: return "Light drizzle";
    case 53: return "Drizzle";
    case 55: return "Dense drizzle";
    case 56: case 57: return "Freezing drizzle";
    case 61: return "Light rain";
    case 63: return "Rain";
    case 65: return "Heavy rain";
    case 66: case 67: return "Freezing rain";
    case 71: return "Light snow";
    case 73: return "Snow";
    case 75: return "Heavy snow";
    case 77: return "Snow grains";
    case 80: return "Light showers";
    case 81: return "Showers";
    case 82: return "Violent showers";
    case 85: case 86: return "Snow showers";
    case 95: return "Thunderstorm";
    case 96: case 99: return "Thunderstorm with hail";
    default: return "";
  }
}

std::string WeatherIconFile(WeatherIcon icon) {
  static constexpr const char* kNames[17] = {
      "",           "CLEAR NIGHT", "CLOUDY NIGHT", "CLOUDY",        "LIGHT RAIN", "RAIN",
      "HEAVY RAIN", "THUNDERSTORMS", "SNOW SHOWERS", "SNOW",        "WINDY",      "THUNDER CLEAR",
      "RAIN CLEAR", "SUNNY CLOUDY", "MISTY",        "HAZY",          "SUNNY"};
  const int i = static_cast<int>(icon);
  if (i < 1 || i > 16) return {};
  char number[4];
  std::snprintf(number, sizeof number, "%02d", i);
  return std::string(number) + " - " + kNames[i] + ".BMP";
}

}  // namespace orbisal::feeds
