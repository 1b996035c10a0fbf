#pragma once

// Instruments for the start-up benchmark (scripts/bench-start.sh), off
// unless the environment variable ORBISAL_PROBE is set. They write lines
// "orbisal-probe WHAT ..." to stderr; every instant is CLOCK_MONOTONIC in
// seconds, every duration in milliseconds, every size in KiB.
//
//   ORBISAL_PROBE=start  "first-paint T" at the end of the window's first
//                        paint, then the process ends at once
//   ORBISAL_PROBE=stay   "first-paint T", and the program runs on
//   ORBISAL_PROBE=tray   "first-paint T", then the window is closed as the
//                        user closes it: "hidden 1" when that hid it
//   ORBISAL_PROBE=tabs   "first-paint T", "tabs-begin T RSS" once the start
//                        has settled, then every other page is shown in turn,
//                        and then every page again: "visit first|again INDEX
//                        MS RSS" for each, MS from the switch to the end of
//                        the first paint that reached the page ("none" when
//                        none did), RSS once the page has settled; at the end
//                        "tabs-done T RSS"
//
// A paint ends when the window's backing store has been drawn and flushed
// (the end of the expose or update request that drew it).

#include <functional>

class QWidget;

namespace orbisal {

struct ProbePages {
  int count = 0;
  std::function<int()> current;         // the page shown now
  std::function<void(int)> show;        // the window's own page switch
  std::function<QWidget*(int)> widget;  // what is drawn when page i is shown
};

// Does nothing when ORBISAL_PROBE is unset or names no instrument above.
void InstallStartProbe(QWidget& window, ProbePages pages);

}  // namespace orbisal
