#pragma once

// Changes to the user's places: storing a city among the eight favourites,
// making a favourite the home location, and adding or amending one of the
// user's own cities. Each works on the records as read, and the files are
// rewritten whole through a temporary file renamed over the old one, so an
// interrupted save never loses the favourites or the user's cities.

#include <filesystem>
#include <string>
#include <vector>

#include "locations/LocationFiles.h"

namespace orbisal {

// The favourites file: the count line, an empty line, then each record
// followed by an empty line. CR LF line ends.
std::string FavouritesFileText(int count, const std::vector<LocationRecord>& records);
bool WriteFavouritesFile(const std::filesystem::path& path, int count, const std::vector<LocationRecord>& records,
                         std::string& error);

// The user-defined file: like the favourites, without the empty line after
// the last record.
struct UserDefinedFile {
  int count = 0;  // the count line as read (written back as it was)
  std::vector<LocationRecord> records;  // at most eight
  std::string error;
};
UserDefinedFile ReadUserDefinedFile(const std::filesystem::path& path);
std::string UserDefinedFileText(int count, const std::vector<LocationRecord>& records);
bool WriteUserDefinedFile(const std::filesystem::path& path, int count, const std::vector<LocationRecord>& records,
                          std::string& error);

// The slot (1..8) ranked "8", the home; 0 when none is.
int HomeSlotOf(const std::vector<LocationRecord>& favourites);
// The slot ranked "1", the one a store replaces unless the user picks another.
int DefaultReplaceSlotOf(const std::vector<LocationRecord>& favourites);

enum class StoreOutcome { kDone, kDuplicate, kAlreadyHome, kNotFavourite, kBadSlot, kDamaged };

// The warning for an outcome other than kDone.
std::string StoreOutcomeText(StoreOutcome outcome);

struct FavouritesChange {
  StoreOutcome outcome = StoreOutcome::kDone;
  std::vector<LocationRecord> favourites;  // sorted by city name, the ranks with their slots
  int homeSlot = 0;                        // the home's slot after the change
};

// Puts `chosen` into `replaceSlot` (1..8, never the home): it takes that
// slot's rank, the other records get two-decimal coordinates, and the eight
// are sorted by city name (byte order, equal names keep their order). A
// city already among the favourites (by name) is refused.
FavouritesChange MemoriseFavourite(std::vector<LocationRecord> favourites, const LocationRecord& chosen,
                                   int replaceSlot);

// Makes the favourite named like `chosen` the home: it takes rank "8", the
// old home takes its rank, and the eight are sorted again.
FavouritesChange UseFavouriteAsHome(std::vector<LocationRecord> favourites, const LocationRecord& chosen);

// The four keys of section "Location" (Data\LOCATIONS_2017.INI).
struct LocationListKeys {
  int cityIndex = 0;    // "Location Code: "
  int listIndex = 0;    // "Continent: "
  int homeSlot = 0;     // "Mem Location: "
  int homeList = 0;     // "Mem Continent: "
};
inline constexpr int kMemorisedList = 10;
inline constexpr int kUserDefinedList = 9;
// After a new home: the favourites list with the home's position in it, so
// the next start shows, and makes home, the same city.
LocationListKeys KeysAfterNewHome(int homeSlot);

}  // namespace orbisal
