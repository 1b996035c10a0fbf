#include "core/startup/RunFirst.h"

#include "core/settings/SettingsFiles.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {

namespace fs = std::filesystem;

StartParameter ParseStartParameter(std::string_view firstArgument) {
  if (firstArgument == "RESINI") return StartParameter::ResIni;
  if (firstArgument == "RESLOC") return StartParameter::ResLoc;
  if (firstArgument == "LOCATIONS") return StartParameter::Locations;
  return StartParameter::None;
}

namespace {

std::string RunningText(StartParameter parameter) {
  const std::string head = "Orbisal is already running in your TaskBar!\n\n";
  switch (parameter) {
    case StartParameter::ResIni:
      return head + "Exit Orbisal first before attempting to restore the factory settings.";
    case StartParameter::ResLoc:
      return head + "Exit Orbisal first before attempting to restore the default locations.";
    case StartParameter::Locations:
      return {};  // started by the location update: end without a word
    case StartParameter::None:
      break;
  }
  return head + "Click the Orbisal icon in your TaskBar to access the program.";
}

}  // namespace

EntryDecision DecideEntry(StartParameter parameter, OtherInstance other, const HeldKeys& keys) {
  switch (other) {
    case OtherInstance::Answered:
      return {EntryAction::ShowRunning, {}};
    case OtherInstance::Silent:
      return {EntryAction::RunningMessage, RunningText(parameter)};
    case OtherInstance::None:
      break;
  }
  if (keys.leftShift) return {EntryAction::AskStopDownloads, {}};
  if (keys.rightShift) return {EntryAction::AskStopSearches, {}};
  if (keys.leftCtrl || parameter == StartParameter::ResIni) return {EntryAction::FactoryRestore, {}};
  if (keys.rightCtrl || parameter == StartParameter::ResLoc) return {EntryAction::LocationsRestore, {}};
  if (keys.alt) return {EntryAction::AltAbort, kAltAbortText};
  return {EntryAction::StartProgram, {}};
}

namespace {

// The existing folder or file `relative` below the program folder, matched
// without regard to letter case; nullopt when it is not there.
std::optional<fs::path> Existing(const PathResolver& resolver, std::string_view relative) {
  if (!resolver.Exists(relative)) return std::nullopt;
  return resolver.Resolve(relative);
}

void Merge(RestoreReport& report, const CopyReport& copy) {
  report.copied += copy.copied;
  report.failures.insert(report.failures.end(), copy.failures.begin(), copy.failures.end());
}

}  // namespace

bool WriteStartSwitches(const fs::path& programFolder, bool searches, bool prevent) {
  Settings settings;
  settings.PreventRss = settings.PreventWeather = settings.PreventCurrencies = prevent;
  settings.PreventPerihelion = settings.PreventPerigee = settings.PreventClosest = settings.PreventSolar =
      settings.PreventLunar = prevent;
  return WriteSettingKey(programFolder, settings, kProgramEntry, "OR2018.INI", searches ? "Math" : "Internet").ok();
}

RestoreReport RestoreFactorySettings(const fs::path& programFolder) {
  RestoreReport report;
  const PathResolver resolver(programFolder);
  if (const auto data = Existing(resolver, "Backups\\Data")) {
    const auto target = resolver.Resolve("Data");
    Merge(report, CopyFilesSilently(*data, "*", *target, /*recursive=*/true, /*overwrite=*/true));
  } else {
    report.failures.push_back("Backups\\Data: the backup folder is missing");
  }
  if (const auto ini = Existing(resolver, "Backups\\INI")) {
    Merge(report, CopyFilesSilently(*ini, "*.ini", programFolder, /*recursive=*/false, /*overwrite=*/true));
  } else {
    report.failures.push_back("Backups\\INI: the backup folder is missing");
  }
  return report;
}

RestoreReport RestoreDefaultLocations(const fs::path& programFolder) {
  RestoreReport report;
  const PathResolver resolver(programFolder);
  for (const char* name : {"Memorised Locations_4.TXT", "User Defined_4.TXT", "LOCATIONS_2017.INI"}) {
    const std::string from = std::string("Backups\\Data\\") + name;
    const auto source = Existing(resolver, from);
    const auto target = resolver.ResolveForWrite(std::string("Data\\") + name);
    if (!source || !target) {
      report.failures.push_back(from + ": not found");
      continue;
    }
    std::string error;
    if (!CopyFileAtomically(*source, *target, &error)) {
      report.failures.push_back(from + ": " + error);
    } else {
      ++report.copied;
    }
  }
  return report;
}

std::string RestoreOutcomeText(const RestoreReport& report, const char* successText) {
  if (report.ok()) return successText;
  std::string text = "These files could not be restored:\n";
  for (const auto& failure : report.failures) text += "\n" + failure;
  text += "\n\nOrbisal will now close down.";
  return text;
}

}  // namespace orbisal
