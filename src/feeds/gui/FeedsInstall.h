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

class RssTab;
class WeatherTab;

struct FeedsPages {
  WeatherTab* weather = nullptr;
  RssTab* rss = nullptr;
};

// `programFolder` is the per-user program folder, where a feed list given
// as a path ("Feed List: ") is found. `settings` is the form's own.
FeedsPages InstallFeedsPages(TForm1& form, const std::filesystem::path& programFolder, Settings& settings);

}  // namespace orbisal::feeds
