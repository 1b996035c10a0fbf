#pragma once

// Updating the location data files from the program's server. The master is
// an INI manifest:
//
//   [Master]
//   Release=43
//   Date=01/12/2026
//   [Files]
//   Cities_Europe_4.TXT=123456 <SHA-256 of the file, 64 hex digits>
//
// Every file it names is fetched into a staging folder and checked (only the
// names the program knows, the size, the digest and the location reader's
// own check) before anything is replaced; the current files are kept in a
// backup folder first, and a failure part-way puts them back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orbisal::feeds {

struct MasterFile {
  std::string name;  // a bare file name, as it lies in Data
  std::uint64_t size = 0;
  std::string sha256;  // lower-case hex
};

struct LocationMaster {
  bool ok = false;
  std::string error;
  std::string release;  // decimal integer text
  std::string date;
  std::vector<MasterFile> files;
};

// The biggest location file we accept, in bytes.
inline constexpr std::uint64_t kMaxLocationFileBytes = 64ull << 20;

// Reads the manifest at `path`. `knownNames`: the only file names it may
// name (compared without regard to ASCII case; the name used is ours).
LocationMaster ReadLocationMaster(const std::filesystem::path& path, const std::vector<std::string>& knownNames);

// The SHA-256 of the file in lower-case hex; empty when it cannot be read.
std::string FileSha256(const std::filesystem::path& path);

// Why the staged file does not match its line of the manifest; empty when
// it does.
std::string StagedFileProblem(const std::filesystem::path& staged, const MasterFile& expected);

// The location reader's own check of one file: empty when it reads, else why.
using LocationFileCheck = std::function<std::string(const std::filesystem::path& file, const std::string& name)>;

struct LocationInstall {
  bool ok = false;
  std::string error;  // names the file and the reason
};

// Checks every staged file, copies the current ones to `backupFolder`, then
// renames the staged files over those in `dataFolder`. `stagingFolder` must
// lie on the same file system as `dataFolder`. Any failure replaces nothing.
LocationInstall InstallLocationFiles(const LocationMaster& master, const std::filesystem::path& stagingFolder,
                                     const std::filesystem::path& dataFolder,
                                     const std::filesystem::path& backupFolder, const LocationFileCheck& check);

}  // namespace orbisal::feeds
