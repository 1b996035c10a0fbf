#pragma once

// The start-up programs manager over the desktop's XDG autostart folders:
// the user's ($XDG_CONFIG_HOME/autostart) and the system's
// ($XDG_CONFIG_DIRS/autostart, read-only). A user entry is removed by
// deleting its file; a system entry by a user copy that says Hidden=true,
// so the system file stays as it is. A user file of the same name as a
// system file stands in its place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

struct AutostartFolders {
  std::filesystem::path user;
  std::vector<std::filesystem::path> system;  // most important first
};

// From the environment's values ($XDG_CONFIG_HOME, $HOME,
// $XDG_CONFIG_DIRS; the defaults of the base-directory rules when empty).
AutostartFolders FindAutostartFolders(std::string_view xdgConfigHome, std::string_view home,
                                      std::string_view xdgConfigDirs);

struct AutostartItem {
  std::string name;             // the "Program" column: the entry's Name
  std::string command;          // the "Path" column: the program it starts
  std::filesystem::path file;   // the entry's file
  bool system = false;          // from a system folder
  bool keep = true;             // follows the check box
};

// The entries that start with the session, user ones first, each by file
// name once; entries hidden or switched off are left out.
std::vector<AutostartItem> ListAutostartItems(const AutostartFolders& folders);

// The program an Exec value starts: its first word with the Desktop Entry
// escapes undone ("\"/opt/my app/x\" --flag" gives /opt/my app/x).
std::string ExecProgram(std::string_view execValue);

struct AutostartChange {
  bool ok = false;
  std::string message;  // for the user, whether it worked or not
};

// Removes the item from the session's start (see the header comment).
AutostartChange RemoveAutostartItem(const AutostartFolders& folders, const AutostartItem& item);

// Adds `program` to the user's start-up under `title`: the entry
// <title>.desktop in the user's folder. A title that is empty, holds a
// "/" or a control character, or is "." or "..", is refused, so the entry
// stays in the folder; an entry of that title already there is replaced.
AutostartChange AddAutostartProgram(const AutostartFolders& folders, const std::filesystem::path& program,
                                    std::string_view title);

inline constexpr const char* kAutostartSaveQuestion = "Are you sure you want to go ahead?";

}  // namespace orbisal::tools
