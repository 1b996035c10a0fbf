#include "feeds/LocationMaster.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <charconv>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"
#include "platform/IniFile.h"

namespace orbisal::feeds {
namespace {

bool HexDigest(std::string_view s) {
  if (s.size() != 64) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

LocationMaster Refuse(std::string why) {
  LocationMaster m;
  m.error = std::move(why);
  return m;
}

}  // namespace

LocationMaster ReadLocationMaster(const std::filesystem::path& path, const std::vector<std::string>& knownNames) {
  const IniFile ini(path, IniFile::Mode::kBatch);
  if (!ini.Readable()) return Refuse("the location master cannot be read");
  LocationMaster m;
  m.release = ini.ReadString("Master", "Release", "");
  m.date = ini.ReadString("Master", "Date", "");
  long release = 0;
  const auto r = std::from_chars(m.release.data(), m.release.data() + m.release.size(), release);
  if (r.ec != std::errc{} || r.ptr != m.release.data() + m.release.size() || release <= 0)
    return Refuse("the location master has no release number");
  for (const std::string& key : ini.Keys("Files")) {
    const std::string* known = nullptr;
    for (const std::string& name : knownNames)
      if (EqualNoCase(key, name)) known = &name;
    if (!known) return Refuse("the location master names a file the program does not use: " + key);
    for (const MasterFile& f : m.files)
      if (f.name == *known) return Refuse("the location master names " + key + " twice");
    const std::string value = ini.ReadString("Files", key, "");
    const auto blank = value.find(' ');
    MasterFile file;
    file.name = *known;
    const std::string size = value.substr(0, blank);
    const auto sr = std::from_chars(size.data(), size.data() + size.size(), file.size);
    file.sha256 = blank == std::string::npos ? std::string{} : AsciiLowered(value.substr(blank + 1));
    if (sr.ec != std::errc{} || sr.ptr != size.data() + size.size() || file.size == 0 ||
        file.size > kMaxLocationFileBytes || !HexDigest(file.sha256))
      return Refuse("the location master's line for " + key + " is not a size and a SHA-256 digest");
    m.files.push_back(std::move(file));
  }
  if (m.files.empty()) return Refuse("the location master names no files");
  m.ok = true;
  return m;
}

std::string FileSha256(const std::filesystem::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return hash.result().toHex().toStdString();
}

std::string StagedFileProblem(const std::filesystem::path& staged, const MasterFile& expected) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(staged, ec)) return expected.name + " was not downloaded";
  const auto size = std::filesystem::file_size(staged, ec);
  if (ec || size != expected.size)
    return expected.name + " has " + std::to_string(ec ? 0 : size) + " bytes, not " + std::to_string(expected.size);
  if (FileSha256(staged) != expected.sha256) return expected.name + " does not match its SHA-256 digest";
  return {};
}

LocationInstall InstallLocationFiles(const LocationMaster& master, const std::filesystem::path& stagingFolder,
                                     const std::filesystem::path& dataFolder,
                                     const std::filesystem::path& backupFolder, const LocationFileCheck& check) {
  namespace fs = std::filesystem;
  LocationInstall out;
  if (!master.ok) {
    out.error = master.error;
    return out;
  }
  for (const MasterFile& f : master.files) {
    std::string problem = StagedFileProblem(stagingFolder / f.name, f);
    if (problem.empty() && check) problem = check(stagingFolder / f.name, f.name);
    if (!problem.empty()) {
      out.error = problem;
      return out;
    }
  }
  std::error_code ec;
  fs::create_directories(backupFolder, ec);
  std::vector<std::string> backedUp;
  for (const MasterFile& f : master.files) {
    if (!fs::exists(dataFolder / f.name, ec)) continue;
    std::string why;
    if (!CopyFileAtomically(dataFolder / f.name, backupFolder / f.name, &why)) {
      out.error = "the current location files could not be kept: " + why;
      return out;
    }
    backedUp.push_back(f.name);
  }
  std::vector<std::string> replaced;
  for (const MasterFile& f : master.files) {
    fs::rename(stagingFolder / f.name, dataFolder / f.name, ec);
    if (ec) {
      out.error = "Unable to write to " + (dataFolder / f.name).string() + ": " + ec.message();
      // Put back what was already replaced, so the set stays of one release.
      for (const std::string& name : replaced) {
        std::error_code ignored;
        bool hadOld = false;
        for (const std::string& b : backedUp) hadOld = hadOld || b == name;
        if (hadOld) CopyFileAtomically(backupFolder / name, dataFolder / name);
        else fs::remove(dataFolder / name, ignored);
      }
      return out;
    }
    replaced.push_back(f.name);
  }
  out.ok = true;
  return out;
}

}  // namespace orbisal::feeds
