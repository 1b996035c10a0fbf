#pragma once

// The main window's tab pages. The whole program opens pages by these
// indices (the start page setting uses them too), so the order is fixed.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbisal {

enum class TabPageIndex : int {
  Calendar = 0,
  MoonPhases = 1,
  Events = 2,
  Astronomy = 3,
  OnThisDay = 4,
  Location = 5,
  Sundial = 6,
  Clocks = 7,
  Convert = 8,
  Reports = 9,
  EventEditor = 10,
  Pim = 11,
  Julian = 12,
  Rss = 13,
  Planets = 14,
  Weather = 15,
  Sun = 16,
  Moon = 17,
  Options = 18,
  Nature = 19,
  Help = 20,
  About = 21,
};

inline constexpr int kTabPageCount = 22;

// How a page's background is painted while it is shown.
enum class TabBackground {
  Standard,  // the desktop's window colour
  Colour,    // filled with `colour`
  None,      // not erased at all (the Sun tab draws every pixel itself)
};

struct TabPage {
  std::string_view sheet;    // the sheet's name
  std::string_view caption;  // the text on its tab
  TabBackground background;
  std::uint32_t colour;      // 0x00BBGGRR, for TabBackground::Colour
};

// In page order: element i is page i.
inline constexpr TabPage kTabPages[kTabPageCount] = {
    {"CalendarTabSheet", "Calendar", TabBackground::Standard, 0},
    {"MoonTabSheet", "Moon Phases", TabBackground::Colour, 0x000000},
    {"EventsTabSheet", "Events", TabBackground::Colour, 0x000000},
    {"AstronomyTabSheet", "Astronomy", TabBackground::Colour, 0x000000},
    {"OnThisDayTabSheet", "On This Day", TabBackground::Standard, 0},
    {"LocationTabSheet", "Location", TabBackground::Standard, 0},
    {"SunDialTabSheet", "Sundial", TabBackground::Standard, 0},
    {"ClockFacesTabSheet", "Clocks", TabBackground::Standard, 0},
    {"ConversionTabSheet", "Convert", TabBackground::Standard, 0},
    {"ReportsTabSheet", "Reports", TabBackground::Standard, 0},
    {"EventEditorTabSheet", "Event Editor", TabBackground::Standard, 0},
    {"ContactsTabSheet", "PIM", TabBackground::Standard, 0},
    {"OROriginalTabSheet", "Julian", TabBackground::Standard, 0},
    {"RSSTabSheet", "RSS", TabBackground::Standard, 0},
    {"PlanetsTabSheet", "Planets", TabBackground::Colour, 0x000000},
    {"WeatherTabSheet1", "Weather", TabBackground::Colour, 0x000000},
    {"AltitudeTabSheet", "Sun", TabBackground::None, 0},
    {"MoonViewTabSheet", "Moon", TabBackground::Standard, 0},
    {"PreferencesTabSheet", "Options", TabBackground::Colour, 0xC0DCC0},
    {"CatalogTabSheet", "Nature", TabBackground::Colour, 0xFFFFFF},
    {"HelpTabSheet", "Help", TabBackground::Standard, 0},
    {"AboutTabSheet", "About", TabBackground::Standard, 0},
};

// Rows of a multi-row tab strip, as the tabs' indices. Tabs keep their order
// and fill each row up to `rowWidth` before a new row begins (a tab wider
// than a row gets a row of its own). Rows are listed top to bottom, and the
// row that holds `selected` is moved to the bottom, next to the page, the
// rows that were below it moving up in their order.
std::vector<std::vector<int>> TabRows(const std::vector<int>& tabWidths, int rowWidth, int selected);

// The tab `delta` places after `current` among `count` tabs, going round
// from the last to the first and back (count > 0).
int NeighbourTab(int current, int delta, int count);

}  // namespace orbisal
