/*
 * Stores registry-style values as lines of one ini file in the user's configuration folder. A root
 * and key become a section name, and a value name becomes a line name. Reads and deletions go
 * through one lookup and writes through one store step, so all share the same name checks and
 * status codes. Text is kept in quotes and integers behind a prefix, which is how a read tells the
 * two types apart.
 */
#include "platform/RegistryStore.h"

#include "platform/ProgramFolder.h"

#include <system_error>

namespace orbisal {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIntegerPrefix = "dword:";

const char* RootName(RegistryRoot root) {
  return root == RegistryRoot::kLocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

// The value's line name: the unnamed (default) value is "@", as in exported
// registry files. Empty when the name cannot be a line name.
std::string LineName(std::string_view name) {
  // The names refused below would break the line format: "=" would end the name early, a line
  // break would split the line, and a leading "[" or ";", even after blanks, would look like a
  // section or a comment.
  if (name.empty()) return "@";
  if (name.find_first_of("=\r\n") != std::string_view::npos) return {};
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos || name[first] == '[' || name[first] == ';') return {};
  return std::string(name);
}

}  // namespace

// `ini_` is built from the member `folder_`, since the parameter has been moved from by then;
// `folder_` must therefore stay declared before `ini_`.
RegistryStore::RegistryStore(fs::path folder)
    : folder_(std::move(folder)), ini_(folder_ / kFileName) {}

RegistryStore RegistryStore::ForCurrentUser() {
  return RegistryStore(UserConfigFolder(FolderEnvironment::FromProcess()));
}

// Empty parts are dropped, so "\Software\\Orbisal" under the current user gives
// "HKEY_CURRENT_USER\Software\Orbisal", and an empty key gives the root alone. An empty result can
// only mean a refused key.
std::string RegistryStore::SectionOf(RegistryRoot root, std::string_view key) {
  std::string section = RootName(root);
  std::size_t start = 0;
  while (start <= key.size()) {
    std::size_t end = key.find('\\', start);
    if (end == std::string_view::npos) end = key.size();
    std::string_view part = key.substr(start, end - start);
    if (!part.empty()) {
      if (part.find_first_of("[]\r\n") != std::string_view::npos) return {};
      section += '\\';
      section += part;
    }
    // When no separator is left, `end` is the key's size, so this steps past it and ends the loop.
    start = end + 1;
  }
  return section;
}

int RegistryStore::Find(RegistryRoot root, std::string_view key, std::string_view name,
                        std::string& stored) const {
  const std::string section = SectionOf(root, key);
  if (section.empty()) {
    lastError_ = "The key \"" + std::string(key) + "\" cannot be opened";
    return kRegistryKeyNotOpened;
  }
  if (!ini_.Readable()) {
    lastError_ = ini_.LastError();
    return kRegistryKeyNotOpened;
  }
  const std::string line = LineName(name);
  // A name that could never have been written counts as missing, not as an error, and `lastError_`
  // is left as it was.
  if (line.empty() || !ini_.ValueExists(section, line)) return kRegistryValueMissing;
  stored = ini_.ReadString(section, line, "");
  return kRegistryDone;
}

int RegistryStore::ReadString(RegistryRoot root, std::string_view key, std::string_view name,
                              std::string& value) const {
  std::string stored;
  int status = Find(root, key, name, stored);
  if (status != kRegistryDone) return status;
  std::string_view text = stored;
  // The quote is tested before the prefix, so a stored "dword:5" in quotes is read as text, while
  // a bare dword:5 is an integer and missing here.
  if (!text.empty() && text.front() == '"') {
    // The closing quote may have been cut off with an overlong value.
    text.remove_prefix(1);
    if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  } else if (text.substr(0, kIntegerPrefix.size()) == kIntegerPrefix) {
    return kRegistryValueMissing;
  }
  // Empty text is reported as missing too, and `value` keeps what the caller put in it.
  if (text.empty()) return kRegistryValueMissing;
  value = std::string(text);
  return kRegistryDone;
}

int RegistryStore::ReadInteger(RegistryRoot root, std::string_view key, std::string_view name,
                               std::int32_t& value) const {
  std::string stored;
  int status = Find(root, key, name, stored);
  if (status != kRegistryDone) return status;
  std::string_view text = stored;
  if (text.substr(0, kIntegerPrefix.size()) != kIntegerPrefix) return kRegistryValueMissing;
  std::int32_t number = 0;
  if (!ParseIniInteger(text.substr(kIntegerPrefix.size()), number)) return kRegistryValueMissing;
  value = number;
  return kRegistryDone;
}

int RegistryStore::Write(RegistryRoot root, std::string_view key, std::string_view name,
                         const std::string& stored) {
  const std::string section = SectionOf(root, key);
  const std::string line = LineName(name);
  if (section.empty() || line.empty()) {
    lastError_ = "The value \"" + std::string(name) + "\" of \"" + std::string(key) + "\" cannot be stored";
    return kRegistryKeyNotOpened;
  }
  std::error_code ec;
  // The folder is created at the first write, not by the constructor; one that already exists is
  // no error.
  fs::create_directories(folder_, ec);
  if (ec) {
    lastError_ = "Unable to write to " + ini_.Path().string() + ": cannot create the folder " +
                 folder_.string() + " (" + ec.message() + ")";
    return kRegistryKeyNotOpened;
  }
  if (!ini_.WriteString(section, line, stored)) {
    lastError_ = ini_.LastError();
    return kRegistryKeyNotOpened;
  }
  return kRegistryDone;
}

int RegistryStore::WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                               std::string_view value) {
  return Write(root, key, name, "\"" + std::string(value) + "\"");
}

int RegistryStore::WriteInteger(RegistryRoot root, std::string_view key, std::string_view name,
                                std::int32_t value) {
  return Write(root, key, name, std::string(kIntegerPrefix) + std::to_string(value));
}

int RegistryStore::DeleteValue(RegistryRoot root, std::string_view key, std::string_view name) {
  std::string stored;
  int status = Find(root, key, name, stored);
  if (status != kRegistryDone) return status;
  // `Find` has succeeded, so neither the section nor the line name can be empty here.
  if (!ini_.DeleteKey(SectionOf(root, key), LineName(name))) {
    lastError_ = ini_.LastError();
    return kRegistryKeyNotOpened;
  }
  return kRegistryDone;
}

}  // namespace orbisal
