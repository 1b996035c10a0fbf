#pragma once

// The astronomy object: a stateful engine on the epoch 1900 January 0.5
// (Julian day 2415020.0) after Meeus, "Astronomical Formulae for
// Calculators". It holds one date, one instant in four time scales (local
// civil time, universal time, Greenwich and local sidereal time), one observer
// place and the nutation and obliquity of that date; the sun, moon and planet
// positions, rise, transit and set and the eclipse forecast read that state.
//
// Conventions of every member:
// - angles are degrees in records and results unless a comment says radians;
// - times are fractions of a day unless a comment says hours;
// - `Date` counts days from the epoch in the program's date-time scale (local
//   civil date); positions are evaluated at `Date` + `UT`, taken as universal
//   time (no delta T);
// - longitudes are east positive (the home location's west-positive
//   longitude is negated by every set-up).
// It computes in double: its series are good to a few arcseconds, far above
// double's rounding.
//
// One process-wide instance, `Astronomy()`, serves the main thread; callers
// set it up (date, zone, daylight hours, height, place, time) immediately
// before use and never interleave two users.

#include <array>
#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/texts/AngleTexts.h"

namespace orbisal {

// A pair of angles (degrees) tagged with its coordinate system.
struct TCoordinatePair {
  double First = 0;        // azimuth, ecliptic/galactic longitude, right ascension or hour angle
  double Second = 0;       // altitude, latitude or declination
  std::uint8_t System = 0; // 0 not set, 1 horizontal, 2 ecliptic, 3 equatorial, 4 hour angle, 5 galactic
};

struct TSunRec {
  double Longitude = 0;          // geometric ecliptic longitude, 0..360
  double ApparentLongitude = 0;  // Longitude + nutation - 0.00569 (aberration); not reduced
  double Distance = 0;           // radius vector, AU
  TCoordinatePair HourAngle;     // hour angle (hours), declination, from Longitude
  TCoordinatePair Equatorial;    // right ascension (hours), declination, from Longitude
  TCoordinatePair Horizontal;    // azimuth, altitude, from Longitude
  TCoordinatePair ApparentHourAngle, ApparentEquatorial, ApparentHorizontal;  // from ApparentLongitude
  double MeanAnomaly = 0;        // radians
};

struct TMoonRec {
  TCoordinatePair Ecliptic;    // geocentric longitude and latitude (no nutation)
  TCoordinatePair Horizontal;  // azimuth, altitude (no parallax)
  TCoordinatePair Equatorial;  // right ascension (hours), declination
  double HorizontalParallax = 0;  // degrees
  double AngularDiameter = 0;     // degrees: 0.518 x 384401 / distance
  double Distance = 0;            // km, whole: 6378.14 / sin(parallax)
  double Phase = 0;               // illuminated fraction 0..1, three decimals
};

// Mean orbital elements of a planet at a time, with its rise and set.
struct TPlanetRec {
  double T = 0;  // Julian centuries from the epoch
  std::string Name;
  double MeanLongitude = 0;  // 0..360
  double DailyMotion = 0;    // degrees per day
  double Perihelion = 0;     // longitude of perihelion
  double Eccentricity = 0;
  double Inclination = 0;
  double Node = 0;           // longitude of the ascending node
  double SemiMajorAxis = 0;  // AU
  double Diameter = 0;       // angular diameter at 1 AU, degrees
  double Magnitude = 0;      // at 1 AU
  double RiseAzimuth = 0, SetAzimuth = 0;
  double RiseLst = 0, TransitLst = 0, SetLst = 0;  // fractions of a sidereal day
  std::string RiseSetText;   // "NEVER SETS", "NEVER RISES" or empty
};

struct TPlanetLocRec {
  TPlanetRec Planet;
  TCoordinatePair Heliocentric;   // ecliptic longitude, latitude (first light-time pass)
  double RadiusVector = 0;        // AU, first pass
  double EarthDistanceGeometric = 0;  // AU, no light time
  TCoordinatePair Geocentric;     // ecliptic, light time applied, before nutation and aberration
  double EarthDistance = 0;       // AU, light time applied
  TCoordinatePair Equatorial;     // apparent right ascension (hours), declination
};

struct TEclipseRec {
  std::string Text;    // the verdict sentence
  int Status = 0;      // 0 computed in full; 1 none / lunar without totality; 2 solar not seen here / lunar without umbra; 3 lunar does not occur
  double Start = 0;    // date-time (UT) of first contact
  double Finish = 0;   // date-time of last contact
  double Magnitude = 0;
  double Middle = 0;     // date-time of greatest eclipse
  double PhaseDate = 0;  // date-time (whole day) of the new or full moon
};

// Local clock times (fractions of a day, 0 up to 1) of the moon's rise,
// transit and set on the astronomy object's date.
struct TMoonEventClock {
  double Rise = 0, Transit = 0, Set = 0;
};

// How the moon's rise, transit and set of the object's date came out; the
// first that applies. Each has the text the program has always shown for it.
enum class MoonEventStatus {
  kAllThree,      // rise, transit and set all fall in the date (empty text)
  kNeverSets,     // "NEVER SETS": above the horizon all day
  kNeverRises,    // "NEVER RISES": below the horizon all day
  kRisesNextDay,  // "Rises on next day": no rise in the date
  kSetsNextDay,   // "Sets on next day": no set in the date
  kNoTransit,     // "No transit today"
  kNoLatitude,    // "No Latitude entered": no place set, or one at a pole
};
std::string MoonEventStatusText(MoonEventStatus status);

// Umbral and total phases of a lunar eclipse (date-times, UT), as far as they exist.
struct TEclipsePhases {
  double UmbralStart = 0, UmbralFinish = 0, TotalStart = 0, TotalFinish = 0;
};

class TAstronomy {
 public:
  // Epoch := 1899-12-31 12:00; the date is today's (the current clock's).
  TAstronomy();

  // Copies the date, times, zone fields, place, height, epoch and the kept
  // sines and cosines; nutation and obliquity are not copied.
  void Assign(const TAstronomy& source);

  // Date := value - Epoch (fraction kept); Year := its calendar year; then
  // nutation and obliquity for it.
  void SetDate(DateTime value);
  DateTime GetDate() const;
  void SetHeight(double metres);
  // Longitude east positive, latitude north positive (degrees).
  void SetLocation(const TCoordinatePair& place);

  // Local civil time (only the fraction of a day is used); derives UT, GST, LST.
  void SetLocalTime(double localTime);
  // Universal time (fraction of a day); derives the local and sidereal times.
  void SetUniversalTime(double ut);
  void SetLocalSiderealTime(double lst);      // fraction of a sidereal day
  void SetGreenwichSiderealTime(double gst);  // fraction of a sidereal day
  // A local sidereal time of the object's date (fraction) as Greenwich
  // sidereal, local civil and universal time, each a fraction with the day
  // carry added; the object is not changed.
  void SiderealToTimes(double& gst, double& localTime, double lst, double& ut) const;

  void CalcNutation();
  void CalcObliquity();

  // Rotates a pair between two systems: 1/2 hour angle <-> horizontal, 3/4
  // equatorial <-> hour angle, 5 equatorial -> ecliptic, 6 ecliptic ->
  // equatorial, 7 equatorial -> galactic, 8 galactic -> equatorial (right
  // ascension and hour angle in degrees). Kind 0 (or any other) leaves `out`
  // untouched; out.System is not written.
  void Transform(int kind, const TCoordinatePair& in, TCoordinatePair& out) const;
  // Converts between coordinate systems 1..5 through the rotation chain;
  // out.System := to. From = to, or either 0 (or above 5): a copy with System := from.
  void ConvertCoordinates(std::uint8_t from, std::uint8_t to, const TCoordinatePair& in,
                          TCoordinatePair& out) const;
  // Converts a time between Local (0), UT (1), GST (2) and LST (3) on a copy
  // of the object. With date, x's whole part is the date and the result is a
  // date-time; text is the date-and-time or time text. Kinds outside 0..3 set
  // nothing and read the local time.
  void ConvertTime(int from, int to, double x, bool withDate, double& result, std::string& text) const;

  // Kepler's equation for eccentricity e and mean anomaly m (radians): the
  // eccentric and true anomalies (radians). At most 50 Newton steps.
  static void SolveKepler(double& eccentricAnomaly, double& trueAnomaly, double e, double m);

  // Positions at Date + UT (Meeus AFC ch. 18, 30).
  void SunPosition(TSunRec& sun) const;
  void MoonPosition(TMoonRec& moon) const;

  // Planet 0 Mercury .. 7 Pluto at the object's instant and place, with its
  // rise, transit and set, all at Date + UT. Leaves the date and times as
  // they were; nutation is recomputed.
  void PlanetPosition(int planet, TPlanetLocRec& result);
  // The apparent right ascension (hours) and declination (degrees) of all
  // eight planets at the object's instant, as PlanetPosition gives them,
  // without the rise and set: the elements and the Earth's place are worked
  // out once for the eight. Nutation is recomputed.
  void PlanetPlaces(std::array<TCoordinatePair, 8>& equatorial);

  // Sun rise and set (kind 0) or the start and end of civil (1), nautical
  // (2) or astronomical (3) twilight; pairs are (local sidereal time in
  // hours, azimuth). Times are restored on return.
  void SunRiseSetTwilight(int kind, TCoordinatePair& rise, std::string& text, TCoordinatePair& set);
  // The same, also giving the local clock times (fractions of a day, 0 up
  // to 1) of the rise before and the set after the date's transit. A set
  // in the last minutes of the day has its sidereal time in the first
  // minutes too; these times are those of the instants the sun was
  // followed to, and a set just after midnight reads 00:0x. "NEVER SETS"
  // and "NEVER RISES" only when the altitude, followed over the day around
  // the transit, never crosses; on the day a polar day begins (ends) the
  // one event comes with "Sets on next day" ("Rises on next day").
  void SunRiseSetTwilight(int kind, TCoordinatePair& rise, std::string& text, TCoordinatePair& set, double& riseClock,
                          double& setClock);
  // Moon rise, set and transit for the object's date: the first of each
  // that falls in the local date, its altitude followed over the whole
  // date. "NEVER SETS" / "NEVER RISES" when it crosses neither way; a date
  // without a rise gives "Rises on next day", without a set "Sets on next
  // day", without a transit "No transit today" (first match). altitude :=
  // the rise and set altitude (degrees). Times restored on return.
  void RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                      std::string& text);
  // The same, also giving the local clock times of the three events as
  // fractions of the object's date. A sidereal day is 3 min 56 s shorter
  // than the solar day, so the sidereal time of an event in the last minutes
  // of the day also falls in its first minutes: SiderealToTimes gives the
  // early one, these times the one the moon was followed to.
  void RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                      std::string& text, TMoonEventClock& clock);
  // The same with the outcome as a status; the text above is its text.
  MoonEventStatus RiseTransitSet(TCoordinatePair& rise, TCoordinatePair& set, double& transitLst, double& altitude,
                                 TMoonEventClock& clock);

  // The eclipse forecast of the lunation nearest `date` ('L' or 'l' lunar,
  // anything else solar). The date, zone fields and local time are restored.
  void EclipseForecast(char kind, TEclipseRec& result, DateTime date, TEclipsePhases& phases);

  // State.
  double Date = 0;   // days since the epoch, fraction included
  int Year = 0;
  double UT = 0;     // fraction of a day plus a carry of -1, 0 or +1
  double LST = 0;    // fraction of a sidereal day
  double GST = 0;
  double LocalTime = 0;
  double ZoneHours = 0;   // east of Greenwich positive
  int DaylightHours = 0;
  TCoordinatePair Location;  // First longitude east positive, Second latitude
  double Height = 0;         // fraction of the Earth's equatorial radius
  double Epoch = 0;          // date-time of 1899-12-31 12:00
  double SinLat = 0, SinLong = 0, CosLat = 0, CosLong = 0;
  double SinObliquity = 0, CosObliquity = 0;
  double SinLst = 0, CosLst = 0;
  double NutationLongitude = 0, NutationObliquity = 0;  // degrees
  double Obliquity = 0;  // true obliquity, degrees

 private:
  double SiderealAtZeroUT() const;  // hours, normalised
  void SunMoonAtOffset(double ut, double& sunLongitude, double& moonLongitude, double& moonLatitude,
                       double& moonParallax);
  void EclipseLocalCircumstances(double& lambda, double& beta, double hour, double parallax);
  double SiderealHourDifference(double hours) const;
  void ParallaxCorrection(bool direct, const TCoordinatePair& in, TCoordinatePair& out, double parallax) const;
};

// The process-wide instance, created on first use.
TAstronomy& Astronomy();

// Time names of ConvertTime's kinds 0..3.
extern const char* const AstronomyTimeNames[4];
// "Local", "UT", "GST", "LST" for kinds 0..3; empty for others.
std::string GetAstronomyName(int index);

// Hours brought into 0..24 (24 itself stays) with carry 0, -1 (raised) or +1 (lowered).
double NormalizeHours(double hours, int& carry);

TCoordinatePair SetCoordinatePair(double first, double second);

// FormatDegreesMinutes, the degrees-and-minutes text: texts/AngleTexts.h.

// Degrees brought into 0..360, 360 itself stays (and so does -0); PutIn360
// (platform/Angles.h) gives 0 for a whole number of turns.
double ReduceTo360(double degrees);

// One row of the planets' mean elements of epoch 1900, each a polynomial in
// Julian centuries from the epoch: mean longitude (degrees; l[1] in
// revolutions per century), longitude of perihelion w, eccentricity e,
// inclination i and longitude of the ascending node (degrees); semi-major
// axis a (AU), diameter (arcseconds) and magnitude at 1 AU.
struct TPlanetRecIn {
  const char* name;
  double l[4], w[4], e[4], i[4], node[4];
  double a, diameter, magnitude;
};
// Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto.
extern const TPlanetRecIn PlanetElementTable[8];

// The planets' mean elements of epoch 1900 for T = (Date + UT) / 36525;
// planet 0..7. Always true.
bool PlanetElements(const TAstronomy& astronomy, int planet, TPlanetRec& rec);

// One rise-and-set step for a body at right ascension and declination
// (`position`, degrees) whose centre rises or sets at altitude -x (degrees),
// at the place kept in `astronomy`. Azimuths in degrees, LSTs in hours.
// Texts: "NEVER SETS", "NEVER RISES", "No Latitude entered!" (planet
// variant) or "No Latitude entered"; empty on success. Correction types are
// the planet numbers 0..7 (8, 9 and others: none).
void PlanetRiseSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, int correctionType, double x,
                      double& riseAzimuth, double& setAzimuth, double& riseLst, double& transitLst, double& setLst,
                      std::string& text);
void RiseSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double& riseAzimuth,
                double& setAzimuth, double& riseLst, double& setLst, std::string& text);
void RiseTransitSetLst(const TAstronomy& astronomy, const TCoordinatePair& position, double x, double& riseAzimuth,
                       double& setAzimuth, double& riseLst, double& transitLst, double& setLst, std::string& text);

// New and full moon of the lunation nearest `date` (AFC ch. 32): date-times
// in UT plus the object's DaylightHours, and the moon's argument of latitude
// F (radians) at each.
void LunationPhases(const TAstronomy& astronomy, DateTime date, double& newMoon, double& fullMoon, double& fNew,
                    double& fFull);
// Time of lunation k (whole: new moon, half: full moon), T = k / 1236.85.
void LunationPhaseTime(const TAstronomy& astronomy, double k, double t, double& time, double& f);

}  // namespace orbisal
