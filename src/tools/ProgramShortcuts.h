#pragma once

// The program's own launcher entry: a Desktop Entry "orbisal.desktop" in
// the user's applications folder ($XDG_DATA_HOME/applications), with the
// two restore commands as its actions (the start-up parameters RESLOC and
// RESINI), and a copy on the desktop when the user asks for one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbisal::tools {

inline constexpr const char* kProgramEntryName = "orbisal.desktop";
inline constexpr const char* kShortcutDescription = "v1.06 Build 1126 - 26th November 2018";

// $XDG_DATA_HOME/applications, else $HOME/.local/share/applications.
std::filesystem::path ApplicationsFolder(std::string_view xdgDataHome, std::string_view home);

// The entry's text; nothing for a program path an Exec line cannot carry.
std::optional<std::string> ProgramDesktopEntryText(const std::filesystem::path& executable);

struct ShortcutsWritten {
  bool ok = false;
  std::string message;  // for the user, whether it worked or not
};

// Writes the entry into `applications` and, when `desktop` is not empty, a
// copy there (marked trusted where the desktop asks for it). Both writes
// are atomic; the message says where the entry went or why it did not.
ShortcutsWritten GenerateXPShortcuts(const std::filesystem::path& applications,
                                     const std::filesystem::path& executable,
                                     const std::filesystem::path& desktop = {});

// The older systems' layout is the same entry here: one desktop entry
// serves every desktop.
inline ShortcutsWritten Generate98Shortcuts(const std::filesystem::path& applications,
                                            const std::filesystem::path& executable,
                                            const std::filesystem::path& desktop = {}) {
  return GenerateXPShortcuts(applications, executable, desktop);
}

}  // namespace orbisal::tools
