#include "tools/StartupPrograms.h"

#include <gtest/gtest.h>

#include "core/system/Autostart.h"
#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

class StartupProgramsTest : public ::testing::Test {
 protected:
  StartupProgramsTest() {
    config = dir.path() / "config";
    system1 = dir.path() / "xdg1";
    system2 = dir.path() / "xdg2";
    folders = FindAutostartFolders(config.string(), "/nonexistent-home",
                                   system1.string() + ":" + system2.string());
    dir.Write("config/autostart/notes.desktop", "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes --tray\n");
    dir.Write("config/autostart/old.desktop", "[Desktop Entry]\nName=Old\nExec=old\nHidden=true\n");
    dir.Write("xdg1/autostart/applet.desktop",
              "[Desktop Entry]\nType=Application\nName=Network Applet\nExec=nm-applet\n");
    dir.Write("xdg1/autostart/notes.desktop", "[Desktop Entry]\nName=System Notes\nExec=sysnotes\n");
    dir.Write("xdg2/autostart/off.desktop", "[Desktop Entry]\nName=Off\nExec=off\nX-GNOME-Autostart-enabled=false\n");
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& item : ListAutostartItems(folders)) names.push_back(item.name);
    return names;
  }

  testing::TempDir dir;
  std::filesystem::path config, system1, system2;
  AutostartFolders folders;
};

TEST_F(StartupProgramsTest, ListsUserEntriesThenSystemOnesEachOnce) {
  EXPECT_EQ(folders.user, config / "autostart");
  const auto items = ListAutostartItems(folders);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].name, "Notes");  // the user's copy stands in for the system's
  EXPECT_EQ(items[0].command, "notes");
  EXPECT_FALSE(items[0].system);
  EXPECT_EQ(items[1].name, "Network Applet");
  EXPECT_TRUE(items[1].system);
}

TEST_F(StartupProgramsTest, RemovingAUserEntryDeletesItsFile) {
  const auto items = ListAutostartItems(folders);
  const AutostartChange change = RemoveAutostartItem(folders, items[0]);
  EXPECT_TRUE(change.ok) << change.message;
  EXPECT_EQ(change.message, "Notes will no longer start with your session.");
  EXPECT_FALSE(std::filesystem::exists(config / "autostart" / "notes.desktop"));
  // The system's entry of that name shows again.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Network Applet", "System Notes"}));
}

TEST_F(StartupProgramsTest, RemovingASystemEntryHidesItAndLeavesTheSystemFile) {
  const std::string before = testing::ReadFile(system1 / "autostart" / "applet.desktop");
  const auto items = ListAutostartItems(folders);
  const AutostartChange change = RemoveAutostartItem(folders, items[1]);
  EXPECT_TRUE(change.ok) << change.message;
  EXPECT_EQ(testing::ReadFile(system1 / "autostart" / "applet.desktop"), before);
  EXPECT_NE(testing::ReadFile(config / "autostart" / "applet.desktop").find("Hidden=true"), std::string::npos);
  EXPECT_EQ(Names(), std::vector<std::string>{"Notes"});
  // A second removal of the user file reports that it is gone.
  EXPECT_TRUE(RemoveAutostartItem(folders, ListAutostartItems(folders)[0]).ok);
  EXPECT_FALSE(RemoveAutostartItem(folders, items[0]).ok);
}

TEST_F(StartupProgramsTest, AddsAProgramWhosePathHoldsBlanksAndQuotes) {
  const std::filesystem::path program = "/opt/My \"Quoted\" App/run me";
  const AutostartChange change = AddAutostartProgram(folders, program, "My App");
  ASSERT_TRUE(change.ok) << change.message;
  EXPECT_EQ(change.message, "Program successfully added to your Startup folder:\r\rMy App");
  const auto items = ListAutostartItems(folders);
  const auto added = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.name == "My App"; });
  ASSERT_NE(added, items.end());
  EXPECT_EQ(added->command, program.string());
  EXPECT_EQ(added->file, config / "autostart" / "My App.desktop");
}

TEST_F(StartupProgramsTest, RefusesTitlesThatLeaveTheFolder) {
  for (const char* title : {"a/b", "..", ".", "", "../../x", "two\nlines"}) {
    const AutostartChange change = AddAutostartProgram(folders, "/usr/bin/true", title);
    EXPECT_FALSE(change.ok) << title;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.desktop"));
  EXPECT_TRUE(AddAutostartProgram(folders, "/usr/bin/true", "..x").ok);
}

TEST_F(StartupProgramsTest, AFailedAddIsReported) {
  dir.Write("blocked", "");
  const AutostartFolders blocked{dir.path() / "blocked" / "autostart", {}};
  const AutostartChange change = AddAutostartProgram(blocked, "/usr/bin/true", "True");
  EXPECT_FALSE(change.ok);
  EXPECT_NE(change.message.find("could not be added"), std::string::npos);
}

// The Exec value of a program path and back: quoted by the Desktop Entry
// rules, then the string escape of the file.
TEST(StartupPrograms, ExecEscaping) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/plain", R"("/usr/bin/plain")"},
      {"/opt/my app/run", R"("/opt/my app/run")"},
      {"/opt/say \"hi\"", R"("/opt/say \\"hi\\"")"},
      {"/opt/$HOME/`x`", R"("/opt/\\$HOME/\\`x\\`")"},
      {"/opt/back\\slash", R"("/opt/back\\\\slash")"},
      {"/opt/100%", R"("/opt/100%%")"},
  };
  for (const auto& [program, exec] : cases) {
    EXPECT_EQ(DesktopExecValue(program).value_or("?"), exec) << program;
    EXPECT_EQ(ExecProgram(exec), program) << exec;
  }
  EXPECT_FALSE(DesktopExecValue("/opt/two\nlines"));
  EXPECT_EQ(ExecProgram("nm-applet --indicator"), "nm-applet");
  EXPECT_EQ(ExecProgram(R"("/opt/a\sb" x)"), "/opt/a b");
}

}  // namespace
}  // namespace orbisal::tools
