#include "tools/Launchers.h"

namespace orbisal::tools {

namespace {

// Desktop settings pages: GNOME's panel, else KDE's module of that page.
std::vector<LaunchCandidate> SettingsPage(const char* gnomePanel, const char* kdeModule) {
  return {{"gnome-control-center", {gnomePanel}}, {"systemsettings", {kdeModule}}};
}

}  // namespace

const std::vector<LauncherEntry>& LauncherTable() {
  using K = LaunchKind;
  static const std::vector<LauncherEntry> kTable = {
      {"Calculator", "Calculator1", "Calculator2", "Calculator1Click", K::kProgram,
       {{"gnome-calculator", {}}, {"kcalc", {}}, {"galculator", {}}, {"xcalc", {}}}},
      {"Explorer", "Explorer1", "Explorer2", "Explorer1Click", K::kFolder, {}},
      {"Web Browser", "InternetExplorer2", "InternetExplorer1", "InternetExplorer2Click", K::kWeb, {}},
      {"Media Player", "MediaPlayer1", "MediaPlayer2", "MediaPlayer1Click", K::kProgram,
       {{"totem", {}}, {"vlc", {}}, {"celluloid", {}}, {"rhythmbox", {}}}},
      {"Terminal", "MSDOSPrompt1", "MSDOSPrompt2", "MSDOSPrompt1Click", K::kProgram,
       {{"x-terminal-emulator", {}}, {"gnome-terminal", {}}, {"konsole", {}}, {"xfce4-terminal", {}}, {"xterm", {}}}},
      {"Notepad", "Notepad1", "Notepad2", "Notepad1Click", K::kProgram,
       {{"gnome-text-editor", {}}, {"gedit", {}}, {"kate", {}}, {"mousepad", {}}, {"pluma", {}}}},
      {"Paintbrush", "Paintbrush1", "Paintbrush2", "Paintbrush1Click", K::kProgram,
       {{"pinta", {}}, {"kolourpaint", {}}, {"gimp", {}}}},
      {"Solitaire", "Solitaire1", "Solitaire2", "Solitaire1Click", K::kProgram,
       {{"sol", {}}, {"kpat", {}}}, true},
      {"Word Processor", "Wordpad1", "Wordpad2", "Wordpad1Click", K::kProgram,
       {{"libreoffice", {"--writer"}}, {"abiword", {}}}, true},
      {"Personalisation ...", "Personalisation1", nullptr, "Personalisation1Click", K::kProgram,
       SettingsPage("background", "kcm_lookandfeel")},
      {"Eject CD", nullptr, "EjectCD1", "EjectCDClick", K::kEjectCd, {}},
      {"Screen Saver Control", "ScreenSaverControlPanel1", nullptr, "ScreenSaverControlPanel1Click", K::kProgram,
       {{"gnome-control-center", {"privacy"}}, {"systemsettings", {"kcm_screenlocker"}},
        {"xfce4-screensaver-preferences", {}}}},
      {"Control Panel ...", "ControlPanel1", "ControlPanel2", "ControlPanel1Click", K::kProgram,
       {{"gnome-control-center", {}}, {"systemsettings", {}}, {"xfce4-settings-manager", {}}}},
      {"Desktop Appearance ...", "DesktopAppearance1", nullptr, "DesktopAppearance1Click", K::kProgram,
       SettingsPage("background", "kcm_colors")},
      {"Disk Cleanup ...", "DiskCleanup1", "DiskCleanup2", "DiskCleanup1Click", K::kProgram,
       {{"baobab", {}}, {"filelight", {}}}},
      {"Display Settings ...", "Display1", "Displayproperties1", "Display1Click", K::kProgram,
       SettingsPage("display", "kcm_kscreen")},
      {"Set Date/Time ...", "SetDateTime1", "SetDateTime2", "SetDateTime1Click", K::kProgram,
       SettingsPage("datetime", "kcm_clock")},
      {"System Properties ...", "DateTimeSettings1", "DateTimeSettings2", "DateTimeSettings1Click", K::kProgram,
       SettingsPage("info-overview", "kcm_about-distro")},
      {"Task Manager ...", "TaskManager1", nullptr, "TaskManager1Click", K::kProgram,
       {{"gnome-system-monitor", {}}, {"plasma-systemmonitor", {}}, {"xfce4-taskmanager", {}}}},
      {"Volume Control ...", "Test2", "VolumeControl1", "Test2Click", K::kProgram,
       {{"pavucontrol", {}}, {"gnome-control-center", {"sound"}}, {"systemsettings", {"kcm_pulseaudio"}}}},
      {"User Accounts ...", "ManageUserAccounts2", nullptr, "ManageUserAccounts2Click", K::kProgram,
       SettingsPage("user-accounts", "kcm_users")},
      {"Add/Remove Program ...", "AddRemoveProgram1", "AddorRemovePrograms1", "AddRemoveProgram1Click",
       K::kProgram, {{"gnome-software", {}}, {"plasma-discover", {}}, {"synaptic", {}}}},
      {"Disk Manager ....", "DiskManagement1", nullptr, "DiskManagement1Click", K::kProgram,
       {{"gnome-disks", {}}, {"partitionmanager", {}}}},
      {"Network Connections ... ", "NetworkConnections1", nullptr, "NetworkConnections1Click", K::kProgram,
       {{"nm-connection-editor", {}}, {"gnome-control-center", {"network"}},
        {"systemsettings", {"kcm_networkmanagement"}}}},
  };
  return kTable;
}

const LauncherEntry& SystemInformationLauncher() {
  static const LauncherEntry kEntry = {"System Information", nullptr, nullptr, "JvImgBtn53MouseDown",
                                       LaunchKind::kProgram,
                                       {{"hardinfo2", {}}, {"hardinfo", {}}, {"kinfocenter", {}},
                                        {"gnome-control-center", {"info-overview"}}}};
  return kEntry;
}

const LauncherEntry& SwitchUserLauncher() {
  static const LauncherEntry kEntry = {"Switch User", "SwitchUser1", nullptr, "SwitchUser1Click",
                                       LaunchKind::kProgram,
                                       {{"dm-tool", {"switch-to-greeter"}}, {"gdmflexiserver", {}}}};
  return kEntry;
}

const LauncherEntry* FindLauncher(std::string_view caption) {
  for (const LauncherEntry& entry : LauncherTable())
    if (caption == entry.caption) return &entry;
  return nullptr;
}

std::optional<LaunchCommand> ResolveLauncher(const LauncherEntry& entry, const ExecutableFinder& find) {
  if (entry.kind != LaunchKind::kProgram) return std::nullopt;
  for (const LaunchCandidate& candidate : entry.candidates) {
    std::string path = find(candidate.program);
    if (path.empty()) continue;
    LaunchCommand command{std::move(path), {}};
    for (const char* argument : candidate.arguments) command.arguments.emplace_back(argument);
    return command;
  }
  return std::nullopt;
}

bool LauncherShown(const LauncherEntry& entry, const ExecutableFinder& find, int screenHeight,
                   bool hasOpticalDrive) {
  if (entry.tallScreenOnly && screenHeight <= 600) return false;
  switch (entry.kind) {
    case LaunchKind::kProgram: return ResolveLauncher(entry, find).has_value();
    case LaunchKind::kEjectCd: return hasOpticalDrive;
    case LaunchKind::kFolder:
    case LaunchKind::kWeb: return true;
  }
  return false;
}

}  // namespace orbisal::tools
