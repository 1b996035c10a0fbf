#include "feeds/ForecastReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>
#include <cstdint>
#include <utility>

namespace orbisal::feeds {
namespace {

constexpr double kMphToKmh = 1.609344;
constexpr double kMsToKmh = 3.6;
constexpr double kKnotToKmh = 1.852;
constexpr double kInHgToHpa = 33.8638866667;

double FahrenheitToCelsius(double f) { return (f - 32.0) * 5.0 / 9.0; }

// Seconds since 1970 of 2000-01-01 and 2100-01-01 UTC: the times a forecast
// may name.
constexpr double kFirstTime = 946684800;
constexpr double kEndTime = 4102444800;
constexpr std::int64_t kDaySeconds = 86400;
// How far after the forecast's own time its last day may lie.
constexpr std::int64_t kSpanDays = 16;

// Why a document is refused: the first problem found.
struct Refusal {
  std::string why;
  bool Any() const { return !why.empty(); }
  void Say(std::string text) {
    if (why.empty()) why = std::move(text);
  }
};

// A number of the document. JSON numbers sometimes come as strings ("48")
// in the Yahoo answers. Absent (null, missing): false, and nothing said.
// Present but not a finite number: false, and the refusal says so.
bool Number(const QJsonValue& v, double& out, Refusal& refusal, const char* what) {
  if (v.isUndefined() || v.isNull()) return false;
  bool ok = false;
  if (v.isDouble()) {
    out = v.toDouble();
    ok = std::isfinite(out);
  } else if (v.isString()) {
    out = v.toString().trimmed().toDouble(&ok);  // QString reads "." whatever the locale
    ok = ok && std::isfinite(out);
  }
  if (!ok) refusal.Say(std::string("the forecast's ") + what + " is not a number");
  return ok;
}

// A number that must lie in [low, high]; absent gives `absent`.
double InRange(const QJsonValue& v, double low, double high, double absent, Refusal& refusal, const char* what) {
  double d = 0;
  if (!Number(v, d, refusal, what)) return absent;
  if (d < low || d > high) {
    refusal.Say(std::string("the forecast's ") + what + " is out of range");
    return absent;
  }
  return d;
}

// A whole number in [low, high], compared as a double before it is
// converted, so that no value reaches an integer it does not fit.
bool Whole(const QJsonValue& v, double low, double high, std::int64_t& out, Refusal& refusal, const char* what) {
  double d = 0;
  if (!Number(v, d, refusal, what)) return false;
  if (!(d >= low && d <= high) || std::trunc(d) != d) {
    refusal.Say(std::string("the forecast's ") + what + " is out of range");
    return false;
  }
  out = static_cast<std::int64_t>(d);
  return true;
}

std::string Text(const QJsonValue& v) { return v.toString().simplified().left(200).toStdString(); }

std::string DateOfUnix(std::int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date().toString(Qt::ISODate).toStdString();
}

ForecastRead Fail(std::string why) {
  ForecastRead r;
  r.error = std::move(why);
  return r;
}

// The day times of one forecast: each after the one before, none before
// the day of the forecast's own time nor more than kSpanDays after it.
class DaySpan {
 public:
  explicit DaySpan(std::int64_t anchor) : anchor_(anchor) {}
  bool Take(std::int64_t day, Refusal& refusal) {
    if (anchor_ == 0) anchor_ = day;
    const bool inSpan = day > anchor_ - kDaySeconds && day <= anchor_ + kSpanDays * kDaySeconds;
    if (!inSpan || (last_ != 0 && day <= last_)) {
      refusal.Say("the forecast's days are not within its span");
      return false;
    }
    last_ = day;
    return true;
  }

 private:
  std::int64_t anchor_ = 0;
  std::int64_t last_ = 0;
};

struct Units {
  bool fahrenheit = false;
  double windToKmh = 1.0;
  double pressureToHpa = 1.0;
};

// Converts the slot to metric and checks every number against its range.
ForecastRead Finish(ForecastRead r, const Units& u, Refusal& refusal) {
  WeatherSlot& s = r.slot;
  auto temperature = [&](double& t) {
    if (u.fahrenheit) t = FahrenheitToCelsius(t);
    if (!(t >= -100 && t <= 70)) refusal.Say("the forecast holds a temperature out of range");
  };
  temperature(s.temperatureC);
  for (int i = 0; i < s.dayCount; ++i) {
    temperature(s.days[i].highC);
    temperature(s.days[i].lowC);
  }
  s.windKmh *= u.windToKmh;
  s.pressureHpa *= u.pressureToHpa;
  if (!(s.windKmh >= 0 && s.windKmh <= 500)) refusal.Say("the forecast's wind speed is out of range");
  if (!(s.pressureHpa == 0 || (s.pressureHpa >= 500 && s.pressureHpa <= 1100)))
    refusal.Say("the forecast's pressure is out of range");
  if (refusal.Any()) return Fail(refusal.why);
  s.loaded = true;
  r.ok = true;
  return r;
}

// The Yahoo codes 0 to 47, and 3200 for "not available".
bool YahooCode(const QJsonValue& v, int& code, Refusal& refusal, const char* what) {
  std::int64_t c = 3200;
  if (v.isUndefined() || v.isNull()) {
    code = 3200;
    return true;
  }
  if (!Whole(v, 0, 3200, c, refusal, what)) return false;
  if (c > 47 && c != 3200) {
    refusal.Say(std::string("the forecast's ") + what + " is out of range");
    return false;
  }
  code = static_cast<int>(c);
  return true;
}

// A WMO code of the Open-Meteo table; absent: -1 (no condition).
bool WmoCode(const QJsonValue& v, int& code, Refusal& refusal, const char* what) {
  code = -1;
  if (v.isUndefined() || v.isNull()) return true;
  std::int64_t c = 0;
  if (!Whole(v, 0, 99, c, refusal, what)) return false;
  if (WmoSummary(static_cast<int>(c)).empty()) {
    refusal.Say(std::string("the forecast's ") + what + " is out of range");
    return false;
  }
  code = static_cast<int>(c);
  return true;
}

ForecastRead ReadDarkSky(const QJsonObject& root) {
  const QJsonObject now = root.value("currently").toObject();
  const QJsonArray data = root.value("daily").toObject().value("data").toArray();
  Refusal refusal;
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(now.value("temperature"), s.temperatureC, refusal, "temperature"))
    return Fail(refusal.Any() ? refusal.why : "the forecast has no current temperature");
  if (data.isEmpty()) return Fail("the forecast has no days");
  s.summary = Text(now.value("summary"));
  s.icon = DarkSkyIcon(now.value("icon").toString().toStdString());
  s.windKmh = InRange(now.value("windSpeed"), 0, 500, 0, refusal, "wind speed");
  s.windBearingDeg = InRange(now.value("windBearing"), 0, 360, 0, refusal, "wind direction");
  s.humidityPercent = InRange(now.value("humidity"), 0, 1, 0, refusal, "humidity") * 100.0;
  s.pressureHpa = InRange(now.value("pressure"), 0, 1100, 0, refusal, "pressure");
  std::int64_t anchor = 0;
  if (!now.value("time").isUndefined()) Whole(now.value("time"), kFirstTime, kEndTime, anchor, refusal, "time");
  DaySpan span(anchor);
  for (const QJsonValue& v : data) {
    if (s.dayCount == WeatherSlot::kDays || refusal.Any()) break;
    const QJsonObject d = v.toObject();
    WeatherDay& day = s.days[s.dayCount];
    double hi = 0, lo = 0;
    if (!Number(d.value("temperatureHigh"), hi, refusal, "high") &&
        !Number(d.value("temperatureMax"), hi, refusal, "high"))
      continue;
    if (!Number(d.value("temperatureLow"), lo, refusal, "low") && !Number(d.value("temperatureMin"), lo, refusal, "low"))
      continue;
    if (!Whole(d.value("time"), kFirstTime, kEndTime, day.unixDay, refusal, "day time") ||
        !span.Take(day.unixDay, refusal))
      break;
    day.highC = hi;
    day.lowC = lo;
    day.dateText = DateOfUnix(day.unixDay);
    day.summary = Text(d.value("summary"));
    day.icon = DarkSkyIcon(d.value("icon").toString().toStdString());
    ++s.dayCount;
  }
  if (refusal.Any()) return Fail(refusal.why);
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
  s.provider = "Powered by Dark Sky";
  return Finish(std::move(r), u, refusal);
}

ForecastRead ReadYahoo(const QJsonObject& root, bool fahrenheit) {
  const QJsonObject now = root.value("current_observation").toObject();
  const QJsonObject condition = now.value("condition").toObject();
  const QJsonArray forecasts = root.value("forecasts").toArray();
  Refusal refusal;
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(condition.value("temperature"), s.temperatureC, refusal, "temperature"))
    return Fail(refusal.Any() ? refusal.why : "the forecast has no current temperature");
  s.summary = Text(condition.value("text"));
  int code = 3200;
  if (YahooCode(condition.value("code"), code, refusal, "condition code")) s.icon = YahooIcon(code);
  const QJsonObject wind = now.value("wind").toObject();
  const QJsonObject air = now.value("atmosphere").toObject();
  s.windKmh = InRange(wind.value("speed"), 0, 500, 0, refusal, "wind speed");
  s.windBearingDeg = InRange(wind.value("direction"), 0, 360, 0, refusal, "wind direction");
  s.humidityPercent = InRange(air.value("humidity"), 0, 100, 0, refusal, "humidity");
  s.pressureHpa = InRange(air.value("pressure"), 0, 1100, 0, refusal, "pressure");
  std::int64_t anchor = 0;
  if (!now.value("pubDate").isUndefined())
    Whole(now.value("pubDate"), kFirstTime, kEndTime, anchor, refusal, "time");
  DaySpan span(anchor);
  for (const QJsonValue& v : forecasts) {
    if (s.dayCount == WeatherSlot::kDays || refusal.Any()) break;
    const QJsonObject d = v.toObject();
    WeatherDay& day = s.days[s.dayCount];
    if (!Number(d.value("high"), day.highC, refusal, "high") || !Number(d.value("low"), day.lowC, refusal, "low"))
      continue;
    if (!Whole(d.value("date"), kFirstTime, kEndTime, day.unixDay, refusal, "day time") ||
        !span.Take(day.unixDay, refusal))
      break;
    day.dateText = DateOfUnix(day.unixDay);
    day.summary = Text(d.value("text"));
    int dayCode = 3200;
    if (!YahooCode(d.value("code"), dayCode, refusal, "day's condition code")) break;
    day.icon = YahooIcon(dayCode);
    ++s.dayCount;
  }
  if (refusal.Any()) return Fail(refusal.why);
  if (s.dayCount == 0) return Fail("the forecast has no days");
  Units u;
  if (fahrenheit) {
    u.fahrenheit = true;
    u.windToKmh = kMphToKmh;
    u.pressureToHpa = kInHgToHpa;
  }
  s.provider = "Powered by Yahoo";
  return Finish(std::move(r), u, refusal);
}

// Open-Meteo's own account of a request it refused.
std::string OpenMeteoError(const QJsonObject& root) {
  if (!root.value("error").toBool()) return {};
  const std::string reason = Text(root.value("reason"));
  return "the weather service refused the request" + (reason.empty() ? std::string() : ": " + reason);
}

ForecastRead ReadOpenMeteo(const QJsonObject& root) {
  if (std::string error = OpenMeteoError(root); !error.empty()) return Fail(error);
  const QJsonObject now = root.value("current").toObject();
  const QJsonObject nowUnits = root.value("current_units").toObject();
  const QJsonObject daily = root.value("daily").toObject();
  Refusal refusal;
  ForecastRead r;
  WeatherSlot& s = r.slot;
  if (!Number(now.value("temperature_2m"), s.temperatureC, refusal, "temperature"))
    return Fail(refusal.Any() ? refusal.why : "the forecast has no current temperature");
  std::int64_t isDay = 1;
  if (!now.value("is_day").isUndefined()) Whole(now.value("is_day"), 0, 1, isDay, refusal, "day flag");
  int code = -1;
  WmoCode(now.value("weather_code"), code, refusal, "weather code");
  s.summary = WmoSummary(code);
  s.icon = WmoIcon(code, isDay != 0);
  s.windKmh = InRange(now.value("wind_speed_10m"), 0, 500, 0, refusal, "wind speed");
  s.windBearingDeg = InRange(now.value("wind_direction_10m"), 0, 360, 0, refusal, "wind direction");
  s.humidityPercent = InRange(now.value("relative_humidity_2m"), 0, 100, 0, refusal, "humidity");
  s.pressureHpa = InRange(now.value("pressure_msl"), 0, 1100, 0, refusal, "pressure");
  // The forecast's own time ("2026-12-29T10:00", the place's local time).
  std::int64_t anchor = 0;
  if (const QJsonValue time = now.value("time"); !time.isUndefined()) {
    const QDateTime at = QDateTime::fromString(time.toString(), Qt::ISODate);
    if (!at.isValid() || at.date().year() < 2000 || at.date().year() > 2099)
      refusal.Say("the forecast's time is out of range");
    else
      anchor = QDateTime(at.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
  }
  DaySpan span(anchor);
  const QJsonArray times = daily.value("time").toArray();
  const QJsonArray codes = daily.value("weather_code").toArray();
  const QJsonArray highs = daily.value("temperature_2m_max").toArray();
  const QJsonArray lows = daily.value("temperature_2m_min").toArray();
  for (qsizetype i = 0; i < times.size() && s.dayCount < WeatherSlot::kDays && !refusal.Any(); ++i) {
    WeatherDay& day = s.days[s.dayCount];
    if (!Number(highs.at(i), day.highC, refusal, "high") || !Number(lows.at(i), day.lowC, refusal, "low")) continue;
    const QDate date = QDate::fromString(times.at(i).toString(), Qt::ISODate);
    if (!date.isValid() || date.year() < 2000 || date.year() > 2099) {
      refusal.Say("the forecast's days are not within its span");
      break;
    }
    day.unixDay = date.startOfDay(Qt::UTC).toSecsSinceEpoch();
    if (!span.Take(day.unixDay, refusal)) break;
    day.dateText = date.toString(Qt::ISODate).toStdString();
    int dayCode = -1;
    if (!WmoCode(codes.at(i), dayCode, refusal, "day's weather code")) break;
    day.summary = WmoSummary(dayCode);
    day.icon = WmoIcon(dayCode, true);
    ++s.dayCount;
  }
  if (refusal.Any()) return Fail(refusal.why);
  if (s.dayCount == 0) return Fail("the forecast has no days");
  Units u;
  u.fahrenheit = nowUnits.value("temperature_2m").toString().contains('F');
  const QString wind = nowUnits.value("wind_speed_10m").toString("km/h");
  if (wind == "mp/h" || wind == "mph") u.windToKmh = kMphToKmh;
  else if (wind == "m/s") u.windToKmh = kMsToKmh;
  else if (wind == "kn") u.windToKmh = kKnotToKmh;
  s.provider = "Weather data by Open-Meteo.com";
  return Finish(std::move(r), u, refusal);
}

QJsonDocument ParseJson(std::string_view document, QJsonParseError& error) {
  return QJsonDocument::fromJson(QByteArray::fromRawData(document.data(), static_cast<qsizetype>(document.size())),
                                 &error);
}

}  // namespace

ForecastRead ReadForecast(std::string_view document, ForecastFormat format, bool yahooFahrenheit) {
  if (format == ForecastFormat::kOpenMeteo) {
    ForecastsRead read = ReadOpenMeteoForecasts(document, 1);
    if (!read.ok) return Fail(std::move(read.error));
    ForecastRead r;
    r.ok = true;
    r.slot = std::move(read.weather.front());
    return r;
  }
  if (document.size() <= kMinForecastBytes)
    return Fail("the answer was too short (" + std::to_string(document.size()) + " bytes)");
  QJsonParseError error{};
  const QJsonDocument json = ParseJson(document, error);
  if (error.error != QJsonParseError::NoError || !json.isObject())
    return Fail("the answer is not a forecast document");
  if (format == ForecastFormat::kYahoo) return ReadYahoo(json.object(), yahooFahrenheit);
  return ReadDarkSky(json.object());
}

ForecastsRead ReadOpenMeteoForecasts(std::string_view document, std::size_t places) {
  ForecastsRead out;
  auto fail = [&out](std::string why, std::size_t place = 0) {
    out.error = std::move(why);
    out.failedPlace = place;
    out.weather.clear();
    return out;
  };
  if (places == 0) return fail("no places were asked for");
  QJsonParseError error{};
  const QJsonDocument json = ParseJson(document, error);
  if (error.error != QJsonParseError::NoError) return fail("the answer is not a forecast document");
  // One place: an object; several: a list of them in the order asked. A
  // refused request is an object in either case.
  QJsonArray forecasts;
  if (json.isObject()) {
    if (std::string refused = OpenMeteoError(json.object()); !refused.empty()) return fail(refused);
    forecasts.append(json.object());
  } else {
    forecasts = json.array();
  }
  if (static_cast<std::size_t>(forecasts.size()) != places)
    return fail("the answer holds " + std::to_string(forecasts.size()) + " forecasts for " + std::to_string(places) +
                " places");
  for (const QJsonValue& v : forecasts) {
    const std::size_t place = out.weather.size() + 1;
    if (!v.isObject()) return fail("the answer is not a forecast document", place);
    ForecastRead read = ReadOpenMeteo(v.toObject());
    if (!read.ok) return fail(places > 1 ? "place " + std::to_string(place) + ": " + read.error : read.error, place);
    out.weather.push_back(std::move(read.slot));
  }
  out.ok = true;
  return out;
}

std::string ServiceRefusal(std::string_view errorBody, ForecastFormat format) {
  if (format != ForecastFormat::kOpenMeteo) return {};
  QJsonParseError error{};
  const QJsonDocument json = ParseJson(errorBody, error);
  return error.error == QJsonParseError::NoError && json.isObject() ? OpenMeteoError(json.object()) : std::string();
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
  const char number[] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10), '\0'};
  return std::string(number) + " - " + kNames[i] + ".BMP";
}

}  // namespace orbisal::feeds
