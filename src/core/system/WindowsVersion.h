#pragma once

// The program compares "the system version" through one index, kept from
// the days when it chose behaviour by Windows release: 0 Windows 95, 1 98,
// 2 98 SE, 3 Me, 4 NT 4, 6 2000/XP, 7..9 later 5.x, 10 NT 3.x, 11 Vista,
// 12 7, 13 8, 14 8.1, 100 anything newer (5 is never produced). Callers
// test thresholds: above 10 means a current system.
//
// On Linux there is no Windows release: GetWindowsVersion gives the index of
// the newest, 100, so every threshold takes its current-system branch.
// WindowsVersionIndex is the table itself, for what reports a version.

#include <string>

namespace orbisal {

enum class OsFamily { kWindows9x, kWindowsNt, kOther };

struct OsVersion {
  OsFamily family = OsFamily::kOther;
  int major = 0;
  int minor = 0;
  std::string servicePack;  // "A" as its second character marks 98 SE
  bool queried = true;      // false when the version query failed
};

int WindowsVersionIndex(const OsVersion& version);

// 100 on this platform.
int GetWindowsVersion();

}  // namespace orbisal
