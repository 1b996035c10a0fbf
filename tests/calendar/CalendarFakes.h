#pragma once

// A Calendar tab view and neighbouring subsystems that write down, in
// order, what the date change asks of them.

#include <string>
#include <utility>
#include <vector>

#include "calendar/CalendarController.h"

namespace orbisal::test {

struct StepLog {
  std::vector<std::string> steps;
  void Add(const std::string& step) { steps.push_back(step); }
  int Count(const std::string& step) const {
    int n = 0;
    for (const std::string& s : steps) n += s == step;
    return n;
  }
};

class RecordingView : public CalendarView {
 public:
  explicit RecordingView(StepLog& log) : log_(log) {}
  int ActivePage() const override { return page; }
  void ShowPickerDate(CivilDate d) override {
    picker = d;
    log_.Add("picker");
  }
  void ShowYearAndMonth(int, int) override { log_.Add("year and month"); }
  void ShowMiniCalendars(const MiniCalendars&) override { log_.Add("mini calendars"); }
  void ShowMonthPicture(const std::string& file) override {
    picture = file;
    log_.Add("picture");
  }
  void OldCalDisplay(const CalendarMonthGrid& g) override {
    grid = g;
    log_.Add("grid");
  }
  void ShowStatistics(const std::string& weekdays, const std::string& line) override {
    statistics = line;
    weekdayCounts = weekdays;
    log_.Add("statistics");
  }
  void ShowSunLine(const std::string& text) override {
    sunLine = text;
    log_.Add("sun line");
  }
  void ShowJulianSunTexts(const std::string& sun, const std::string& transit, const std::string& twilight) override {
    julianSun = sun;
    julianTransit = transit;
    julianTwilight = twilight;
    log_.Add("julian sun");
  }
  void ShowMoonLine(const std::string& text) override {
    moonLine = text;
    log_.Add("moon line");
  }
  void ShowJulianMoonTexts(const std::string& moon, const std::string& transit, const std::string& phase) override {
    julianMoon = moon;
    julianMoonTransit = transit;
    nextPhase = phase;
    log_.Add("julian moon");
  }
  void ShowYearTexts(const std::string& roman, const std::string& easterText) override {
    romanYear = roman;
    easter = easterText;
    log_.Add("year texts");
  }
  void SetCaption(const std::string& text) override {
    caption = text;
    log_.Add("caption");
  }
  void ReportProblem(const std::string& text) override { problems.push_back(text); }
  void SetDiaryButtonsEnabled(bool views, bool julian) override {
    viewButtons = views;
    julianButton = julian;
  }

  int page = 0;
  CivilDate picker{};
  std::string picture, statistics, weekdayCounts, sunLine, julianSun, julianTransit, julianTwilight, moonLine,
      julianMoon, julianMoonTransit, nextPhase, romanYear, easter, caption;
  CalendarMonthGrid grid;
  std::vector<std::string> problems;
  bool viewButtons = true, julianButton = true;

 private:
  StepLog& log_;
};

class RecordingServices : public CalendarEvents,
                          public CalendarDiary,
                          public CalendarMoonDisplays,
                          public CalendarOptionsPreview,
                          public CalendarFiles {
 public:
  explicit RecordingServices(StepLog& log) : log_(log) {}
  void SortByNameButton2010Click() override { log_.Add("sort by name"); }
  void SortByDateButton2010Click() override { log_.Add("sort by date"); }
  void FillEventRows() override { log_.Add("event rows"); }
  std::vector<CalendarDayEvent> EventsOfMonth(int year, int month) override {
    std::vector<CalendarDayEvent> days;
    for (const auto& [date, name] : events) {
      if (date.year == year && date.month == month) days.push_back({date.day, name});
    }
    return days;
  }
  bool HasUnsavedText() override { return unsaved; }
  bool SaveUnsavedText() override {
    log_.Add("diary save");
    if (saveWorks) unsaved = false;
    return saveWorks;
  }
  void ShowDiaryForSelectedDate(CivilDate, int) override { log_.Add("diary"); }
  void SetMemosEditable(bool daily, bool weekly) override {
    dailyEditable = daily;
    weeklyEditable = weekly;
  }
  void ClearDailyMemo() override { log_.Add("diary cleared"); }
  void MoonPhaseDisplayAX(int, int) override { log_.Add("moon phases"); }
  void PrefCalDisplay(const CalendarMonthGrid&) override { log_.Add("preview"); }
  std::optional<std::filesystem::path> Find(const std::string& path) override {
    if (missing) return std::nullopt;
    if (!path.empty() && path[0] == '/') return std::filesystem::path(path);
    return std::filesystem::path("/program") / path;
  }
  CalendarCollaborators All() { return {this, this, this, this, this, nullptr}; }

  std::vector<std::pair<CivilDate, std::string>> events;  // this year's active events
  bool unsaved = false, saveWorks = true, missing = false;
  bool dailyEditable = true, weeklyEditable = true;

 private:
  StepLog& log_;
};

// Amsterdam: 52.37 N, 4.90 E, zone +1, saving from the last Sunday of March
// to the last Sunday of October.
inline CalendarOptions AmsterdamOptions() {
  CalendarOptions o;
  o.HomeCountryText = "Amsterdam, Netherlands";
  o.HomeLocationFields[kLocCity - 1] = "Amsterdam";
  o.HomeLocationFields[kLocDaylight - 1] = "Yes";
  o.HomeLocationFields[kLocStartOccurrence - 1] = "0";
  o.HomeLocationFields[kLocStartWeekday - 1] = "6";
  o.HomeLocationFields[kLocStartMonth - 1] = "3";
  o.HomeLocationFields[kLocEndOccurrence - 1] = "0";
  o.HomeLocationFields[kLocEndWeekday - 1] = "6";
  o.HomeLocationFields[kLocEndMonth - 1] = "10";
  o.place.latitude = 52.37;
  o.place.longitude = -4.90;
  o.place.timeZone = 1;
  o.place.daylightRule = 0;
  o.place.dstStartHour = 2;
  o.place.dstEndHour = 2;
  o.place.hour24Clock = 1;
  o.place.twilightKind = 0;
  return o;
}

}  // namespace orbisal::test
