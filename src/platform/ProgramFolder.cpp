#include "platform/ProgramFolder.h"

#include "platform/PathResolver.h"
#include "platform/Version.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

constexpr const char* kSeedStampName = ".orbisal-seed";

std::string GetEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// A stamp of the install tree: the size and modification time of its
// top-level entries and the program's version. It changes when a new version is installed, which is
// when seeding must look for new files; an unchanged stamp lets the start-up
// skip walking the tree.
std::string InstallStamp(const fs::path& installTree) {
  std::ostringstream out;
  out << kVersionText << ' ' << kBuildText << '\n';
  std::error_code ec;
  for (fs::directory_iterator it(installTree, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryEc;
    auto time = fs::last_write_time(it->path(), entryEc).time_since_epoch().count();
    out << it->path().filename().string() << ' ' << time << '\n';
  }
  return out.str();
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool ProveWritable(const fs::path& folder, std::string* reason) {
  fs::path probe = folder / ".orbisal-write-test";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    out << "ok";
    out.flush();
    if (!out) {
      *reason = "a file cannot be written there";
      return false;
    }
  }
  std::error_code ec;
  fs::remove(probe, ec);
  return true;
}

}  // namespace

FolderEnvironment FolderEnvironment::FromProcess() {
  FolderEnvironment env;
  env.orbisalHome = GetEnv("ORBISAL_HOME");
  env.orbisalInstall = GetEnv("ORBISAL_INSTALL_DIR");
  env.xdgDataHome = GetEnv("XDG_DATA_HOME");
  env.xdgConfigHome = GetEnv("XDG_CONFIG_HOME");
  env.home = GetEnv("HOME");
  std::error_code ec;
  env.executable = fs::read_symlink("/proc/self/exe", ec);
  return env;
}

fs::path InstallTree(const FolderEnvironment& env) {
  if (!env.orbisalInstall.empty()) return fs::path(env.orbisalInstall);
  return env.executable.parent_path().parent_path() / "share" / "orbisal";
}

fs::path UserProgramFolder(const FolderEnvironment& env) {
  if (!env.orbisalHome.empty()) return fs::path(env.orbisalHome);
  if (!env.xdgDataHome.empty() && fs::path(env.xdgDataHome).is_absolute())
    return fs::path(env.xdgDataHome) / "orbisal";
  return fs::path(env.home) / ".local" / "share" / "orbisal";
}

fs::path UserConfigFolder(const FolderEnvironment& env) {
  if (!env.xdgConfigHome.empty() && fs::path(env.xdgConfigHome).is_absolute())
    return fs::path(env.xdgConfigHome) / "orbisal";
  return fs::path(env.home) / ".config" / "orbisal";
}

SeedResult SeedProgramFolder(const fs::path& installTree, const fs::path& folder) {
  SeedResult result;
  std::error_code ec;
  if (!fs::is_directory(installTree, ec)) {
    result.message = "Orbisal cannot find its installed files in \"" + installTree.string() +
                     "\". Please re-install Orbisal.";
    return result;
  }
  result.firstRun = !fs::exists(folder, ec);
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    result.message = "Orbisal cannot create its program folder \"" + folder.string() + "\": " +
                     (ec ? ec.message() : std::string("it is not a folder")) + ".";
    return result;
  }
  std::string reason;
  if (!ProveWritable(folder, &reason)) {
    result.message = "Orbisal cannot write to its program folder \"" + folder.string() + "\": " + reason +
                     ". Please make the folder writable, or set ORBISAL_HOME to another folder.";
    return result;
  }
  const std::string stamp = InstallStamp(installTree);
  const fs::path stampFile = folder / kSeedStampName;
  if (result.firstRun || ReadWhole(stampFile) != stamp) {
    CopyReport report = CopyFilesSilently(installTree, "*", folder, /*recursive=*/true, /*overwrite=*/false);
    result.filesCopied = report.copied;
    result.refreshed = true;
    if (!report.ok()) {
      result.message = "Orbisal could not copy its files into \"" + folder.string() + "\":\n" + report.failures.front();
      return result;
    }
    std::ofstream(stampFile, std::ios::binary | std::ios::trunc) << stamp;
  }
  result.ok = true;
  return result;
}

}  // namespace orbisal
