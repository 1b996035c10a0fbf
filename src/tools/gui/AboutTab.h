#pragma once

// The About tab's title and information lines and what their presses do:
// the grey or colour picture, the processor and build lines, the location
// files' release, when the session started, the busy cursor, the hidden
// tune, the rise-time benchmark and the developer controls' showing.

#include <filesystem>

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

void InstallAboutTab(TForm1& form, const std::filesystem::path& programFolder);

// `TForm1.Benchmark`: the rise-time test of `mode` (0, 1, other) with its
// progress on the About tab and its time in a box. A press while a run is
// going on is ignored.
void Benchmark(TForm1& form, int mode);

}  // namespace orbisal::tools
