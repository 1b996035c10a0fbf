#pragma once

// The program's settings files: INI text with "[Section]" header lines and
// "name=value" lines below them.
//
// Matching: section and key names are compared without regard to ASCII
// letter case and after removing surrounding blanks, so "Scheme Count: " and
// "scheme count:" name one entry. The first matching section, and in it the
// first matching key, is the one read and written.
//
// Values: read as text with surrounding blanks removed, at most 2047
// characters. Integers are written in signed decimal and read as decimal, or
// as hexadecimal after "0x", "0X" or "$"; booleans are written "1" or "0" and
// read as integers (non-zero is true). Dates are written "dd/mm/yyyy" and
// read day, month, year in that order, whatever the user's regional
// settings. Text that is not a number (or not a valid date) yields the
// caller's default, as does a missing key.
//
// Writing keeps every other line (comments, blank lines, unknown keys) and
// their order. A key that is not there yet is added at the end of its
// section, spelt exactly as the caller spells it ("Font Name: 3=Arial"); a
// missing section is added at the end of the file; a missing file is created.
//
// Files are UTF-8. A byte-order mark and CRLF line ends are accepted (CRs
// doubled before the LF are all dropped); a save
// keeps the file's own line end (CRLF when its first line ended so, else LF)
// and its byte-order mark, and a new file gets LF and no mark.
//
// Two ways of writing:
//  - kWriteThrough (the default): every write is on disk, saved atomically,
//    when the call returns, and every access first picks up changes another
//    writer made to the file since.
//  - kBatch: the file is read once when the object is made; writes change the
//    copy in memory and Save() puts them all on disk in one atomic save.
// A failed save returns false, keeps the old file whole and leaves the
// reason in LastError() ("Unable to write to <path>: <reason>"). A file that
// exists but cannot be read is never overwritten: reads yield the defaults
// and writes fail.

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "platform/DateTime.h"

namespace orbisal {

// The integer reading of a value: decimal, or hexadecimal after "0x", "0X"
// or "$" (up to 8 digits, taken as the 32-bit pattern: "$FFFFFFFF" is -1),
// with an optional sign, nothing else around it. False for any other text.
bool ParseIniInteger(std::string_view text, std::int32_t& value);

// Why `text` cannot be a whole settings file: control bytes other than tab
// and line ends, or a last line without its line end. Empty when it looks
// sound.
std::string IniTextDamage(std::string_view text);

class IniFile {
 public:
  enum class Mode { kWriteThrough, kBatch };

  // Longest value text a read returns, in characters.
  static constexpr std::size_t kMaxValueLength = 2047;

  explicit IniFile(std::filesystem::path path, Mode mode = Mode::kWriteThrough);

  const std::filesystem::path& Path() const { return path_; }

  // The reason of the last failed read or save; empty when the last one
  // succeeded.
  const std::string& LastError() const { return lastError_; }

  // Why the file's text looks damaged ("it holds bytes that are not text",
  // "it ends in the middle of a line"); empty for a sound or missing file.
  // A damaged file is still read as far as its lines go.
  const std::string& Damage() const { return damage_; }

  // False when the file exists but cannot be read (a folder of that name,
  // no read permission); a missing file reads as empty and is readable.
  bool Readable() const;

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  // The keys Sections() and Keys() list here for which `other` has no
  // value (ValueExists false): how many, and the first of them. One pass
  // over each file, for the start's check of every settings file against
  // its backup.
  struct MissingKeys {
    int count = 0;
    std::string section, key;  // the first, when count > 0
  };
  MissingKeys KeysMissingFrom(const IniFile& other) const;

  // Section names in file order, each once, spelt as in the file (trimmed).
  std::vector<std::string> Sections() const;
  // Key names of the section in file order, each once, spelt as in the file
  // (trimmed).
  std::vector<std::string> Keys(std::string_view section) const;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
  // The date at midnight, or `defaultValue` as given.
  DateTime ReadDate(std::string_view section, std::string_view key, DateTime defaultValue) const;

  // Each returns false when the file could not be saved (see LastError()).
  // Line breaks inside a value would split it into lines of their own, so
  // each CR or LF in `value` is written as a blank.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view key, std::int32_t value);
  bool WriteBool(std::string_view section, std::string_view key, bool value);
  // The day of `value` (its time of day is dropped); false, with nothing
  // written, when it is no date of the years 1 to 9999.
  bool WriteDate(std::string_view section, std::string_view key, DateTime value);

  // Removes every section of that name with all its lines. True when the
  // file is saved (or nothing had to change).
  bool EraseSection(std::string_view section);
  // Removes the key's lines from the section. True when the file is saved
  // (or nothing had to change).
  bool DeleteKey(std::string_view section, std::string_view key);

  // Puts pending changes on disk (a batch's writes). True when there was
  // nothing to save or the save succeeded.
  bool Save();
  bool HasUnsavedChanges() const { return dirty_; }

 private:
  struct Stamp {
    bool exists = false;
    bool regular = false;
    int error = 0;  // errno of a failed look-up
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  static Stamp StampOf(const std::filesystem::path& path);

  void Refresh() const;  // reload when the file changed on disk (write-through only)
  void Load() const;
  bool Commit();         // save now in write-through mode
  bool CheckWritable();

  std::size_t FindSection(std::string_view section) const;      // header line, or npos
  std::size_t SectionEnd(std::size_t header) const;              // next header line, or size
  std::size_t FindKey(std::size_t header, std::string_view key) const;  // entry line, or npos
  // The lines' names, by which a file read many times over (the settings at
  // the start) finds each section and key without going through the lines.
  // Made after a few look-ups with no change of the lines' names in between,
  // so a run of writes that add keys never pays for it; any such change
  // drops it.
  bool UseIndex() const;
  void NamesChanged() const;
  void SetValue(std::string_view section, std::string_view key, std::string_view value);

  std::filesystem::path path_;
  Mode mode_;
  mutable std::vector<std::string> lines_;  // without line ends; BOM removed
  mutable bool crlf_ = false;
  mutable bool bom_ = false;
  mutable bool unreadable_ = false;
  mutable std::string damage_;
  mutable Stamp stamp_;
  mutable std::string lastError_;
  mutable std::unordered_map<std::string, std::size_t> sectionLines_;  // lower-case name -> first header
  mutable std::unordered_map<std::string, std::size_t> keyLines_;      // header, "\n", lower-case key -> line
  mutable bool indexed_ = false;
  mutable int lookupsSinceChange_ = 0;
  bool dirty_ = false;
};

}  // namespace orbisal
