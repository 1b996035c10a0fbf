#pragma once

// What the moon-phase layouts put in their rows: the Calendar tab's side
// view of the selected month (five rows), the Moon Phases tab's three-month
// view and its yearly lists of full and new moons (fifteen rows), and the
// date behind each row of the Moon Phases tab, which a click opens.

#include <array>
#include <string>

#include "displays/MoonPhaseInstants.h"

namespace orbisal {

// The phase pictures of the program folder.
inline constexpr const char* kEmptyRowPicture = "Backgrounds\\MOON5.BMP";
// "Backgrounds\MOON4.BMP" on the Moon Phases tab, "...MOON4b.BMP" on the Calendar tab.
std::string PhasePicture(PhaseCode code, bool calendarView);
// "New Moon: ", "First Quarter: ", "Full Moon: ", "Last Quarter: ".
std::string PhaseName(PhaseCode code);

// One row of the Calendar tab's moon-phase view.
struct SideViewRow {
  std::string weekday;       // "Thu"
  std::string dateAndTime;   // "05  Sep at  03:07 pm"
  std::string picture;       // program-folder path
  std::string phase;         // "Full Moon", for views without the pictures
};
using SideView = std::array<SideViewRow, 5>;

// One row of the Moon Phases tab.
struct PhaseRow {
  std::string phaseName, weekday, date, yearAndTime;
  std::string picture = kEmptyRowPicture;
  bool handCursor = false;  // rows with a phase open its date when clicked
};

// The date behind a row; Day or Month 0 is an empty row.
struct MoonPhaseSlot {
  int day = 0, month = 0, year = 0;
  bool Empty() const { return day == 0 || month == 0; }
};

// The dates behind the fifteen rows of the Moon Phases tab.
using MoonPhaseSlots = std::array<MoonPhaseSlot, 15>;

// The fifteen rows and their slots. The slots keep their values until a
// layout overwrites them (a layout leaves an empty row's Year as it was).
struct MoonPhasesTab {
  std::array<PhaseRow, 15> rows{};
  MoonPhaseSlots dates{};  // slot n is dates[n - 1]
};

// The selected month's phases, 3 to 5 of them, rows beyond them empty.
SideView MoonPhaseDisplayA(int year, int month, const RiseSetSettings& home);
// The selected month and the two after it, five rows each.
void MoonPhaseDisplayB(int year, int month, const RiseSetSettings& home, MoonPhasesTab& tab);
// The full moons (fullMoons true) or new moons of the year, rows 5 and 10
// left empty as the list's separators.
void MoonPhaseYearList(int year, bool fullMoons, const RiseSetSettings& home, MoonPhasesTab& tab);

// The date a click on row n (1..15) opens, or nothing for an empty row.
bool SelectMoonWindow(const MoonPhasesTab& tab, int n, CivilDate& date);

// "Full Moon, Thu 25 Jan 2024 at 17:54": the first principal phase at or
// after 0:00 (home clock) of the date.
std::string LastNextPhaseTextForDate(CivilDate date, const RiseSetSettings& home);

}  // namespace orbisal
