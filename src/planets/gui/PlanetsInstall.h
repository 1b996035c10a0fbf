#pragma once

// Puts the planets subsystem into the main window: the Planets tab, the
// Astronomy tab's lists and the phenomena generator, the Reports tab's two
// hooks into them, and their share of a new home (the core's `homeChanged`).

#include "planets/gui/PlanetsPages.h"

namespace orbisal {

struct HomeLocationState;
struct ProgramCore;
struct Settings;

namespace printing {
struct ReportEngines;
}

// The home's sky place the planets read (longitude counted east).
planets::SkyPlace SkyPlaceOf(const HomeLocationState& home, const Settings& s);

// programFolder: the per-user program folder, where the Astronomy tab keeps
// its eclipse lists between starts.
PlanetsPages& InstallPlanets(TForm1& form, ProgramCore& core, printing::ReportEngines& reports,
                             const HomeLocationState& home, const std::filesystem::path& programFolder);

}  // namespace orbisal
