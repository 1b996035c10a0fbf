#pragma once

// The location data files: city records of 19 text lines (`LocationRecord`),
// the favourites file "Data\Memorised Locations_4.TXT" (a count line, an
// empty line, then each record followed by one empty line) and the
// time-zone table "Data\TimeZones.TXT" (one zone text per line; a
// location's zone number is the 1-based line). Lines end with CR LF or LF.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

using LocationRecord = std::array<std::string, 19>;

// Line numbers (1-based, as the record's layout names them).
inline constexpr int kLocCity = 1, kLocCountry = 2, kLocLatitude = 3, kLocNorthSouth = 4, kLocLongitude = 5,
                     kLocEastWest = 6, kLocZone = 7, kLocDaylight = 8, kLocStartOccurrence = 9,
                     kLocStartWeekday = 10, kLocStartMonth = 11, kLocStartTime = 12, kLocEndOccurrence = 13,
                     kLocEndWeekday = 14, kLocEndMonth = 15, kLocEndTime = 16, kLocRank = 17, kLocCode = 18,
                     kLocForecastId = 19;

inline const std::string& Line(const LocationRecord& record, int line) {
  return record[static_cast<std::size_t>(line - 1)];
}

inline constexpr int kFavouriteSlots = 8;

// The integer at the start of `text`, as the files are read: leading blanks,
// an optional sign, the digits up to the first other character; 0 when there
// are none. A number beyond the int range reads as the nearest end of it.
int LeadingInteger(std::string_view text);
// The number at the start of `text` (decimal point '.', no exponent); 0 when
// there is none or it is not finite ("nan", "inf").
double LeadingReal(std::string_view text);

// A number of a record read with its range: the leading number of `text`
// (as above) when there is one and it lies within lo..hi.
bool LeadingRealInRange(std::string_view text, double lo, double hi, double& value);
bool LeadingIntegerInRange(std::string_view text, int lo, int hi, int& value);

// What makes a location record unusable, or "" when nothing does: a
// latitude beyond 90 degrees or a longitude beyond 180, a zone number that is
// not a line of `timeZones` (when given) or whose offset lies outside -12 to
// +14 hours, and, for a record with daylight saving, a rule field outside
// its list (day 0 to 32, weekday 0 to 7, month 0 to 13, change time 00:00 to
// 23:59). Files a download can replace hold such records; a caller reports
// and skips them.
std::string LocationRecordProblem(const LocationRecord& record, const std::vector<std::string>& timeZones);
// "hh:nn" as hours: characters 1-2 the hour, 4-5 the minute.
double ClockTextHours(std::string_view text);

// The lines of a text file without their line ends; false when it cannot be read.
bool ReadTextLines(const std::filesystem::path& path, std::vector<std::string>& lines);

struct FavouritesFile {
  int count = 0;                        // the count line as read
  std::vector<LocationRecord> records;  // at most eight
  std::string error;                    // empty when the file is in its format
  std::vector<std::string> skipped;     // one line per record left out: "Oslo: latitude 1e20 is out of range"
};

// Reads the favourites file. A count above eight, a file that ends before
// its records do, or one that holds text the records do not take
// (RecordFileLayoutProblem) is outside the format: `error` says so, and the
// records that are whole are kept (never more than eight). A record with a number
// out of its range (LocationRecordProblem, zones against `timeZones`) is
// left out and named in `skipped`.
FavouritesFile ReadFavouritesFile(const std::filesystem::path& path,
                                  const std::vector<std::string>& timeZones = {});

// What a file of 19-line records (a count line, an empty line, then each
// record and one empty line) holds beyond what its first `records` records
// take: a count line that is no number, a line longer than 255 characters,
// text where an empty line belongs, text after the last record. "" when
// nothing; else a clause such as "holds text after its 8 favourites".
std::string RecordFileLayoutProblem(const std::vector<std::string>& lines, std::size_t records,
                                    std::string_view noun);

// The number of records a city list file announces (its first line).
int ListRecordCount(const std::filesystem::path& path);

// The UTC offset (hours east) of a zone text: the number in its characters 2
// to 7, e.g. "(+05.75) Kathmandu" gives 5.75.
std::string ZoneOffsetText(std::string_view zoneLine);
double ZoneOffsetHours(std::string_view zoneLine);

}  // namespace orbisal
