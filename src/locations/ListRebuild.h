#pragma once

// The city lists' two maintenance paths: writing a loaded list out as a
// comma-separated file, and rebuilding the list files from the three master
// files into a dated folder beside the live ones (which it never touches).
//
// Master lines hold a record's lines as comma-ended fields; a run of commas
// is one separator, so empty fields vanish. In MASTER_CONTINENT.CSV field 19
// is the list code (0 United Kingdom .. 13 HOTTEST, sorted, without gaps) and
// the text after the last comma is not read; in MASTER_CAPITALS.CSV and
// MASTER_ALPHA.CSV every field is a record line, the last one too.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

// The fields of a master line. `withTail`: the text after the last comma is
// a field as well.
std::vector<std::string> MasterFields(std::string_view line, bool withTail);

// The export of a list file's lines (count, blank, records of
// `recordLines` lines each followed by a separator): the count line as
// read, then each counted record's first 18 lines joined by ",", CR LF
// line ends. Reading stops at the file's end.
std::string ListExportText(const std::vector<std::string>& listLines, int recordLines);

// Where the export of list `index` (0..15) goes: the list's name part and
// "B.CSV" in the Data folder ("UK_4B.CSV").
std::filesystem::path ListExportPath(const std::filesystem::path& dataFolder, int index);

struct RebuildResult {
  std::filesystem::path folder;        // Data/LOCATION_FILES_<stamp>
  std::vector<std::string> written;    // file names of the results, in order
  std::vector<std::string> problems;   // files that could not be written, with the reason
};

// Rebuilds the lists from the master files of `dataFolder` into
// Data/LOCATION_FILES_<stamp> (`stamp` as "ddmmyy_hhnnss"): UK_4 .. ALPHA_4
// as list files; COUNTRIES_4o, COLDEST_4o and HOTTEST_4o stay in their
// intermediate form. A master file that is missing is skipped.
RebuildResult RebuildCityListFiles(const std::filesystem::path& dataFolder, const std::string& stamp);

}  // namespace orbisal
