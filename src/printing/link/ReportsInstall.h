#pragma once

// Makes the form's print engines and puts the Reports tab on its page, with
// the selected date, the home's seasons and rise and set settings, and their
// share of a new home (the form's `homeChanged`).

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {
class TForm1;
struct HomeLocationState;
struct Settings;
struct StartupResult;
}  // namespace orbisal

namespace orbisal::printing {

struct ReportsHome;

// The home's parts the report pages read.
ReportsHome ReportsHomeOf(const HomeLocationState& home, const Settings& s);

// Needs the form's settings and selected date taken from the start-up.
void InstallReports(TForm1& form, const StartupResult& started, const std::filesystem::path& programFolder);

}  // namespace orbisal::printing
