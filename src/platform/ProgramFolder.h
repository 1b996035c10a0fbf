#pragma once

// Where the program keeps its files. The installed tree (share/orbisal) is
// read-only; the program works in a per-user program folder that is seeded
// from it on first run, and again with whatever files a newer install tree
// brings. Files the user changed are never overwritten by seeding.
//
// Each file is seeded in one step (a temporary file renamed into place), so
// a start that is killed or meets a full disk leaves whole files or none.
// A manifest in the folder (written last, once every file is in place)
// records each seeded file's size and time; while a seeded file's time is no
// later than the recorded one, it is the user's untouched copy, and a start
// that finds its size changed copies it again.

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisal {

struct FolderEnvironment {
  // Values of the environment, injectable for tests.
  std::string orbisalHome;     // ORBISAL_HOME: the program folder itself
  std::string orbisalInstall;  // ORBISAL_INSTALL_DIR: the install tree
  std::string xdgDataHome;     // XDG_DATA_HOME
  std::string xdgConfigHome;   // XDG_CONFIG_HOME
  std::string home;            // HOME
  std::filesystem::path executable;  // the running program's file

  static FolderEnvironment FromProcess();
};

// The install tree: ORBISAL_INSTALL_DIR, else <bin>/../share/orbisal beside
// the executable.
std::filesystem::path InstallTree(const FolderEnvironment& env);

// The per-user program folder: ORBISAL_HOME, else $XDG_DATA_HOME/orbisal,
// else ~/.local/share/orbisal.
std::filesystem::path UserProgramFolder(const FolderEnvironment& env);

// The per-user configuration folder (the registry stand-in lives there):
// $XDG_CONFIG_HOME/orbisal, else ~/.config/orbisal.
std::filesystem::path UserConfigFolder(const FolderEnvironment& env);

// The manifest of the seeded files, in the program folder.
inline constexpr const char* kSeedManifestName = ".orbisal-seeded";

struct SeedResult {
  bool ok = false;
  bool firstRun = false;   // no seeding had completed in the folder before this call
  bool refreshed = false;  // the install tree was walked (first run, a new install, an unfinished seeding)
  int filesCopied = 0;     // files the folder lacked
  int filesRepaired = 0;   // untouched shipped files whose size was wrong, copied again
  int temporariesRemoved = 0;  // leftovers of saves that never finished
  std::string message;     // for the user when !ok
};

// Makes `folder` a usable program folder: creates it, proves it can be
// written, removes the temporary files of saves that were cut short
// (".NAME.tmp-PID-N"), and seeds it from `installTree`: when the install
// stamp changed since the last completed seeding (or none completed), every
// file the folder lacks is copied and every shipped file the user has not
// changed that differs in size from the installed one is copied again; at
// other starts only the manifest's files are checked. Fails with a message
// naming the folder (and a full disk as such) when it cannot be created or
// written; the program must not start then.
SeedResult SeedProgramFolder(const std::filesystem::path& installTree, const std::filesystem::path& folder);

// True for the name of an atomic save's temporary file (".NAME.tmp-PID-N").
bool IsSaveTemporaryName(std::string_view name);

// Removes the temporary files of saves that were cut short anywhere below
// `folder`; returns how many. Only one copy of the program runs per user, so
// at its start none of them belongs to a save in progress.
int RemoveSaveTemporaries(const std::filesystem::path& folder);

}  // namespace orbisal
