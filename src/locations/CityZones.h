#pragma once

// Each shipped city's own time zone. The zone table (Data\TimeZones.TXT) has
// one line per standard offset, named after a few of the cities that keep
// it; Data\CityZones.TXT gives, for every city of the lists, the tz database
// zone it keeps ("Dubai<TAB>AE<TAB>Asia/Dubai"), so that a city shows the
// name of its own zone, not that of another on the same offset.

#include <filesystem>
#include <string>

#include "locations/LocationFiles.h"

namespace orbisal {

class CityZoneTable {
 public:
  // Reads the file; a missing or unreadable one leaves the table empty (every
  // city then shows its zone-table line). Lines that are not three fields
  // are passed over.
  bool Load(const std::filesystem::path& path);
  // The zone of a city by its name and two-letter country code, "" when
  // the table does not know it (the user's own cities).
  std::string ZoneOf(const std::string& city, const std::string& countryCode) const;
  // The same for a location record (its country code starts line 18).
  std::string ZoneOf(const LocationRecord& record) const;
  // No line of three fields.
  bool Empty() const;

 private:
  // The file as read, after a line end of its own: a page asks for a city
  // or two, so each looks its line up in the text rather than the whole
  // table being split up front.
  std::string text_;
};

// The zone text a city shows: its zone-table line "(+04.00) UTC+04:00 Baku,
// Tbilisi, Yerevan" with the names after the offset replaced by its own
// zone's place ("Asia/Dubai" gives "(+04.00) UTC+04:00 Dubai"); the line as
// it stands without a zone, or when the line has no names to replace.
std::string CityZoneText(const std::string& zoneLine, const std::string& zone);

}  // namespace orbisal
