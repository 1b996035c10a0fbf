#include "platform/ProgramFolder.h"

#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Version.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

// The stamp file of earlier versions: the install stamp alone, written once
// a seeding had copied every file.
constexpr const char* kOldSeedStampName = ".orbisal-seed";
constexpr const char* kManifestHeader = "orbisal seeding 1";

std::string GetEnv(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// A stamp of the install tree: the modification times of its top-level
// entries and the program's version. It changes when a new version is
// installed, which is when seeding must look for new files; an unchanged
// stamp lets the start-up skip walking the tree.
std::string InstallStamp(const fs::path& installTree) {
  std::ostringstream out;
  out.imbue(std::locale::classic());  // no digit grouping in the times
  out << kVersionText << ' ' << kBuildText << '\n';
  std::error_code ec;
  for (fs::directory_iterator it(installTree, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryEc;
    auto time = fs::last_write_time(it->path(), entryEc).time_since_epoch().count();
    out << it->path().filename().string() << ' ' << time << '\n';
  }
  return out.str();
}

// FNV-1a: a short, stable text for the stamp in the manifest.
std::string StampDigest(const std::string& stamp) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : stamp) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string DiskFullMessage(const fs::path& folder) {
  return "The disk that holds Orbisal's program folder \"" + folder.string() +
         "\" is full. Please free some space on it, then start Orbisal again.";
}

// Writes and removes a probe file; the probe never stays behind, whatever
// failed. `code` is the errno of the failure.
bool ProveWritable(const fs::path& folder, int* code) {
  const fs::path probe = folder / ".orbisal-write-test";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    *code = errno;
    return false;
  }
  // File systems reserve the blocks of a write when it is made, so a full
  // disk shows here without waiting for the data to reach it.
  bool ok = ::write(fd, "ok", 2) == 2;
  if (!ok) *code = errno ? errno : EIO;
  if (::close(fd) != 0 && ok) {
    *code = errno;
    ok = false;
  }
  ::unlink(probe.c_str());
  return ok;
}

struct FileStamp {
  bool exists = false;
  bool regular = false;
  std::int64_t size = 0;
  std::int64_t modifiedNs = 0;
};

FileStamp StampOf(const char* path) {
  FileStamp stamp;
  struct stat st {};
  if (::stat(path, &st) != 0) return stamp;
  stamp.exists = true;
  stamp.regular = S_ISREG(st.st_mode);
  stamp.size = st.st_size;
  stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return stamp;
}

FileStamp StampOf(const fs::path& path) { return StampOf(path.c_str()); }

// One seeded file: its path below the install tree and below the program
// folder (the folder's own spelling of names it already had), and the size
// and time of the copy when it was seeded.
struct ManifestEntry {
  std::string source, target;
  std::int64_t size = 0, modifiedNs = 0;
};

struct Manifest {
  bool present = false;
  std::string digest;
  std::vector<ManifestEntry> entries;
};

// Reads "<integer> " at the start of `line`, and moves past it.
bool TakeNumber(std::string_view& line, std::int64_t& value) {
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (ec != std::errc() || end == line.data() + line.size() || *end != ' ') return false;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()) + 1);
  return true;
}

Manifest ReadManifest(const fs::path& file) {
  Manifest manifest;
  std::ifstream in(file, std::ios::binary);
  if (!in) return manifest;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string_view rest = text;
  auto nextLine = [&rest](std::string_view& line) {
    const std::size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) return false;  // a line without its end was cut off
    line = rest.substr(0, nl);
    rest.remove_prefix(nl + 1);
    return true;
  };
  std::string_view line;
  if (!nextLine(line) || line != kManifestHeader) return manifest;
  if (!nextLine(line) || line.substr(0, 6) != "stamp ") return manifest;
  manifest.digest = std::string(line.substr(6));
  // A manifest cut short has lost entries: without its last line it counts
  // as none.
  while (nextLine(line)) {
    if (line == "end") {
      manifest.present = true;
      break;
    }
    ManifestEntry e;
    if (!TakeNumber(line, e.size) || !TakeNumber(line, e.modifiedNs)) continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    e.source = std::string(line.substr(0, tab));
    e.target = std::string(line.substr(tab + 1));
    manifest.entries.push_back(std::move(e));
  }
  if (!manifest.present) manifest.entries.clear();
  return manifest;
}

bool WriteManifest(const fs::path& file, const std::string& digest, const std::vector<ManifestEntry>& entries,
                   std::string* error) {
  std::string text = std::string(kManifestHeader) + "\nstamp " + digest + "\n";
  text.reserve(entries.size() * 80);
  for (const ManifestEntry& e : entries) {
    text += std::to_string(e.size) + ' ' + std::to_string(e.modifiedNs) + ' ' + e.source + '\t' + e.target + '\n';
  }
  text += "end\n";
  return WriteFileAtomically(file, text, error);
}

// Copies `source` to `target` through a temporary file in the target's
// folder, renamed into place once the whole content is written. The copy is
// the user's to change whatever the install tree's permissions. Returns 0 or
// the errno of the failure (the temporary file is removed then).
int CopyInOneStep(const fs::path& source, const fs::path& target) {
  static unsigned counter = 0;
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat st {};
  if (::fstat(in, &st) != 0) {
    const int code = errno;
    ::close(in);
    return code;
  }
  const fs::path temp = target.parent_path() / ("." + target.filename().string() + ".tmp-" +
                                                std::to_string(::getpid()) + "-" + std::to_string(counter++));
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, (st.st_mode & 0777) | 0600);
  if (out < 0) {
    const int code = errno;
    ::close(in);
    return code;
  }
  int code = 0;
  off_t left = st.st_size;
  bool inKernel = true;
  char buffer[65536];
  while (left > 0 && code == 0) {
    ssize_t n = -1;
    if (inKernel) {
      n = ::copy_file_range(in, nullptr, out, nullptr, static_cast<std::size_t>(left), 0);
      // Some file systems cannot copy between each other in the kernel.
      if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
        inKernel = false;
        continue;
      }
    } else {
      n = ::read(in, buffer, sizeof buffer);
      for (ssize_t done = 0; n > 0 && done < n;) {
        const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          code = w < 0 ? errno : EIO;
          break;
        }
        done += w;
      }
    }
    if (code != 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) code = errno ? errno : EIO;
    else if (n == 0) code = EIO;  // the source got shorter while it was copied
    else left -= n;
  }
  ::close(in);
  if (::close(out) != 0 && code == 0) code = errno;
  if (code == 0 && ::rename(temp.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) ::unlink(temp.c_str());
  return code;
}

// The entries of one folder of the program folder, found by name without
// regard to ASCII case (an exact match first), listed once per folder.
class FolderListing {
 public:
  explicit FolderListing(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      names_.push_back(it->path().filename().string());
    }
  }
  std::string Find(const std::string& name) const {
    for (const std::string& n : names_) {
      if (n == name) return n;
    }
    for (const std::string& n : names_) {
      if (EqualNoCase(n, name)) return n;
    }
    return {};
  }

 private:
  std::vector<std::string> names_;
};

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

class Seeder {
 public:
  Seeder(const fs::path& install, const fs::path& folder, const Manifest& old, bool trustOldTimes,
         std::int64_t oldSeedNs)
      : install_(install), folder_(folder), trustOldTimes_(trustOldTimes), oldSeedNs_(oldSeedNs) {
    for (const ManifestEntry& e : old.entries) known_.emplace(e.target, e);
    hadManifest_ = old.present;
  }

  void Walk(const std::string& source, const std::string& target);
  std::vector<ManifestEntry> entries;
  std::vector<std::string> failures;
  int firstFailure = 0;
  int copied = 0, repaired = 0;

 private:
  // True when a present copy that differs from the installed file may be
  // replaced: the user has not changed it since it was seeded.
  bool Untouched(const std::string& target, const FileStamp& now) const {
    auto it = known_.find(target);
    if (it != known_.end()) return now.modifiedNs <= it->second.modifiedNs;
    if (hadManifest_) return false;  // a file of the user's that the install tree now ships too
    // No seeding ever completed with a manifest: the program has not run
    // from this folder yet, or an earlier version seeded it; then only the
    // files not written since that seeding are the shipped copies.
    return trustOldTimes_ || now.modifiedNs <= oldSeedNs_;
  }
  void Copy(const fs::path& from, const std::string& source, const std::string& target, bool repair);

  const fs::path& install_;
  const fs::path& folder_;
  bool trustOldTimes_;
  std::int64_t oldSeedNs_;
  bool hadManifest_ = false;
  std::map<std::string, ManifestEntry> known_;
};

void Seeder::Copy(const fs::path& from, const std::string& source, const std::string& target, bool repair) {
  const fs::path to = folder_ / target;
  if (const int code = CopyInOneStep(from, to)) {
    if (firstFailure == 0) firstFailure = code;
    failures.push_back(to.string() + ": " + std::strerror(code));
    return;
  }
  const FileStamp now = StampOf(to);
  entries.push_back({source, target, now.size, now.modifiedNs});
  ++(repair ? repaired : copied);
}

void Seeder::Walk(const std::string& source, const std::string& target) {
  const fs::path from = install_ / source;
  const fs::path to = folder_ / target;
  std::error_code ec;
  if (!target.empty() && ::mkdir(to.c_str(), 0777) != 0 && errno != EEXIST) {
    const int code = errno;
    failures.push_back(to.string() + ": " + std::strerror(code));
    if (firstFailure == 0) firstFailure = code;
    return;
  }
  const FolderListing listing(to);
  for (fs::directory_iterator it(from, ec), end; it != end; it.increment(ec)) {
    if (ec) {
      failures.push_back(from.string() + ": " + ec.message());
      if (firstFailure == 0) firstFailure = ec.value();
      return;
    }
    const std::string name = it->path().filename().string();
    if (source.empty() && (name == kSeedManifestName || name == kOldSeedStampName)) continue;
    std::string existing = listing.Find(name);
    const std::string childSource = Joined(source, name);
    const std::string childTarget = Joined(target, existing.empty() ? name : existing);
    std::error_code typeEc;
    if (it->is_directory(typeEc)) {
      Walk(childSource, childTarget);
      continue;
    }
    if (!it->is_regular_file(typeEc)) continue;
    if (existing.empty()) {
      Copy(it->path(), childSource, childTarget, false);
      continue;
    }
    const FileStamp now = StampOf(folder_ / childTarget);
    if (!now.regular) continue;  // a folder of that name: the start-up reports it
    const std::int64_t installSize = static_cast<std::int64_t>(it->file_size(typeEc));
    if (now.size == installSize) {
      // Kept as seeded, unless it was the user's already.
      auto known = known_.find(childTarget);
      if (known != known_.end()) entries.push_back(known->second);
      else if (Untouched(childTarget, now)) entries.push_back({childSource, childTarget, now.size, now.modifiedNs});
      continue;
    }
    if (Untouched(childTarget, now)) Copy(it->path(), childSource, childTarget, true);
  }
}

}  // namespace

namespace {

// The folder's tree by its entries' names and types, as the directory
// gives them: every start walks some seven hundred entries, and making a
// path and asking for the status of each costs more than reading them.
// Folders reached through a link are not entered; one that cannot be
// read is left out.
int RemoveSaveTemporariesBelow(const std::string& folder) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  int removed = 0;
  std::vector<std::string> folders;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    std::string path = folder + '/' + entry->d_name;
    unsigned char type = entry->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      if (lstat(path.c_str(), &st) != 0) continue;
      type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    }
    if (type == DT_DIR) {
      folders.push_back(std::move(path));
      continue;
    }
    if (!IsSaveTemporaryName(name)) continue;
    std::error_code ec;
    if (fs::is_regular_file(path, ec) && fs::remove(path, ec)) ++removed;
  }
  closedir(dir);
  for (const std::string& inner : folders) removed += RemoveSaveTemporariesBelow(inner);
  return removed;
}

}  // namespace

int RemoveSaveTemporaries(const fs::path& folder) { return RemoveSaveTemporariesBelow(folder.string()); }

bool IsSaveTemporaryName(std::string_view name) {
  // "." NAME ".tmp-" digits "-" digits
  if (name.size() < 10 || name.front() != '.') return false;
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || dash + 1 == name.size()) return false;
  auto digits = [](std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(dash + 1))) return false;
  const std::size_t tmp = name.rfind(".tmp-", dash);
  if (tmp == std::string_view::npos || tmp < 2) return false;
  return digits(name.substr(tmp + 5, dash - tmp - 5));
}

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
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    result.message = "Orbisal cannot create its program folder \"" + folder.string() + "\": " +
                     (ec ? ec.message() : std::string("it is not a folder")) + ".";
    if (ec.value() == ENOSPC) result.message = DiskFullMessage(folder);
    return result;
  }
  int code = 0;
  if (!ProveWritable(folder, &code)) {
    result.message = code == ENOSPC || code == EDQUOT
                         ? DiskFullMessage(folder)
                         : "Orbisal cannot write to its program folder \"" + folder.string() + "\": " +
                               std::strerror(code) +
                               ". Please make the folder writable, or set ORBISAL_HOME to another folder.";
    return result;
  }
  result.temporariesRemoved = RemoveSaveTemporaries(folder);

  const fs::path manifestFile = folder / kSeedManifestName;
  const Manifest manifest = ReadManifest(manifestFile);
  const FileStamp oldStamp = StampOf(folder / kOldSeedStampName);
  result.firstRun = !StampOf(manifestFile).exists && !oldStamp.exists;
  const std::string digest = StampDigest(InstallStamp(installTree));

  if (manifest.present && manifest.digest == digest) {
    // The usual start: only the seeded files are looked at, and an
    // untouched one whose size is no longer the installed one is copied again.
    std::vector<ManifestEntry> entries = manifest.entries;
    bool changed = false;
    // Some seven hundred files: their names are joined as text, which
    // spares splitting each path into its components.
    const std::string prefix = (folder / "").string();
    std::string name;
    for (ManifestEntry& e : entries) {
      name.assign(prefix).append(e.target);
      const FileStamp now = StampOf(name.c_str());
      if (!now.regular || now.modifiedNs > e.modifiedNs || now.size == e.size) continue;
      if (CopyInOneStep(installTree / e.source, folder / e.target) != 0) continue;
      const FileStamp copied = StampOf(folder / e.target);
      e.size = copied.size;
      e.modifiedNs = copied.modifiedNs;
      ++result.filesRepaired;
      changed = true;
    }
    std::string error;
    if (changed) WriteManifest(manifestFile, digest, entries, &error);
    result.ok = true;
    return result;
  }

  result.refreshed = true;
  Seeder seeder(installTree, folder, manifest, !oldStamp.exists, oldStamp.modifiedNs);
  seeder.Walk("", "");
  result.filesCopied = seeder.copied;
  result.filesRepaired = seeder.repaired;
  std::string error;
  if (seeder.failures.empty()) {
    // The copies are not flushed one by one (that would make the first start
    // many times slower): a copy that a crash leaves short keeps a time no
    // later than the one recorded, and the next start copies it again.
    if (!WriteManifest(manifestFile, digest, seeder.entries, &error)) {
      seeder.failures.push_back(error);
      if (error.find(std::strerror(ENOSPC)) != std::string::npos) seeder.firstFailure = ENOSPC;
    } else {
      fs::remove(folder / kOldSeedStampName, ec);
    }
  }
  if (!seeder.failures.empty()) {
    result.message = seeder.firstFailure == ENOSPC || seeder.firstFailure == EDQUOT
                         ? DiskFullMessage(folder)
                         : "Orbisal could not copy its files into \"" + folder.string() + "\":\n" +
                               seeder.failures.front();
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace orbisal
