#include "tools/ProgramShortcuts.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(ProgramShortcuts, TheEntryCarriesTheRestoreCommands) {
  const auto text = ProgramDesktopEntryText("/opt/my apps/orbisal");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("Exec=\"/opt/my apps/orbisal\"\n"), std::string::npos);
  EXPECT_NE(text->find("Actions=RESLOC;RESINI;"), std::string::npos);
  EXPECT_NE(text->find("[Desktop Action RESLOC]\nName=Restore Locations\nExec=\"/opt/my apps/orbisal\" RESLOC"),
            std::string::npos);
  EXPECT_NE(text->find("[Desktop Action RESINI]\nName=Restore Factory Settings\nExec=\"/opt/my apps/orbisal\" RESINI"),
            std::string::npos);
  EXPECT_FALSE(ProgramDesktopEntryText("/opt/two\nlines"));
}

TEST(ProgramShortcuts, WritesTheEntryAndReportsWhatHappened) {
  testing::TempDir dir;
  EXPECT_EQ(ApplicationsFolder(dir.path().string(), "/home/x"), dir.path() / "applications");
  EXPECT_EQ(ApplicationsFolder("", "/home/x"), std::filesystem::path("/home/x/.local/share/applications"));
  const auto apps = dir.path() / "applications";
  std::filesystem::create_directories(dir.path() / "Desktop");
  const ShortcutsWritten both = GenerateXPShortcuts(apps, "/usr/bin/orbisal", dir.path() / "Desktop");
  EXPECT_TRUE(both.ok) << both.message;
  EXPECT_TRUE(std::filesystem::exists(apps / kProgramEntryName));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "Desktop" / kProgramEntryName));
  // A desktop folder that is not there: the entry is written, the copy is
  // reported as not written.
  const ShortcutsWritten noDesktop = GenerateXPShortcuts(apps, "/usr/bin/orbisal", dir.path() / "missing");
  EXPECT_FALSE(noDesktop.ok);
  EXPECT_NE(noDesktop.message.find("desktop copy could not be written"), std::string::npos);
  dir.Write("blocked", "");
  EXPECT_FALSE(GenerateXPShortcuts(dir.path() / "blocked" / "applications", "/usr/bin/orbisal").ok);
}

}  // namespace
}  // namespace orbisal::tools
