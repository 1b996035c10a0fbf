#pragma once

// Starting with the desktop session: an XDG autostart entry in
// ~/.config/autostart (or $XDG_CONFIG_HOME/autostart). The program's path
// goes into the entry's Exec line quoted by the Desktop Entry rules, so a
// path with blanks or shell characters still names just the program.
//
// Two entries mirror the two ways of starting with the session: every time
// ("orbisal.desktop") and once ("orbisal-once.desktop", removed again by the
// next start).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orbisal {

inline constexpr const char* kAutostartEntry = "orbisal.desktop";
inline constexpr const char* kAutostartOnceEntry = "orbisal-once.desktop";
inline constexpr const char* kRunAtStartValueName = "Orbisal 2001";

// $XDG_CONFIG_HOME/autostart, else $HOME/.config/autostart.
std::filesystem::path AutostartFolder(std::string_view xdgConfigHome, std::string_view home);

// The Exec value for one program path: quoted, with '"', '`', '$' and '\'
// escaped inside the quotes, '%' doubled, and then the string escape of the
// desktop file applied. nullopt for a path holding a line break or control
// character, which an Exec line cannot carry.
std::optional<std::string> DesktopExecValue(const std::filesystem::path& program);

// The whole entry text.
std::optional<std::string> AutostartEntryText(const std::filesystem::path& program);

// Writes the entry (atomically; the folder is made when missing). An empty
// result means done; otherwise it is the message for the user
// ("Failed to set data for 'Orbisal 2001'" and the reason).
std::string WriteAutostartEntry(const std::filesystem::path& folder, const std::filesystem::path& program,
                                bool once);
// Removes the every-time entry (the once entry is left alone, as before).
void RemoveAutostartEntry(const std::filesystem::path& folder);
// Removes the once entry; the start-up calls it, so "once" means once.
void ConsumeAutostartOnceEntry(const std::filesystem::path& folder);

}  // namespace orbisal
