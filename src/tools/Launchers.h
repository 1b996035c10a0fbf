#pragma once

// The tools menus' launchers as one table of intents: each names the menu
// items it stands behind (tray copy, window-menu copy), the handler, and
// the desktop programs that can serve it, tried in order. A launcher whose
// program is not installed is not shown. Programs are started with an
// argument vector, never through a shell.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

enum class LaunchKind {
  kProgram,  // the first candidate found on PATH
  kFolder,   // the user's home folder, opened by the desktop
  kWeb,      // a web address, opened by the program's browser opener
  kEjectCd,  // opens an optical drive's tray
};

struct LaunchCandidate {
  const char* program;
  std::vector<const char*> arguments;
};

struct LauncherEntry {
  const char* caption;
  const char* trayItem;    // nullptr: not in the tray menu
  const char* windowItem;  // nullptr: not in the window menu
  const char* handler;
  LaunchKind kind = LaunchKind::kProgram;
  std::vector<LaunchCandidate> candidates;
  bool tallScreenOnly = false;  // hidden on a screen of 600 pixels or less
};

const std::vector<LauncherEntry>& LauncherTable();
// The entry of that caption, or nullptr.
const LauncherEntry* FindLauncher(std::string_view caption);

struct LaunchCommand {
  std::string program;  // full path
  std::vector<std::string> arguments;
};

// Finds a program on PATH; empty when it is not there
// (QStandardPaths::findExecutable in the program).
using ExecutableFinder = std::function<std::string(const std::string&)>;

// The command of a program launcher: its first installed candidate.
std::optional<LaunchCommand> ResolveLauncher(const LauncherEntry& entry, const ExecutableFinder& find);

// Whether the item is shown: a program launcher only when a candidate is
// installed, the eject command only with an optical drive, and the
// tall-screen items only on a screen taller than 600 pixels.
bool LauncherShown(const LauncherEntry& entry, const ExecutableFinder& find, int screenHeight,
                   bool hasOpticalDrive);

// The system information program the Help tab's "Diagnose" button starts
// with the right mouse button (in no menu). A path stored by an older
// release is never run, and no disk is searched: only these known tools.
const LauncherEntry& SystemInformationLauncher();

// "Switch User": the display manager's greeter, where it offers one
// (LightDM's dm-tool, GDM's flexiserver); no such command, no item.
const LauncherEntry& SwitchUserLauncher();

// The search engine the "Web Browser" items open.
inline constexpr const char* kSearchEngineAddress = "https://duckduckgo.com/";

}  // namespace orbisal::tools
