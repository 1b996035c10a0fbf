#pragma once

// The sun and moon status of the main tick: the rise, set, position,
// twilight, distance, season, apsis and eclipse texts of the Calendar,
// Astronomy, Julian, Events and About tabs for now at the home location, and
// today's sunrise, sunset, dawn and dusk that the tray picture follows.
//
// Three gates decide how much of it runs in a tick: the minute tick (second
// 0, or a forced refresh), the real-time tick (a minute tick, or every second
// with real-time astronomy on) and the refresh tick (forced: start-up, clock
// jump, day change, an option changed). The costly parts run on the minute
// or refresh tick only; the next eclipses are searched once and kept until
// their date has passed.
//
// Pure: the texts are returned in MinuteStatusTexts and the parts that belong
// to other tabs (world clocks, planets, moon picture and phases, the star
// sign) are called through MinuteStatusHooks, each optional.

#include "astronomy/texts/RiseSetTexts.h"
#include "astronomy/formulas/SolarTerms.h"
#include "astronomy/texts/SeasonTexts.h"
#include "platform/DateTime.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orbisal {

struct MinuteStatusSettings {
  // Home location, daylight-saving period of this year, clock and units.
  RiseSetSettings place;
  bool countdownSolarEvent = false;  // "Countdown Solar Event"
  bool realTimeAstronomy = false;
  bool julianMode = false;
  bool weekStartsSunday = false;
  bool preventPerihelion = false, preventPerigee = false, preventClosest = false;
  bool preventSolar = false, preventLunar = false;
  CivilDate selected;    // the Calendar tab's date
  int activePage = 0;    // page index of the main form
  std::string homeCaption;
  // The Calendar tab's chosen moon instant (its hidden moon-picture box);
  // none: now.
  std::optional<DateTime> moonInstant;
  // The Moon tab's picker time, for its day phase; none: now.
  std::optional<DateTime> pickerTime;
  // Whether the screen saver may start (no hold keeps it off).
  bool screenSaverActive = true;
  // Whether the perihelion, perigee and closest perigee texts are wanted:
  // only the Astronomy tab shows them, so while it is not built their
  // searches wait, and CatchUpApsides makes them when it is.
  bool apsidesWanted = true;
};

// The texts, by the label that shows them.
struct MinuteStatusTexts {
  std::string Label487;        // Calendar: sun countdown
  std::string Label493_2010;   // Calendar: sunrise, transit, sunset
  std::string AstroLabel6;     // Astronomy: the same
  std::string Label448;        // Julian: rise and set with azimuths
  std::string AstroLabel8;     // altitude at transit, equation of time, delta T
  std::string AstroLabel10;    // sun azimuths at rise and set
  std::string AstroLabel11;    // twilight
  std::string SazText_2010, SaltText_2010;  // Calendar: sun azimuth, altitude
  std::string MazText_2010, MaltText_2010;  // Calendar: moon azimuth, altitude
  std::string AstroLabel23;    // sun azimuth and altitude
  std::string Label261;        // About: moon rise and set
  std::string AstroLabel12;    // moon rise, transit, set
  std::string AstroLabel13;    // moon azimuths at rise and set
  std::string AstroLabel4;     // date and time of now
  std::string EventLabel193;   // Events: the same
  std::string AstroLabel9;     // moon azimuth and altitude
  std::string AstroLabel16;    // moon illuminated fraction and tilt
  std::string MoonFraction_2010;
  std::string AstroLabel18;    // moon altitude at transit
  std::string AstroLabel7;     // sun and moon distances
  std::string Label58;         // Planets: sun distance (real-time)
  std::string Label492_2010;   // Calendar: JD and distances, or the home caption
  std::string AstroLabel565;   // next equinox or solstice
  std::string AstroLabel642, AstroLabel643;  // perihelion, aphelion
  std::string AstroLabel528, AstroLabel641;  // perigee, apogee
  std::string AstroLabel800;   // closest perigee
  std::string SolarEclipseLabel;
  std::string Label490_2010;   // week, days gone and left, star sign
  std::string EventLabel194, MoonLabel197;
  std::string AstroLabel644;   // age of the moon
  std::string AstroLabel17;    // last phase
  std::string RXAstroLabel22, RXMoonLabel198;  // next phase
  std::string LunarEclipseLabel;
};

// What the moon picture needs (the moon displays draw it).
struct MoonPictureState {
  bool waxing = false;
  double illuminatedPercent = 0;
  double tilt = 0;
  double altitude = 0;
  // The colour schemes by the day phase now and at the Moon tab's chosen
  // time: 0 black at night, 1 light blue by day, 2 dark blue in twilight.
  int schemeNow = 0, schemeChosen = 0;
};

struct MinuteStatusHooks {
  std::function<void(const char*)> runLog;
  // The zodiac sign of a day of the year.
  std::function<std::string(int year, int dayOfYear)> starSignName;
  // World locations and clocks, and the Location tab's city (each minute,
  // unless real-time astronomy is on).
  std::function<void()> updateWorldPlaces;
  // The Planets tab's own per-minute work (refresh tick or real time).
  std::function<void(DateTime now, bool refresh)> planets;
  std::function<void(const MoonPictureState&)> moonPicture;
  // Last and next phase texts and the moon's age in days, hours, minutes.
  struct MoonPhases {
    std::string last, next;
    int days = 0, hours = 0, minutes = 0;
  };
  std::function<MoonPhases(DateTime now)> moonPhases;
  // The moon's azimuth and altitude texts at an instant (home clock), in
  // their short forms or, with real-time astronomy, their value forms.
  struct MoonPosition {
    std::string azimuth, altitude;
  };
  std::function<MoonPosition(DateTime at, bool realTime)> moonPosition;
};

// What the Planets tab does in a tick's planets step: its date and time
// pickers, while hidden, follow now and keep the tab current; shown, they
// hold the user's instant and the tab is redrawn only on a refresh tick.
struct PlanetsStep {
  bool display = false;      // DisplayPlanetsClick and DisplayPlanets2016
  bool withSeconds = false;  // the date caption shows the seconds
};
PlanetsStep PlanetsStepOf(bool refreshTick, bool pickersShown, bool realTimeAstronomy);

// The season and apsis texts' settings for the home place of `s`, the
// daylight state of the minute and the year the texts count from (the
// selected year when one is set, else `year`).
SeasonTextSettings SeasonSettings(const MinuteStatusSettings& s, int daylightActive, int year);

class MinuteStatus {
 public:
  // Searches for the next eclipse go at most this many lunations forward
  // (every year has at least two solar and two lunar eclipses).
  static constexpr int kMaxEclipseLunations = 40;

  void Run(DateTime now, bool minuteTick, bool forceRefresh, const MinuteStatusSettings& settings,
           const MinuteStatusHooks& hooks = {});
  // The apsis texts a run left out while they were not wanted, made now as
  // the skipped runs would have made them; nothing when none was left out.
  void CatchUpApsides(DateTime now, const MinuteStatusSettings& settings, const MinuteStatusHooks& hooks = {});

  // The findings of the apsis searches that hold for months (the Sun's next
  // apsides, the year's closest perigee), with the instant and the settings
  // they were found for, as the text of a cache file; empty before any.
  std::string KeptSearchesText() const;
  // Takes findings back from such a text, as if this status had found them
  // then: each is used only where it would have held (not passed, the same
  // year and settings, the clock not before its search). False, leaving the
  // status alone, for another file or a damaged one; findings of its own
  // it keeps.
  bool TakeKeptSearches(std::string_view text);
  // How many times a long search changed the kept findings (for the cache's
  // writer, and for checks).
  int KeptSearchesChanges() const { return keptChanges_; }

  MinuteStatusTexts texts;
  // Today's sun as fractions of the day, for the tray picture.
  double SunriseDayFraction = 0.25, SunsetDayFraction = 0.75;
  double DawnDayFraction = 0.22, DuskDayFraction = 0.78;
  int DaylightActive = 0;
  std::string SunCountdownText = "N/A";
  // Today's dawn and dusk for the desk clock's sun line: "Dawn: " and
  // "Dusk: " with the twilight's start and end, "N/A" when there is none;
  // the dawn as a fraction of the day, 0 when there is none.
  std::string DawnText = "Dawn: N/A", DuskText = "Dusk: N/A";
  double DawnTime = 0;
  // Set when this run wrote the Calendar tab's sun line (Label487) for the
  // day the calendar shows, today; other days keep the calendar's own line.
  bool sunLineForSelectedDay = false;
  int ScreenSaverEnabled = 1;  // 0 while the screen saver is held off
  bool preventScreenSaverChecked = false;  // the tray menu's two items
  int DayPhase = 0, pickerDayPhase = 0;     // 0 night, 1 day, 2 twilight
  double moonAngle = 0, moonAngleA = 0, moonAngleB = 0, moonTilt = 0, moonParallactic = 0;
  // Next perihelion, aphelion, perigee and apogee (local date-times).
  std::array<DateTime, 4> nextEvents{};

  // The day phase at a time of day (fraction) by today's fractions.
  int DayPhaseAt(double dayFraction) const;

 private:
  struct EclipseCache {
    bool valid = false;
    DateTime local = 0;  // the eclipse's local date-time
    int kind = 0;
    double zone = 0;
  };
  void NextEclipseText(bool solar, DateTime today, const MinuteStatusSettings& s, EclipseCache& cache,
                       std::string& text);

  struct ApsisKey {
    DateTime day;
    double zone;
    int hour24, unit, rule, startDay, endDay;
    double startHour, endHour;
    bool preventPerihelion, preventPerigee, preventClosest;
    friend bool operator==(const ApsisKey&, const ApsisKey&) = default;
  };
  void Apsides(DateTime now, bool refresh, bool minuteTick, const MinuteStatusSettings& s,
               const MinuteStatusHooks& hooks);
  std::optional<ApsisKey> apsisKey_;
  // A run left the apsis texts out (they were not wanted).
  bool apsidesBehind_ = false;
  // The Sun's next apsides change once a year; they are searched again only
  // once the earlier has passed (or the clock went back before the search).
  std::optional<SunApsides> sunApsides_;
  DateTime sunApsidesFrom_ = 0;
  // The year's closest perigee likewise holds until it has passed, within
  // the year and the place and display settings it was found for.
  struct ClosestCache {
    ApsisKey key;
    DateTime from = 0;
    ClosestPerigee found;
  };
  std::optional<ClosestCache> closest_;
  int keptChanges_ = 0;
  bool ranOnce_ = false;
  EclipseCache solarCache_, lunarCache_;
  LocalSeasonStart season_;
  DateTime seasonAt_ = 0;  // its local standard date-time
  double seasonZone_ = 0;
  bool seasonValid_ = false;
};

}  // namespace orbisal
