#pragma once

// What the feeds bring to the main form: the Weather tab on the Weather page
// and the RSS tab on the RSS page, with their choices and prompts written
// back into the form's settings.

#include <filesystem>

namespace orbisal {
class TForm1;
struct Settings;
}  // namespace orbisal

namespace orbisal::feeds {

class FeedsTimerServices;
class NewsTicker;
class RssTab;
class WeatherTab;

struct FeedsPages {
  WeatherTab* weather = nullptr;
  RssTab* rss = nullptr;
  NewsTicker* ticker = nullptr;       // on the Calendar tab
  FeedsTimerServices* timer = nullptr;  // the main timer's network steps (form.timerFeeds)
};

// PopupMenu4, the weather-maps menu: each item opens the news file's page
// "Weather01" ... "Weather17"; an item without a page is disabled. Made by
// InstallFeedsPages; the On This Day tab's "Weather" button shows it with
// ShowWeatherMaps at the window's left + 291, top + 341.
inline constexpr const char* kWeatherMapItems[17] = {
    "Temperatures: Europe",   "Temperatures: North America", "Temperatures: World",      "Hottest and Coldest",
    "Weather Alerts: Europe", "Weather Alerts: USA",         "Radar: UK and Ireland",    "Radar: Europe",
    "Radar: USA",             "Satellite: Europe",           "Satellite: North America", "Satellite: Asia",
    "Satellite: Australasia", "Satellite: Africa",           "Satellite: South America", "Satellite: World",
    "Tropical Storms"};
void ShowWeatherMaps(TForm1& form);

// The Calendar tab's news ticker, placed on its page; the feeds fill it.
NewsTicker* InstallNewsTicker(TForm1& form, const std::filesystem::path& programFolder);

// `programFolder` is the per-user program folder, where a feed list given
// as a path ("Feed List: ") is found. `settings` is the form's own.
FeedsPages InstallFeedsPages(TForm1& form, const std::filesystem::path& programFolder, Settings& settings);

}  // namespace orbisal::feeds
