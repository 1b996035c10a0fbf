#include "planets/EclipseList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "astronomy/formulas/Eclipses.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "platform/AtomicFileWriter.h"

namespace orbisal::planets {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kEarthRadiusKm = 6378.14;
// The sun counts as above the horizon while its upper limb is, with refraction.
constexpr double kSunVisibleAltitude = -0.8333;

// The observer's geocentric coordinates on the Earth's spheroid at sea level.
void ObserverGeocentric(double latitude, double& rhoSin, double& rhoCos) {
  const double u = std::atan(0.99664719 * std::tan(latitude * kRad));
  rhoSin = 0.99664719 * std::sin(u);
  rhoCos = std::cos(u);
}

// A geocentric place turned topocentric (parallax in right ascension and
// declination); distance in km.
void Topocentric(const SkyPlace& place, double lst, double distanceKm, double& ra, double& dec) {
  double rhoSin = 0, rhoCos = 0;
  ObserverGeocentric(place.latitude, rhoSin, rhoCos);
  const double sinPi = kEarthRadiusKm / distanceKm;
  const double H = (lst - ra) * kRad, d = dec * kRad;
  const double dAlpha = std::atan2(-rhoCos * sinPi * std::sin(H), std::cos(d) - rhoCos * sinPi * std::cos(H));
  dec = std::atan2((std::sin(d) - rhoSin * sinPi) * std::cos(dAlpha), std::cos(d) - rhoCos * sinPi * std::cos(H)) /
        kRad;
  ra += dAlpha / kRad;
}

// The area of the sun's disc (radius s) the moon's (radius m) covers at the
// centre distance d, as a fraction.
double CoveredFraction(double s, double m, double d) {
  if (d >= s + m) return 0;
  if (d <= std::fabs(m - s)) return m >= s ? 1.0 : (m * m) / (s * s);
  const double a = std::acos((d * d + s * s - m * m) / (2 * d * s));
  const double b = std::acos((d * d + m * m - s * s) / (2 * d * m));
  const double lens = s * s * (a - std::sin(2 * a) / 2) + m * m * (b - std::sin(2 * b) / 2);
  return lens / (kPi * s * s);
}

double Separation(double ra1, double dec1, double ra2, double dec2) {
  const double c = std::sin(dec1 * kRad) * std::sin(dec2 * kRad) +
                   std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * std::cos((ra1 - ra2) * kRad);
  return std::acos(std::clamp(c, -1.0, 1.0)) / kRad;
}

// Quadratic through three values at -1, 0 and 1, read at x.
double Quadratic(const double v[3], double x) {
  return v[1] + x * (v[2] - v[0]) / 2 + x * x * (v[2] + v[0] - 2 * v[1]) / 2;
}

double Unwrap(double base, double a) {
  double d = std::fmod(a - base, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return base + d;
}

double DeltaTDays(double td) { return UniversalToTerrestrial(td) - td; }

}  // namespace

bool MoonAboveHorizon(const SkyPlace& home, double ut) {
  const double td = ut + DeltaTDays(ut);
  const TBodyPosition moon = MoonCoordinates(td);
  double ra = static_cast<double>(moon.RightAscension), dec = static_cast<double>(moon.Declination);
  const double lst = LocalSiderealTime(home, ut);
  Topocentric(home, lst, static_cast<double>(moon.Distance), ra, dec);
  // The centre with standard refraction, as the planets rise.
  return HorizontalAt(home.latitude, lst, ra, dec).altitude > kPlanetRiseAltitude;
}

double SolarEclipseCoverage(const SkyPlace& home, double tdGreatest) {
  // Sun and moon from three evaluations over the eclipse's seven hours; the
  // scan then reads them by interpolation, every three minutes.
  constexpr double kHalfSpan = 3.5 / 24;
  double sunRa[3], sunDec[3], moonRa[3], moonDec[3], moonKm[3], sunAu[3];
  for (int i = 0; i < 3; ++i) {
    const double td = tdGreatest + (i - 1) * kHalfSpan;
    const ApparentPlace s = SunPlaceTT(td, SeriesSum::Truncated);
    const TBodyPosition m = MoonCoordinates(td);
    sunRa[i] = s.rightAscension;
    sunDec[i] = s.declination;
    sunAu[i] = s.distance;
    moonRa[i] = static_cast<double>(m.RightAscension);
    moonDec[i] = static_cast<double>(m.Declination);
    moonKm[i] = static_cast<double>(m.Distance);
  }
  for (int i = 0; i < 3; ++i) {
    sunRa[i] = Unwrap(sunRa[1], sunRa[i]);
    moonRa[i] = Unwrap(sunRa[1], moonRa[i]);
  }
  const double dT = DeltaTDays(tdGreatest);
  // Sidereal time runs on at its mean rate over the few hours.
  const double lst0 = LocalSiderealTime(home, tdGreatest - dT);
  double best = 0;
  constexpr int kSteps = 140;
  for (int k = 0; k <= kSteps; ++k) {
    const double x = -1.0 + 2.0 * k / kSteps;
    const double lst = lst0 + 360.98564736629 * x * kHalfSpan;
    const double sRa = Quadratic(sunRa, x), sDec = Quadratic(sunDec, x);
    if (HorizontalAt(home.latitude, lst, sRa, sDec).altitude <= kSunVisibleAltitude) continue;
    double mRa = Quadratic(moonRa, x), mDec = Quadratic(moonDec, x);
    const double km = Quadratic(moonKm, x);
    Topocentric(home, lst, km, mRa, mDec);
    const double sunRadius = 959.63 / 3600 / Quadratic(sunAu, x);
    // The moon's radius seen from the observer (nearer than the centre by about the altitude's sine).
    const double moonAlt = HorizontalAt(home.latitude, lst, mRa, mDec).altitude;
    const double moonRadius = 358473400.0 / km / 3600 * (1 + std::sin(moonAlt * kRad) * kEarthRadiusKm / km);
    best = std::max(best, CoveredFraction(sunRadius, moonRadius, Separation(sRa, sDec, mRa, mDec)));
  }
  return best * 100;
}

namespace {

const char* KindText(bool solar, EclipseKind kind) {
  switch (kind) {
    case kPartialEclipse: return "Partial: ";
    case kNonCentralEclipse: return solar ? "Non-Central: " : "";
    case kAnnularEclipse: return solar ? "Annular: " : "";
    case kAnnularTotalEclipse: return solar ? "Circular: " : "";
    case kTotalEclipse: return "Total: ";
    case kPenumbralEclipse: return solar ? "Half Shadow: " : "Penumbral: ";
    default: return "";
  }
}

std::string DaysText(DateTime today, DateTime local) {
  const int days = DayNumberOf(DateOf(local)) - DayNumberOf(DateOf(today));
  if (days == 0) return " (Today)";
  return " " + std::to_string(days) + (days == 1 ? " day" : " days");
}

}  // namespace

EclipseSightings ListEclipses(int startYear, int kind, const SkyPlace& home) {
  EclipseSightings list;
  const bool solar = kind == kSolarEclipses || kind == kTotalSolarEclipses;
  const bool totalOnly = kind == kTotalSolarEclipses || kind == kTotalLunarEclipses;
  if (kind == kTotalSolarEclipses && startYear > 1943) startYear = 1943;
  const int endYear = startYear > 1917 ? 2167 : startYear + 250;
  const int firstYear = std::clamp(startYear, 1, 9998);
  const DateTime end = EncodeDate(std::clamp(endYear, firstYear + 1, 9999), 1, 1);

  int count = 0;
  double when = EncodeDate(firstYear, 1, 1);
  while (kind >= kSolarEclipses && kind <= kTotalLunarEclipses && count < kEclipseListSize) {
    EclipseCircumstances c;
    double instant = when;
    const EclipseKind found = NextEclipse(instant, solar, c);
    when = instant + 1;
    if (instant >= end) break;
    if (found == kNoEclipse || (totalOnly && found != kTotalEclipse)) continue;
    const char* type = KindText(solar, found);
    if (!*type) continue;

    const double ut = instant - DeltaTDays(instant);
    const DateTime local = UniversalToLocal(home, ut);
    std::string visibility;
    if (solar) {
      const double percent = SolarEclipseCoverage(home, instant);
      visibility = percent > 0 ? " (Visible - " + std::to_string(std::max(1, static_cast<int>(std::lround(percent)))) + "%), "
                               : std::string(" (Not Visible), ");
    } else {
      visibility = MoonAboveHorizon(home, ut) ? " (Visible), " : " (Not Visible), ";
    }
    list.dates[static_cast<std::size_t>(count)] = local;
    list.sights[static_cast<std::size_t>(count)] = type + visibility;
    ++count;
  }
  list.count = count;
  return list;
}

int CountDays(const EclipseSightings& sightings, DateTime today, EclipseDates& dates, EclipseTexts& texts) {
  const int count = std::clamp(sightings.count, 0, kEclipseListSize);
  for (int i = 0; i < kEclipseListSize; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (i < count) {
      dates[n] = sightings.dates[n];
      texts[n] = sightings.sights[n] + DaysText(today, sightings.dates[n]);
    } else {
      dates[n] = 0;
      texts[n].clear();
    }
  }
  return count;
}

int PrintAllSolarEclipses(int startYear, int kind, const SkyPlace& home, DateTime today, EclipseDates& dates,
                          EclipseTexts& texts) {
  return CountDays(ListEclipses(startYear, kind, home), today, dates, texts);
}

namespace {

constexpr std::string_view kCacheTitle = "Orbisal eclipse list 1";

void AppendNumber(std::string& out, double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

// The inputs a list depends on, as the cache file's second line.
std::string CacheInputs(int startYear, int kind, const SkyPlace& home) {
  std::string line = "kind " + std::to_string(kind) + " year " + std::to_string(startYear) + " home";
  for (const double v : {home.latitude, home.eastLongitude, home.zoneHours, home.daylightStartHour,
                         home.daylightEndHour}) {
    line += ' ';
    AppendNumber(line, v);
  }
  for (const int v : {home.daylightStartDay, home.daylightEndDay, home.daylightRule}) line += ' ' + std::to_string(v);
  return line;
}

}  // namespace

std::string EclipseCacheText(int startYear, int kind, const SkyPlace& home, const EclipseSightings& sightings) {
  std::string text(kCacheTitle);
  text += '\n' + CacheInputs(startYear, kind, home) + "\ncount " + std::to_string(sightings.count) + '\n';
  for (int i = 0; i < sightings.count && i < kEclipseListSize; ++i) {
    AppendNumber(text, sightings.dates[static_cast<std::size_t>(i)]);
    text += '\t' + sightings.sights[static_cast<std::size_t>(i)] + '\n';
  }
  return text;
}

bool ReadEclipseCache(std::string_view text, int startYear, int kind, const SkyPlace& home,
                      EclipseSightings& sightings) {
  const auto nextLine = [&text](std::string_view& line) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
  };
  std::string_view line;
  if (!nextLine(line) || line != kCacheTitle) return false;
  if (!nextLine(line) || line != CacheInputs(startYear, kind, home)) return false;
  if (!nextLine(line) || !line.starts_with("count ")) return false;
  int count = -1;
  line.remove_prefix(6);
  const auto [countEnd, countError] = std::from_chars(line.data(), line.data() + line.size(), count);
  if (countError != std::errc() || countEnd != line.data() + line.size() || count < 0 || count > kEclipseListSize)
    return false;
  EclipseSightings read;
  read.count = count;
  for (int i = 0; i < count; ++i) {
    if (!nextLine(line)) return false;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return false;
    double date = 0;
    const auto [dateEnd, dateError] = std::from_chars(line.data(), line.data() + tab, date);
    if (dateError != std::errc() || dateEnd != line.data() + tab) return false;
    read.dates[static_cast<std::size_t>(i)] = date;
    read.sights[static_cast<std::size_t>(i)] = std::string(line.substr(tab + 1));
  }
  if (!text.empty()) return false;
  sightings = std::move(read);
  return true;
}

EclipseListKeeper::EclipseListKeeper(std::filesystem::path cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

std::filesystem::path EclipseListKeeper::CacheFile(int kind) const {
  return cacheFolder_ / ("EclipseList" + std::to_string(kind) + ".cache");
}

const EclipseList& EclipseListKeeper::For(int startYear, int kind, const SkyPlace& home, DateTime today) {
  if (kind < 0 || kind >= static_cast<int>(kept_.size())) return none_;
  Kept& k = kept_[static_cast<std::size_t>(kind)];
  const int day = DayNumberOf(DateOf(today));
  const bool sameInputs = k.valid && k.startYear == startYear && k.home == home;
  if (sameInputs && k.day == day) return k.list;
  if (!sameInputs) {
    // The eclipses seen from home depend on the start year, kind and home
    // alone: read from the cache file when it holds them for these inputs,
    // else searched and saved there for the next start.
    bool read = false;
    if (!cacheFolder_.empty()) {
      std::ifstream in(CacheFile(kind), std::ios::binary);
      if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        read = ReadEclipseCache(text.str(), startYear, kind, home, k.sightings);
      }
    }
    if (!read) {
      k.sightings = ListEclipses(startYear, kind, home);
      ++searched_;
      // A cache that cannot be saved is only searched again next time.
      if (!cacheFolder_.empty())
        WriteFileAtomically(CacheFile(kind), EclipseCacheText(startYear, kind, home, k.sightings));
    }
  }
  k.list.count = CountDays(k.sightings, today, k.list.dates, k.list.texts);
  k.valid = true;
  k.startYear = startYear;
  k.home = home;
  k.day = day;
  ++computed_;
  return k.list;
}

}  // namespace orbisal::planets
