#pragma once

// The Help tab's links backup: the program's folder of Internet links is
// copied into a folder of the day below "Internet Favorites" in the
// program folder, so an older set of links can be taken back by hand. Two
// backups on one day share the folder; the second replaces what the first
// copied.

#include <filesystem>
#include <string>

namespace orbisal::tools {

inline constexpr const char* kLinksFolderName = "Orbisal 2019 URLs";
inline constexpr const char* kLinksBackupFolderName = "Internet Favorites";

// "dd_mm_yyyy".
std::string LinksBackupDayName(int day, int month, int year);

struct LinksBackup {
  bool ok = false;
  std::filesystem::path folder;  // the folder of the day
  std::string message;           // for the user, whether it worked or not
};

LinksBackup BackupInternetLinks(const std::filesystem::path& programFolder, int day, int month, int year);

}  // namespace orbisal::tools
