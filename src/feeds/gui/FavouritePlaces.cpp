/*
 * Builds the eight-place table for the weather requests from the favourites file, turning each
 * record's position and hemisphere letters into signed degrees.
 */
#include "feeds/gui/FavouritePlaces.h"

#include <algorithm>
#include <string>

#include "platform/PathResolver.h"

namespace orbisal::feeds {

std::array<WeatherPlace, 8> WeatherPlacesOf(const std::vector<LocationRecord>& favourites) {
  std::array<WeatherPlace, 8> places{};
  // Favourites after the eighth are ignored.
  const std::size_t n = std::min(favourites.size(), places.size());
  for (std::size_t i = 0; i < n; ++i) {
    const LocationRecord& r = favourites[i];
    WeatherPlace& p = places[i];
    p.name = Line(r, kLocCity);
    const double latitude = LeadingReal(Line(r, kLocLatitude));
    const double longitude = LeadingReal(Line(r, kLocLongitude));
    // Just "S" and "E" flip the sign: 33.9 with "S" becomes -33.9, and another letter keeps the
    // value.
    p.latitude = Line(r, kLocNorthSouth) == "S" ? -latitude : latitude;
    p.longitudeWest = Line(r, kLocEastWest) == "E" ? -longitude : longitude;
    const std::string& code = Line(r, kLocCode);
    // An empty line must not overwrite the default code.
    if (!code.empty()) p.code = code;
  }
  return places;
}

std::array<WeatherPlace, 8> FavouriteWeatherPlaces(const std::filesystem::path& programFolder) {
  const auto path = PathResolver(programFolder).Resolve("Data\\Memorised Locations_4.TXT");
  if (!path) return {};
  return WeatherPlacesOf(ReadFavouritesFile(*path).records);
}

}  // namespace orbisal::feeds
