#pragma once

// Makes the window's print engines and puts the Reports tab on its page,
// with the selected date, the home's seasons and rise and set settings, and
// their share of a new home (the core's `homeChanged`).

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {
class TForm1;
struct HomeLocationState;
struct ProgramCore;
struct Settings;
struct StartupResult;
}  // namespace orbisal

namespace orbisal::printing {

struct ReportEngines;
struct ReportsHome;

// The home's parts the report pages read.
ReportsHome ReportsHomeOf(const HomeLocationState& home, const Settings& s);

// Needs the core's settings and selected date taken from the start-up. The
// engines live as long as the window. The tab's month list and year arrows
// choose the program's selected month and year (a month outside 1 to 12
// changes nothing), and the calendar follows once it sets `chooseDate`.
ReportEngines& InstallReports(TForm1& form, ProgramCore& core, const StartupResult& started,
                              const std::filesystem::path& programFolder);

}  // namespace orbisal::printing
