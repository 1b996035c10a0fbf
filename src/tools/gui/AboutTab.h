#pragma once

// The About tab's title and information lines and what their presses do:
// the grey or colour picture, the processor and build lines, the location
// files' release, when the session started, the busy cursor, the hidden
// tune, the rise-time benchmark and the developer controls' showing.

#include <filesystem>

class QImage;
class QString;

namespace orbisal {
struct ProgramCore;
struct RiseSetSettings;
class TForm1;
}  // namespace orbisal

namespace orbisal::tools {

struct ToolsLinks;

// The About page's picture (`AboutImg`, under every line), which fades in
// from black when a click on its tab chooses the page.
void ShowAboutPicture(TForm1& form, const QImage& picture);
// The version lines of the About and Help pages (`About83`, `Help19`).
void ShowVersionTexts(TForm1& form, const QString& about83, const QString& help19);
void ShowAboutVersionText(TForm1& form, const QString& about83);
void ShowHelpVersionText(TForm1& form, const QString& help19);

// The page's lines and controls are made when it is first shown (after the
// parts placed on it before this call); the About box and the minute's
// follower at once. The developers' weather test asks `tools.weatherTest`.
void InstallAboutTab(TForm1& form, ProgramCore& core, ToolsLinks& tools, const std::filesystem::path& programFolder);

// `TForm1.Benchmark`: the rise-time test of `mode` (0, 1, other) for the
// place `home`, with its progress on the About tab and its time in a box. A
// press while a run is going on is ignored.
void Benchmark(TForm1& form, const RiseSetSettings& home, int mode);

}  // namespace orbisal::tools
