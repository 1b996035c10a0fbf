#pragma once

// The few machine-wide and per-user values the program keeps outside its
// program folder (install path and version, the run-log switch "CRCW", the
// pending data update): a small store of keys and string or integer values
// under two roots, local machine and current user, kept in one INI file in
// the user's configuration folder.
//
// Keys are backslash paths ("Software\Orbisal\"); leading, trailing and
// doubled backslashes do not matter, and key and value names are matched
// without regard to ASCII letter case. In the file each key is a section
// named by its root and path, each value one line:
//
//   [HKEY_LOCAL_MACHINE\Software\Orbisal]
//   Path="/home/ann/.local/share/orbisal/"
//   Build=dword:2019
//
// A string is written in double quotes; a hand-written value without them
// (CRCW=1) reads as that text. Strings are single-line texts of at most 2047
// characters.
//
// Every call reports through a status code, as the program's registry
// helpers always have: 0 done, 1 the value is missing, 2 the key could not be
// opened (the store cannot be read, or a write cannot be saved). A failed
// call leaves the caller's variable unchanged.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace orbisal {

enum class RegistryRoot { kLocalMachine, kCurrentUser };

inline constexpr int kRegistryDone = 0;
inline constexpr int kRegistryValueMissing = 1;
inline constexpr int kRegistryKeyNotOpened = 2;

class RegistryStore {
 public:
  static constexpr const char* kFileName = "registry.ini";

  // The store in `folder` (created with the file on the first write).
  explicit RegistryStore(std::filesystem::path folder);

  // The user's store: $XDG_CONFIG_HOME/orbisal, else ~/.config/orbisal.
  static RegistryStore ForCurrentUser();

  const std::filesystem::path& FilePath() const { return ini_.Path(); }

  // The reason of the last status 2, for a log or a message.
  const std::string& LastError() const { return lastError_; }

  // An empty string counts as missing (1): no value the program keeps is
  // legitimately empty, and an empty install path would send the program
  // looking for its files in the current folder. A value stored as an
  // integer is not a string, and the reverse: that reads as missing too.
  int ReadString(RegistryRoot root, std::string_view key, std::string_view name,
                 std::string& value) const;
  int ReadInteger(RegistryRoot root, std::string_view key, std::string_view name,
                  std::int32_t& value) const;

  // 0, or 2 when the value cannot be saved (or its name cannot be stored:
  // it holds "=" or a line break, or starts with "[" or ";").
  int WriteString(RegistryRoot root, std::string_view key, std::string_view name,
                  std::string_view value);
  int WriteInteger(RegistryRoot root, std::string_view key, std::string_view name,
                   std::int32_t value);

  // 0 when the value was removed, 1 when there was none, 2 when the store
  // cannot be read or saved.
  int DeleteValue(RegistryRoot root, std::string_view key, std::string_view name);

 private:
  // The section of a key, or an empty text for a key path that cannot be
  // stored.
  static std::string SectionOf(RegistryRoot root, std::string_view key);
  int Write(RegistryRoot root, std::string_view key, std::string_view name, const std::string& stored);
  // The stored text of a value: 0 found, 1 missing, 2 store unreadable.
  int Find(RegistryRoot root, std::string_view key, std::string_view name, std::string& stored) const;

  std::filesystem::path folder_;
  IniFile ini_;
  mutable std::string lastError_;
};

}  // namespace orbisal
