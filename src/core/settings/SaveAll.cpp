#include "core/settings/SaveAll.h"

#include "core/system/Autostart.h"

namespace orbisal {

SettingsReport SaveAllSettings(const SaveAllPlaces& places, Settings& settings) {
  SettingsReport report = SaveSettingsFiles(places.programFolder, settings);
  if (settings.RunAtStartup) {
    std::string problem = WriteAutostartEntry(places.autostartFolder, places.program, settings.RunOnceAtStartup);
    if (!problem.empty()) report.problems.push_back(problem);
  } else {
    RemoveAutostartEntry(places.autostartFolder);
  }
  return report;
}

}  // namespace orbisal
