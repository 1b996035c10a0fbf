#pragma once

// What the feeds bring to the main form: the Weather tab on the Weather page
// and the RSS tab on the RSS page, with their choices and prompts written
// back into the settings, the news ticker for the Calendar tab, the
// weather-maps menu and the main timer's network steps.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QMenu;

namespace orbisal {
struct ProgramCore;
class TForm1;
}  // namespace orbisal

namespace orbisal::feeds {

class FeedsTimerServices;
class NewsTicker;
class RssTab;
class WeatherTab;

// The feeds' pages, and what they ask of tabs installed elsewhere (set by
// whoever installs those; unset, that part is left out).
struct FeedsPages {
  // The Weather and RSS tabs once built (at their first visit; the network
  // steps keep what they show until then), and the Weather tab built on
  // demand for a link that acts on it.
  WeatherTab* weather = nullptr;
  RssTab* rss = nullptr;
  std::function<WeatherTab*()> weatherTab;
  // The rates' date the RSS tab's line tells, once new rates were written.
  std::optional<std::string> ratesDate;
  NewsTicker* ticker = nullptr;         // for the Calendar tab, which places it
  FeedsTimerServices* timer = nullptr;  // the main timer's network steps (its `feeds`)
  QMenu* weatherMaps = nullptr;         // PopupMenu4
  // The desk clock's weather block of the home slot (see TForm6::SetWeather).
  std::function<void(const QString& picture, const QString& summary, const QString& highLow,
                     const QStringList& lines, unsigned textColour, unsigned backColour)>
      showDeskClockWeather;
  // EURORATE2.INI was rewritten with the rates of `date`: the conversions
  // read it again.
  std::function<void(const std::string& date)> ratesWritten;
  // The Help tab's news pane: its text and the pane brought forward, or
  // only brought forward again (the news icon's click).
  std::function<void(const std::string& text)> showNewsPane;
  std::function<void()> revealNewsPane;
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
void ShowWeatherMaps(TForm1& form, FeedsPages& pages);

// The Calendar tab's news ticker, hidden until a feed has been read; the
// feeds fill it.
NewsTicker* InstallNewsTicker(const std::filesystem::path& programFolder);

// `programFolder` is the per-user program folder, where a feed list given
// as a path ("Feed List: ") is found. The pages live as long as the window.
FeedsPages& InstallFeedsPages(TForm1& form, ProgramCore& core, const std::filesystem::path& programFolder);

}  // namespace orbisal::feeds
