#include "planets/EclipseList.h"

#include <algorithm>
#include <cmath>

#include "astronomy/formulas/Eclipses.h"
#include "astronomy/formulas/SunMoonPositions.h"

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

int PrintAllSolarEclipses(int startYear, int kind, const SkyPlace& home, DateTime today, EclipseDates& dates,
                          EclipseTexts& texts) {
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
    dates[count] = local;
    texts[count] = type + visibility + DaysText(today, local);
    ++count;
  }
  for (int i = count; i < kEclipseListSize; ++i) {
    dates[i] = 0;
    texts[i].clear();
  }
  return count;
}

const EclipseList& EclipseListKeeper::For(int startYear, int kind, const SkyPlace& home, DateTime today) {
  if (kind < 0 || kind >= static_cast<int>(kept_.size())) return none_;
  Kept& k = kept_[static_cast<std::size_t>(kind)];
  const int day = DayNumberOf(DateOf(today));
  const SkyPlace& h = k.home;
  const bool sameHome = h.latitude == home.latitude && h.eastLongitude == home.eastLongitude &&
                        h.zoneHours == home.zoneHours && h.daylightStartDay == home.daylightStartDay &&
                        h.daylightEndDay == home.daylightEndDay && h.daylightRule == home.daylightRule &&
                        h.daylightStartHour == home.daylightStartHour && h.daylightEndHour == home.daylightEndHour;
  if (k.valid && k.startYear == startYear && k.day == day && sameHome) return k.list;
  k.list.count = PrintAllSolarEclipses(startYear, kind, home, today, k.list.dates, k.list.texts);
  k.valid = true;
  k.startYear = startYear;
  k.home = home;
  k.day = day;
  ++computed_;
  return k.list;
}

}  // namespace orbisal::planets
