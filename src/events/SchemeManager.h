#pragma once

// The user's event schemes: scheme 0 is the master scheme, 1 to SchemeCount
// (at most 25) the user's, numbered without gaps. Their names, the count and
// the chosen scheme live in "Data\SCHEMES.INI" ("Location" / "Scheme Count: ",
// "Scheme Chosen: "; "Events" / "Scheme Name: <n>"); "OR600.INI" carries a
// copy of the names.
//
// Every operation keeps names and files in agreement: a scheme file is
// written or moved first, and the list names it only after that succeeded;
// a refused or failed step changes nothing and says why.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "events/EventScheme.h"

namespace orbisal {

inline constexpr int kMaxUserSchemes = 25;
inline constexpr const char* kMasterSchemeName = "Master Event File 2018";

struct SchemeList {
  int count = 0;   // SchemeCount
  int chosen = 0;  // SchemeIndex
  std::array<std::string, kMaxUserSchemes + 1> names{};  // EventNameTable
  friend bool operator==(const SchemeList&, const SchemeList&) = default;
};

// Reads the list; the count is kept within 0..25 and cut to the user schemes
// whose files exist, the chosen number within the count, and scheme 0 is
// always named "Master Event File 2018".
SchemeList ReadSchemeList(const std::filesystem::path& programFolder);
// Writes the count, the chosen scheme and the 26 names (and the names' copy
// in OR600.INI when `copyNames`).
bool WriteSchemeList(const std::filesystem::path& programFolder, const SchemeList& list, bool copyNames,
                     std::string* error = nullptr);

struct SchemeChange {
  bool ok = false;
  std::string message;  // why nothing changed, as the user is told
  SchemeList list;      // the list after the change (unchanged when !ok)
};

// A new scheme holding the master scheme's events, chosen at once.
SchemeChange NewScheme(const std::filesystem::path& programFolder, const SchemeList& list, const std::string& name);
SchemeChange RenameScheme(const std::filesystem::path& programFolder, const SchemeList& list, int scheme,
                          const std::string& name);
// Deletes a user scheme: the last scheme moves into its number; afterwards
// the master scheme is chosen.
SchemeChange DeleteScheme(const std::filesystem::path& programFolder, const SchemeList& list, int scheme);

// The one-time upgrade: the six regional schemes shipped as
// "Data\Scheme901.TXT" .. "Scheme906.TXT" become user schemes after the
// existing ones, while numbers up to 25 remain. A scheme is listed only
// once its file is in place.
struct MigrationReport {
  SchemeList list;
  int added = 0;
  std::vector<std::string> problems;
};
MigrationReport MigrateEventSchemes(const std::filesystem::path& programFolder);

}  // namespace orbisal

namespace orbisal {

// "Event Conv": old "Data\Scheme30<n>.txt" files of version "3.00" (n = 1..9)
// become scheme n with the 21 records of "Data\v6 Extra Events.TXT" added,
// sorted by name. The schemes that would be replaced, so the user can be
// asked first:
std::vector<int> OldSchemesToConvert(const std::filesystem::path& programFolder);
// Converts scheme n: the scheme file it replaces is kept as
// "Scheme60<n>.BAK", and the count written is the number of records
// written. False with `error` set when nothing was replaced.
bool ConvertOldScheme(const std::filesystem::path& programFolder, int n, std::string& error);

}  // namespace orbisal
