#include "displays/MoonPhaseLayouts.h"

#include "astronomy/texts/RiseSetTexts.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

int IndexOf(PhaseCode code) { return (code / 2) % 4; }

struct Block {
  int count = 0;
  PhaseTimeList list;
};

Block MonthPhases(int year, int month, const RiseSetSettings& home) {
  Block b;
  MonthMoonPhases(1, month, year, home.timeZone, kAllPhases, kMonthRange, home, b.count, b.list);
  return b;
}

}  // namespace

std::string PhasePicture(PhaseCode code, bool calendarView) {
  static constexpr const char* kNames[4] = {"MOON4", "MOON1", "MOON3", "MOON2"};
  const int i = IndexOf(code);
  std::string name = std::string("Backgrounds\\") + kNames[i];
  if (calendarView && i != 2) name += "b";
  return name + ".BMP";
}

std::string PhaseName(PhaseCode code) {
  static constexpr const char* kNames[4] = {"New Moon: ", "First Quarter: ", "Full Moon: ", "Last Quarter: "};
  return kNames[IndexOf(code)];
}

SideView MoonPhaseDisplayA(int year, int month, const RiseSetSettings& home) {
  const Block b = MonthPhases(year, month, home);
  SideView view;
  for (int i = 1; i <= 5; ++i) {
    SideViewRow& row = view[i - 1];
    if (i > b.count) {
      row.picture = kEmptyRowPicture;
      continue;
    }
    const DateTime at = b.list.instants[i];
    row.weekday = FormatDateTime("ddd", at);
    row.dateAndTime = FormatDateTime("dd", at) + "  " + FormatDateTime("mmm", at) + " at  " + PhaseTimeText(at);
    row.picture = PhasePicture(b.list.codes[i], true);
    row.phase = PhaseName(b.list.codes[i]);
    row.phase.resize(row.phase.size() - 2);  // without the ": "
  }
  return view;
}

void MoonPhaseDisplayB(int year, int month, const RiseSetSettings& home, MoonPhasesTab& tab) {
  int m = month, y = year;
  for (int block = 0; block < 3; ++block) {
    const Block b = MonthPhases(y, m, home);
    for (int i = 1; i <= 5; ++i) {
      PhaseRow& row = tab.rows[5 * block + i - 1];
      MoonPhaseSlot& slot = tab.dates[5 * block + i - 1];
      if (i > b.count) {
        row = PhaseRow{};
        slot.day = 0;
        slot.month = 0;
        continue;
      }
      const DateTime at = b.list.instants[i];
      row.phaseName = PhaseName(b.list.codes[i]);
      row.weekday = FormatDateTime("ddd", at);
      row.date = FormatDateTime("dd", at) + "  " + FormatDateTime("mmm", at);
      row.yearAndTime = std::to_string(y) + "  at  " + PhaseTimeText(at);
      row.picture = PhasePicture(b.list.codes[i], false);
      row.handCursor = true;
      slot = {DecodeDate(at).day, m, y};
    }
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
}

void MoonPhaseYearList(int year, bool fullMoons, const RiseSetSettings& home, MoonPhasesTab& tab) {
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, year, home.timeZone, fullMoons ? kFullMoonsOnly : kNewMoonsOnly, kYearRange, home, count,
                  list);
  int entry = 1;
  for (int r = 1; r <= 15; ++r) {
    PhaseRow& row = tab.rows[r - 1];
    MoonPhaseSlot& slot = tab.dates[r - 1];
    if (r == 5 || r == 10 || entry > count) {
      row = PhaseRow{};
      slot.day = 0;
      slot.month = 0;
      continue;
    }
    const DateTime at = list.instants[entry++];
    const CivilDate d = DecodeDate(at);
    row.phaseName = fullMoons ? "Full Moon: " : "New Moon: ";
    row.weekday = FormatDateTime("ddd", at);
    row.date = FormatDateTime("dd", at) + " " + FormatDateTime("mmm", at);
    row.yearAndTime = FormatDateTime("yyyy", at) + "  at  " + PhaseTimeText(at);
    row.picture = fullMoons ? "Backgrounds\\MOON3.BMP" : "Backgrounds\\MOON4.BMP";
    row.handCursor = true;
    slot = {d.day, d.month, d.year};
  }
}

bool SelectMoonWindow(const MoonPhasesTab& tab, int n, CivilDate& date) {
  if (n < 1 || n > 15) return false;
  const MoonPhaseSlot& slot = tab.dates[n - 1];
  if (slot.Empty()) return false;
  date = {slot.year, slot.month, slot.day};
  return true;
}

std::string LastNextPhaseTextForDate(CivilDate date, const RiseSetSettings& home) {
  static constexpr const char* kNames[4] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
  // This month's phases and the next month's hold the first one on or after the date.
  int y = date.year, m = date.month;
  for (int step = 0; step < 2; ++step) {
    const Block b = MonthPhases(y, m, home);
    for (int i = 1; i <= b.count; ++i) {
      const DateTime at = b.list.instants[i];
      if (DecodeDate(at).day < date.day && step == 0) continue;
      return std::string(kNames[IndexOf(b.list.codes[i])]) + ", " + FormatDateTime("ddd d mmm yyyy", at) + " at " +
             FormatDateTime(home.hour24Clock != 0 ? "hh:nn" : "h:nn am/pm", at);
    }
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return {};
}

}  // namespace orbisal
