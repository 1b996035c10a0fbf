// Any bytes as the favourites file, read and turned into the home location
// with the shipped time-zone table.
#include "FuzzFile.h"
#include "core/startup/HomeLocation.h"
#include "locations/LocationFiles.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> zones = {"(-12.00) Baker Island", "(-09.50) Marquesas", "(+00.00) London",
                                                 "(+05.75) Kathmandu", "(+14.00) Kiritimati"};
  const auto file = orbisal::fuzz::WriteInput("Memorised Locations_4.TXT", data, size);
  const orbisal::FavouritesFile favourites = orbisal::ReadFavouritesFile(file, zones);
  orbisal::LocationInputs in;
  in.now = orbisal::EncodeDateTime(2024, 3, 31, 1, 30, 0);
  in.showDegMin = size % 2 == 0;
  (void)orbisal::LoadFavouriteLocations(favourites, zones, in);
  (void)orbisal::ListRecordCount(file);
  std::vector<std::string> lines;
  if (orbisal::ReadTextLines(file, lines)) {
    for (const std::string& line : lines) (void)orbisal::ZoneOffsetHours(line);
  }
  return 0;
}
