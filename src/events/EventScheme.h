#pragma once

// Event scheme files: a named set of events in one text file of the "Data"
// folder. Scheme 0 ("Scheme600.TXT") is the master scheme; user schemes 1 to
// 25 follow as "Scheme601.TXT" .. "Scheme625.TXT".
//
// File layout, one field per line, CR LF, Windows-1252:
//   "7.00"                the version ("6.00" and "3.00" mark older files)
//   N                     the number of records
//   (empty)
//   N records of 12 lines: the 11 fields of EventRecord, then an empty line.
//
// Fields are kept as the texts they are in the file, so a record that this
// program does not understand is still written back as it was read. The
// count line is a hint: every whole record the file holds is read, also
// beyond the count and beyond the 600 a scheme may be given here.
//
// A file that does not hold its text in this layout (a field longer than
// 255 characters, text where an empty line belongs, a record cut short, a
// count above the records) is damaged: a save would lose what could not be
// read, so its owner shows what could be read and does not save over it.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

inline constexpr int kMaxStoredEvents = 600;
inline constexpr int kMaxActiveEvents = 50;
inline constexpr const char* kSchemeVersion = "7.00";

// One event; numbers as plain decimal text, flags the exact words "True" and
// "False" (compared with letter case).
struct EventRecord {
  std::string Name;
  std::string Day;               // day 1..31; the occurrence 0..5 with a weekday; the rule code when computed
  std::string Weekday;           // 0 Monday .. 6 Sunday; 7 = a fixed date
  std::string Month;             // 0 January .. 11 December
  std::string WeekendMove;       // 0 none, 1 previous Friday, 2 next Monday, 3 next Tuesday,
                                 // 4 closest work day, 5 next Wednesday
  std::string WeekendExclusion;  // 0 none, 1 no move on a Saturday, 2 no move on a Sunday
  std::string Active;            // "True": shown this year
  std::string Computed;          // "True": the date comes from the rule code in Day
  std::string Category;          // 0..19
  std::string OneOff;            // "True": only in OneOffYear
  std::string OneOffYear;

  static constexpr int kFieldCount = 11;
  std::array<std::string*, kFieldCount> Fields();
  std::array<const std::string*, kFieldCount> Fields() const;
  friend bool operator==(const EventRecord&, const EventRecord&) = default;
};

struct EventSchemeFile {
  std::string version;
  std::vector<EventRecord> records;  // in file order (name order as the writers keep it)
  // Why the file is damaged, one clause each ("it ends inside event 7,
  // after 4 of its 11 lines"); empty when it is in its layout. The records
  // that could be read are loaded all the same.
  std::vector<std::string> problems;
  bool Damaged() const { return !problems.empty(); }
  // A "3.00" or "6.00" file: read with its corrections, to be written back
  // in the current layout.
  bool converted = false;
};

// "Scheme600.TXT" .. "Scheme625.TXT"; empty for a number outside 0..25.
std::string SchemeFileTitle(int scheme);
// The file of scheme `scheme` in the program folder's "Data" folder (matched
// without letter case); the folder alone for a number outside 0..25.
std::filesystem::path SchemeFilePath(const std::filesystem::path& programFolder, int scheme);

// Reads a scheme from the file's bytes. Older versions get the daylight-saving
// corrections of their US records (second Sunday of March, first Sunday of
// November). A field longer than 255 characters reads as its first 255.
EventSchemeFile ParseEventScheme(std::string_view content);

// The file's bytes for the records, in the current layout. Records with rule
// codes 47 to 50 get their fixed season names ("Spring Begins", ...), which
// the year's evaluation replaces by texts with a time only for display.
std::string FormatEventScheme(const std::vector<EventRecord>& records);

struct SchemeReadResult {
  bool ok = false;       // the file was read (possibly with problems)
  bool missing = false;  // no such file
  std::string error;     // why it could not be read
  std::string rewriteError;  // an older file that could not be written in the current layout
  EventSchemeFile scheme;
};
SchemeReadResult ReadEventSchemeFile(const std::filesystem::path& path);

// Saves atomically; false with `error` set when the old file had to stay.
bool WriteEventSchemeFile(const std::filesystem::path& path, const std::vector<EventRecord>& records,
                          std::string* error = nullptr);

// Reads a scheme and, for an older version that is not damaged, writes it
// back in the current layout. A failed rewrite is reported in `rewriteError`
// (the events are loaded all the same).
SchemeReadResult LoadEventScheme(const std::filesystem::path& path);

// Sorts records by name (byte order), equal names keeping their order.
void SortEventsByName(std::vector<EventRecord>& records);

}  // namespace orbisal
