/*
 * Exercises a desktop save of all settings twice with success and once with failure, against a
 * scratch program folder. The dialog host only collects message texts, so nothing blocks and both
 * the sound counter and the boxes can be compared between steps.
 */
#include "core/gui/SaveSettings.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

class QuietHost final : public StopHost {
 public:
  void SetProgramStopping() override {}
  void StopTimers() override {}
  void ShowErrorBox(const std::string& text) override { boxes.push_back(text); }
  void ShowWarningBox(const std::string& text) override { boxes.push_back(text); }
  void ReleaseAstronomyLibrary() override {}
  void Halt(int) override {}
  std::vector<std::string> boxes;
};

TEST(SaveSettings, ASoundForAFullSaveAndAReportForARefusedFile) {
  TempDir dir;
  SaveAllPlaces places{dir.path() / "program", dir.path() / "autostart", "/usr/bin/orbisal"};
  std::filesystem::create_directories(places.programFolder / "Data");
  QuietHost host;
  StopHandler reporter(places.programFolder, host);
  Settings s;
  int sounds = 0;
  auto sound = [&] { ++sounds; };
  EXPECT_TRUE(SaveAllSettingsOnDesktop(places, s, reporter, false, sound).ok());
  EXPECT_TRUE(SaveAllSettingsOnDesktop(places, s, reporter, true, sound).ok());
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(host.boxes.empty());

  // The first saves left a regular file here, and a directory cannot be created over it, so the
  // file goes first. A directory under the settings file's name then makes opening it for writing
  // fail.
  std::filesystem::remove(places.programFolder / "OR2006.INI");
  std::filesystem::create_directory(places.programFolder / "OR2006.INI");
  EXPECT_FALSE(SaveAllSettingsOnDesktop(places, s, reporter, false, sound).ok());
  EXPECT_EQ(sounds, 1);
  ASSERT_EQ(host.boxes.size(), 1u);
  // A result of 0 from rfind with start 0 means the box begins with this text; the remainder may
  // vary with the temporary path.
  EXPECT_EQ(host.boxes[0].rfind(std::string(kSettingsNotSavedText) + "\rUnable to write to ", 0), 0u) << host.boxes[0];
  EXPECT_NE(ReadFile(places.programFolder / "DIAGNOSTICS" / "ORERRLOG.TXT").find("OR2006.INI"), std::string::npos);
}

}  // namespace
}  // namespace orbisal
