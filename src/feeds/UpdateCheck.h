#pragma once

// What the news file tells of newer program builds and location data, and
// whether the addresses it names may be used. Nothing here downloads or runs
// anything: the program only offers its download page (updates come from
// the package manager), and location data is fetched from the configured
// server alone.

#include <string>
#include <string_view>

#include "platform/IniFile.h"

namespace orbisal::feeds {

inline constexpr std::string_view kProgramVersion = "1.06";
inline constexpr std::string_view kProgramBuild = "1126";

struct UpdateNews {
  bool newerProgram = false;    // [Latest] "Version"/"Build" beyond ours
  bool newerLocations = false;  // [Latest] "Locations" beyond `locationRelease`
  std::string latestVersion, latestBuild, latestLocations;
  // [Web] "Download" and "LocationUpdates" when they are https addresses on
  // the server's own host; empty otherwise (see `refused`).
  std::string downloadPage;
  std::string locationMaster;
  std::string refused;  // why an address was not taken, for the status line
};

// `serverBase`: OR2018.INI [Internet] "Server: "; an empty one accepts no
// address. `locationRelease`: the release of the installed location data.
UpdateNews ReadUpdateNews(const IniFile& news, std::string_view serverBase, std::string_view locationRelease);

// True when `url` is https (or http to a loopback host, for tests) on the same
// host as `serverBase`.
bool OnServerHost(std::string_view url, std::string_view serverBase);

// Compares dotted version texts numerically ("1.10" > "1.9" > "1.06"):
// negative, zero or positive. Text that is not a version compares as 0.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace orbisal::feeds
