#include "core/startup/DamagedFiles.h"

#include "platform/AtomicFileWriter.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

bool ReadAll(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

std::string NameOnly(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

}  // namespace

std::string SettingsBackupName(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  if (slash == std::string_view::npos) return "Backups\\INI\\" + std::string(name);
  return "Backups\\" + std::string(name);
}

fs::path KeepDamagedCopy(const fs::path& file, std::string* error) {
  std::string text;
  if (!ReadAll(file, text)) {
    if (error) *error = "Unable to read " + file.string();
    return {};
  }
  for (int n = 1; n < 100; ++n) {
    const fs::path copy = file.string() + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
    std::error_code ec;
    if (fs::exists(copy, ec)) {
      std::string kept;
      if (ReadAll(copy, kept) && kept == text) return copy;
      continue;
    }
    if (!WriteFileAtomically(copy, text, error)) return {};
    return copy;
  }
  if (error) *error = "Unable to write to " + file.string() + ".damaged: too many copies are kept already";
  return {};
}

std::string DamagedFilesText(const std::vector<DamagedFileCase>& cases, bool ask) {
  const bool one = cases.size() == 1;
  std::string text = one ? "Orbisal could not read one of its settings files; it looks damaged:\r\r"
                         : "Orbisal could not read some of its settings files; they look damaged:\r\r";
  for (const DamagedFileCase& c : cases) text += NameOnly(c.file.name) + ": " + c.file.reason + "\r";
  bool allKept = true;
  for (const DamagedFileCase& c : cases) allKept = allKept && !c.copy.empty();
  if (allKept) {
    text += one ? "\rA copy is kept beside it, with \".damaged\" added to its name.\r\r"
                : "\rA copy of each is kept beside it, with \".damaged\" added to its name.\r\r";
  } else {
    text += "\rCopies of the damaged text could not all be kept; see the error log.\r\r";
  }
  if (!ask) {
    return text + (one ? "There is no sound backup of it, so the settings it holds start from their defaults."
                       : "There is no sound backup of them, so the settings they hold start from their defaults.");
  }
  std::string names;
  for (const DamagedFileCase& c : cases) {
    if (c.backup.empty()) continue;
    names += (names.empty() ? "" : ", ") + NameOnly(c.file.name);
  }
  return text + "Do you want to restore the backup of " + names +
         "? If not, the settings that could not be read start from their defaults.";
}

}  // namespace orbisal
