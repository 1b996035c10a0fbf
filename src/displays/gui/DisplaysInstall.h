#pragma once

// Puts the moon displays into the main window: the Moon Phases tab, and the
// Calendar tab's moon-phase view and next-phase text drawn from the same
// phase instants. Runs after the Calendar tab is installed.

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

class TForm1;

void InstallMoonDisplays(TForm1& form, const std::filesystem::path& programFolder,
                         std::function<void(const std::string&)> report);

// The About tab's "Show Moon": the moon window with the Moon tab's picture
// (drawn now when the tab has not drawn one yet).
void ShowMoonWindow(TForm1& form);

}  // namespace orbisal
