#include <gtest/gtest.h>

#include "core/settings/SaveAll.h"
#include "core/system/Autostart.h"
#include "core/system/ShellFolders.h"
#include "core/system/WebAddress.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

class RecordingOpener final : public WebOpener {
 public:
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return desktopOpens;
  }
  void ShowWarning(const std::string& text) override { warnings.push_back(text); }
  bool desktopOpens = true;
  std::vector<std::string> opened;
  std::vector<std::string> warnings;
};

TEST(WebAddress, OnlyWebAddressesAndOwnHelpPagesAreOpened) {
  TempDir dir;
  auto help = dir.Write("Help/Index Page.htm", "<html/>");
  TempDir elsewhere;
  auto foreign = elsewhere.Write("page.htm", "<html/>");
  struct Case {
    std::string address;
    const char* opens;  // nullptr: refused
  } cases[] = {
      {" \thttps://www.example.org/a?b=1\r\n", "https://www.example.org/a?b=1"},
      {"HTTP://example.org", "HTTP://example.org"},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"calc.exe", nullptr},
      {"mailto:ann@example.org", nullptr},
      {"https://", nullptr},
      {"https://user:pw@example.org/", nullptr},
      {"", nullptr},
      {help.string(), nullptr},  // replaced below by its file address
      {foreign.string(), nullptr},
      {(dir.path() / "Help" / "missing.htm").string(), nullptr},
  };
  for (Case& c : cases) {
    RecordingOpener opener;
    bool opened = OpenWebSite(c.address, dir.path(), opener);
    bool isHelp = c.address == help.string();
    EXPECT_EQ(opened, c.opens != nullptr || isHelp) << c.address;
    if (opened) {
      ASSERT_EQ(opener.opened.size(), 1u);
      if (isHelp) {
        EXPECT_EQ(opener.opened[0].rfind("file://", 0), 0u);
        EXPECT_NE(opener.opened[0].find("Index%20Page.htm"), std::string::npos);
      } else {
        EXPECT_EQ(opener.opened[0], c.opens);
      }
      EXPECT_TRUE(opener.warnings.empty());
    } else {
      EXPECT_TRUE(opener.opened.empty()) << c.address;
      EXPECT_EQ(opener.warnings, std::vector<std::string>{kBrowserFailedText}) << c.address;
    }
  }
  RecordingOpener failing;
  failing.desktopOpens = false;
  EXPECT_FALSE(OpenWebSite("https://example.org/", dir.path(), failing));
  EXPECT_EQ(failing.warnings, std::vector<std::string>{"Unable to access default Internet browser.\rPlease try again later."});
}

TEST(Autostart, ExecLineQuotesThePathByTheDesktopEntryRules) {
  struct Case {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/orbisal", R"("/usr/bin/orbisal")"},
      {"/home/ann/My Programs/orbisal", R"("/home/ann/My Programs/orbisal")"},
      {"/opt/a$b`c\"d/orbisal", R"("/opt/a\\$b\\`c\\"d/orbisal")"},
      {"/opt/back\\slash/orbisal", R"("/opt/back\\\\slash/orbisal")"},
      {"/opt/100%/orbisal", R"("/opt/100%%/orbisal")"},
      {"/opt/x;rm -rf ~/orbisal", R"("/opt/x;rm -rf ~/orbisal")"},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopExecValue(c.path).value_or("refused"), c.exec) << c.path;
  EXPECT_FALSE(DesktopExecValue("/opt/line\nbreak").has_value());
  EXPECT_EQ(AutostartFolder("", "/home/ann"), std::filesystem::path("/home/ann/.config/autostart"));
  EXPECT_EQ(AutostartFolder("/cfg", "/home/ann"), std::filesystem::path("/cfg/autostart"));
}

TEST(Autostart, SaveAllWritesOrRemovesTheEntry) {
  TempDir dir;
  SaveAllPlaces places{dir.path() / "program", dir.path() / "autostart", "/usr/bin/orbisal"};
  std::filesystem::create_directories(places.programFolder / "Data");
  Settings s;
  s.RunAtStartup = true;
  SettingsReport first = SaveAllSettings(places, s);
  ASSERT_TRUE(first.ok()) << first.problems[0];
  std::string entry = ReadFile(places.autostartFolder / kAutostartEntry);
  EXPECT_NE(entry.find("\nExec=\"/usr/bin/orbisal\"\n"), std::string::npos) << entry;
  s.RunOnceAtStartup = true;
  ASSERT_TRUE(SaveAllSettings(places, s).ok());
  EXPECT_TRUE(std::filesystem::exists(places.autostartFolder / kAutostartOnceEntry));
  s.RunAtStartup = false;
  ASSERT_TRUE(SaveAllSettings(places, s).ok());
  EXPECT_FALSE(std::filesystem::exists(places.autostartFolder / kAutostartEntry));
  EXPECT_TRUE(std::filesystem::exists(places.autostartFolder / kAutostartOnceEntry));  // as before: Run only
  ConsumeAutostartOnceEntry(places.autostartFolder);
  EXPECT_FALSE(std::filesystem::exists(places.autostartFolder / kAutostartOnceEntry));

  // An entry that cannot be written is reported; the settings files are saved.
  std::filesystem::create_directories(places.autostartFolder / kAutostartEntry);  // a folder in the way
  s.RunAtStartup = true;
  s.RunOnceAtStartup = false;
  s.Hour24Clock = true;
  SettingsReport report = SaveAllSettings(places, s);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].rfind("Failed to set data for 'Orbisal 2001'", 0), 0u);
  EXPECT_NE(ReadFile(places.programFolder / "OR600.INI").find("24 Hour Clock: =1"), std::string::npos);
}

TEST(ShellFolders, FreedesktopCounterpartsEndWithASeparator) {
  ShellEnvironment env{"/home/ann", "", "/data", "", "/var/tmp/"};
  struct Case {
    int index;
    std::string before, after;
  } cases[] = {{0, "", "/home/ann/Desktop/"}, {3, "", "/home/ann/.config/autostart/"},
               {16, "", "/data/"},            {19, "", "/var/tmp/"},  // its own separator is not doubled
               {20, "", "/"},                 {7, "old", ""},         // no counterpart: empty
               {27, "kept", "kept/"},         {-1, "", ""}};
  for (const Case& c : cases) {
    std::string path = c.before;
    GetShellFolderPath(c.index, path, env);
    EXPECT_EQ(path, c.after) << c.index;
  }
}

}  // namespace
}  // namespace orbisal
