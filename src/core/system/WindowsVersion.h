#pragma once

// The program compares "the system version" through one index, kept from
// the days when it chose behaviour by Windows release: 0 to 10 were the
// releases before Vista, 11 Vista, 12 7, 13 8, 14 8.1, 100 anything newer.
// Callers test thresholds: above 10 means a current system.
//
// On Linux there is no Windows release: GetWindowsVersion gives the index of
// the newest, 100, so every threshold takes its current-system branch.

namespace orbisal {

// 100 on this platform.
int GetWindowsVersion();

}  // namespace orbisal
