#include "tools/Launchers.h"

#include <gtest/gtest.h>

#include <set>

namespace orbisal::tools {
namespace {

// A PATH holding only the named programs, in /usr/bin.
ExecutableFinder Installed(std::set<std::string> programs) {
  return [programs](const std::string& name) { return programs.count(name) ? "/usr/bin/" + name : std::string(); };
}

TEST(Launchers, TheFirstInstalledCandidateServes) {
  const auto* calculator = FindLauncher("Calculator");
  ASSERT_NE(calculator, nullptr);
  const auto command = ResolveLauncher(*calculator, Installed({"kcalc", "xcalc"}));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->program, "/usr/bin/kcalc");
  EXPECT_TRUE(command->arguments.empty());
  const auto display = ResolveLauncher(*FindLauncher("Display Settings ..."), Installed({"systemsettings"}));
  ASSERT_TRUE(display);
  EXPECT_EQ(display->arguments, std::vector<std::string>{"kcm_kscreen"});
  const auto writer = ResolveLauncher(*FindLauncher("Word Processor"), Installed({"libreoffice"}));
  ASSERT_TRUE(writer);
  EXPECT_EQ(writer->arguments, std::vector<std::string>{"--writer"});
}

TEST(Launchers, ItemsShowByCapabilityAndScreenHeight) {
  const auto none = Installed({});
  const auto all = Installed({"sol", "gnome-calculator", "libreoffice"});
  struct Case {
    const char* caption;
    const ExecutableFinder* find;
    int height;
    bool optical;
    bool shown;
  };
  const Case cases[] = {
      {"Calculator", &none, 1080, false, false}, {"Calculator", &all, 1080, false, true},
      {"Solitaire", &all, 1080, false, true},    {"Solitaire", &all, 600, false, false},
      {"Word Processor", &all, 601, false, true}, {"Word Processor", &all, 600, false, false},
      {"Explorer", &none, 600, false, true},     {"Web Browser", &none, 600, false, true},
      {"Eject CD", &none, 1080, false, false},   {"Eject CD", &none, 1080, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LauncherShown(*FindLauncher(c.caption), *c.find, c.height, c.optical), c.shown)
        << c.caption << " at " << c.height;
}

TEST(Launchers, TheSystemInformationToolIsAKnownProgram) {
  const auto command = ResolveLauncher(SystemInformationLauncher(), Installed({"gnome-control-center"}));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->arguments, std::vector<std::string>{"info-overview"});
  EXPECT_FALSE(ResolveLauncher(SystemInformationLauncher(), Installed({"msinfo32.exe"})));
}

TEST(Launchers, SwitchUserAsksTheDisplayManager) {
  const auto lightdm = ResolveLauncher(SwitchUserLauncher(), Installed({"dm-tool", "gdmflexiserver"}));
  ASSERT_TRUE(lightdm);
  EXPECT_EQ(lightdm->program, "/usr/bin/dm-tool");
  EXPECT_EQ(lightdm->arguments, std::vector<std::string>{"switch-to-greeter"});
  EXPECT_FALSE(ResolveLauncher(SwitchUserLauncher(), Installed({})));
}

TEST(Launchers, EveryItemHasAHandlerAndAMenu) {
  std::set<std::string> items;
  for (const LauncherEntry& entry : LauncherTable()) {
    EXPECT_TRUE(entry.trayItem || entry.windowItem) << entry.caption;
    EXPECT_NE(std::string(entry.handler), "") << entry.caption;
    if (entry.trayItem) {
      EXPECT_TRUE(items.insert(entry.trayItem).second) << entry.trayItem;
    }
    if (entry.windowItem) {
      EXPECT_TRUE(items.insert(entry.windowItem).second) << entry.windowItem;
    }
    if (entry.kind == LaunchKind::kProgram) {
      EXPECT_FALSE(entry.candidates.empty()) << entry.caption;
    }
    for (const LaunchCandidate& candidate : entry.candidates)
      EXPECT_EQ(std::string(candidate.program).find_first_of(" /;&|"), std::string::npos) << candidate.program;
  }
}

}  // namespace
}  // namespace orbisal::tools
