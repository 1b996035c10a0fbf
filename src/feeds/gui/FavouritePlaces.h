#pragma once

// The eight favourite places as the weather asks for them: name, position
// (north and west positive, as the program keeps it) and the second
// service's place code.

#include <array>
#include <filesystem>
#include <vector>

#include "feeds/net/WeatherFeeds.h"
#include "locations/LocationFiles.h"

namespace orbisal::feeds {

// Slots past the favourites given keep an empty name and kNoWeatherCode.
std::array<WeatherPlace, 8> WeatherPlacesOf(const std::vector<LocationRecord>& favourites);

// The favourites of the program folder's favourites file; none when it
// cannot be read.
std::array<WeatherPlace, 8> FavouriteWeatherPlaces(const std::filesystem::path& programFolder);

}  // namespace orbisal::feeds
