#pragma once

// Where the program keeps its files. The installed tree (share/orbisal) is
// read-only; the program works in a per-user program folder that is seeded
// from it on first run, and again with whatever files a newer install tree
// brings. Files the user already has are never overwritten by seeding.

#include <filesystem>
#include <string>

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

struct SeedResult {
  bool ok = false;
  bool firstRun = false;   // the folder was created by this call
  bool refreshed = false;  // the install tree was copied in (first run or a new install)
  int filesCopied = 0;
  std::string message;     // for the user when !ok
};

// Makes `folder` a usable program folder: creates it, copies in every file of
// `installTree` that it lacks (when the install stamp changed since the last
// seeding), and proves it can be written. Fails with a message naming the
// folder when it cannot be created or written; the program must not start
// then.
SeedResult SeedProgramFolder(const std::filesystem::path& installTree, const std::filesystem::path& folder);

}  // namespace orbisal
