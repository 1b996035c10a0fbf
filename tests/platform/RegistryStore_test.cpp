/*
 * Pins down a store that keeps registry-like keys and values in a readable INI file. Reads answer
 * with a status: 0 for a value found, 1 for a value that is missing or of the wrong type, 2 for a
 * key that cannot be opened; the caller's variable changes only on 0. The tests write through the
 * store, then read back through it or look at the file itself, and also put the file or its folder
 * into states that cannot be used.
 */
#include "platform/RegistryStore.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;

TEST(RegistryStore, StatusCodesOfReads) {
  TempDir dir;
  RegistryStore store(dir.path() / "orbisal");
  ASSERT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "Path", "/home/ann/orbisal/"), kRegistryDone)
      << store.LastError();
  // Quotes and an equals sign are part of the INI syntax, so this value shows that they survive
  // being written and read back.
  ASSERT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "Product", "Orbisal \"2019\" = best"), kRegistryDone);
  ASSERT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "Date", ""), kRegistryDone);
  ASSERT_EQ(store.WriteInteger(kMachine, "Software\\Orbisal\\", "Build", -12), kRegistryDone);
  ASSERT_EQ(store.WriteString(kUser, "Software\\Orbisal", "Path", "/home/ann/user/"), kRegistryDone);
  // Adds a section to the file behind the store's back. ReadFile has returned the old text before
  // Write replaces the file, so the values above are kept; the CRCW row below passes only if the
  // store notices the change.
  dir.Write("orbisal/registry.ini", ReadFile(store.FilePath()) + "[HKEY_LOCAL_MACHINE\\Software\\Orbisal\\State]\nCRCW=1\n");

  struct Case {
    RegistryRoot root;
    const char* key;
    const char* name;
    int status;
    const char* text;  // what the caller's text holds afterwards
  };
  const Case cases[] = {
      {kMachine, "Software\\Orbisal\\", "Path", 0, "/home/ann/orbisal/"},
      {kMachine, "SOFTWARE\\orbisal", "PATH", 0, "/home/ann/orbisal/"},
      {kMachine, "\\Software\\\\Orbisal\\", "Path", 0, "/home/ann/orbisal/"},
      {kMachine, "Software\\Orbisal", "Product", 0, "Orbisal \"2019\" = best"},
      {kUser, "Software\\Orbisal\\", "Path", 0, "/home/ann/user/"},
      {kMachine, "Software\\Orbisal\\State", "CRCW", 0, "1"},  // written by hand, no quotes
      {kMachine, "Software\\Orbisal\\", "Version", 1, "unchanged"},
      {kMachine, "Software\\Orbisal\\", "Date", 1, "unchanged"},   // empty counts as missing
      {kMachine, "Software\\Orbisal\\", "Build", 1, "unchanged"},  // an integer, not a string
      {kMachine, "Software\\Elsewhere", "Path", 1, "unchanged"},   // key opened, value missing
      {kUser, "Software\\Orbisal\\State", "CRCW", 1, "unchanged"},
      {kMachine, "Software\\Bad]Key", "Path", 2, "unchanged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.name);
    // Set anew for each row, so that a failed read that touched the text would show.
    std::string text = "unchanged";
    EXPECT_EQ(store.ReadString(c.root, c.key, c.name, text), c.status);
    EXPECT_EQ(text, c.text);
  }

  std::int32_t number = 7;
  EXPECT_EQ(store.ReadInteger(kMachine, "software\\orbisal", "build", number), kRegistryDone);
  EXPECT_EQ(number, -12);
  number = 7;
  // Path holds a string, so reading it as an integer counts as missing. Neither failed read may
  // disturb the 7.
  EXPECT_EQ(store.ReadInteger(kMachine, "Software\\Orbisal", "Path", number), kRegistryValueMissing);
  EXPECT_EQ(store.ReadInteger(kMachine, "Software\\Orbisal", "Missing", number), kRegistryValueMissing);
  EXPECT_EQ(number, 7);
}

TEST(RegistryStore, FileIsReadableIniKeptInTheUsersConfigFolder) {
  TempDir dir;
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied because the pointer from getenv may not outlive the setenv that follows; afterwards
  // saved serves just to tell an unset variable from an empty one.
  const std::string previous = saved ? saved : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  RegistryStore store = RegistryStore::ForCurrentUser();
  // The variable is put back before the first check, so a failing ASSERT cannot leave it changed
  // for other tests. The store has its path by then and goes on using the temporary folder.
  if (saved) setenv("XDG_CONFIG_HOME", previous.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");

  EXPECT_EQ(store.FilePath(), dir.path() / "orbisal" / "registry.ini");
  ASSERT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "Version", "2.0"), kRegistryDone);
  ASSERT_EQ(store.WriteInteger(kMachine, "Software\\Orbisal\\", "Build", 2019), kRegistryDone);
  ASSERT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "version", "2.1"), kRegistryDone);
  // Writing "version" replaced the value of "Version" without adding a line: the first spelling
  // and its place stay, the text becomes 2.1. Integers are stored in decimal after "dword:".
  EXPECT_EQ(ReadFile(store.FilePath()),
            "[HKEY_LOCAL_MACHINE\\Software\\Orbisal]\nVersion=\"2.1\"\nBuild=dword:2019\n");
}

TEST(RegistryStore, DeleteReportsWhetherThereWasAValue) {
  TempDir dir;
  RegistryStore store(dir.path());
  const char* run = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  ASSERT_EQ(store.WriteString(kMachine, run, "Orbisal 2001", "/usr/bin/orbisal"), kRegistryDone);
  // Names are matched without case here too, so this removes the value and the second call, in the
  // original spelling, finds nothing.
  EXPECT_EQ(store.DeleteValue(kMachine, run, "orbisal 2001"), kRegistryDone);
  EXPECT_EQ(store.DeleteValue(kMachine, run, "Orbisal 2001"), kRegistryValueMissing);
  std::string text;
  EXPECT_EQ(store.ReadString(kMachine, run, "Orbisal 2001", text), kRegistryValueMissing);
}

TEST(RegistryStore, AStoreThatCannotBeOpenedGivesStatus2) {
  struct Case {
    const char* name;
    void (*prepare)(const TempDir&);
    bool readsFail;  // reads give 2 as well (else 1: nothing there to read)
  };
  // A folder named registry.ini exists but cannot be read as a file, so reads give 2. If cfg is
  // itself a file, there can be no registry.ini below it, so reads find nothing and give 1. Writes
  // fail either way.
  const Case cases[] = {
      {"store file is a folder", [](const TempDir& d) { fs::create_directories(d.path() / "cfg" / "registry.ini"); },
       true},
      {"config folder is a file", [](const TempDir& d) { d.Write("cfg", "x"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.prepare(dir);
    RegistryStore store(dir.path() / "cfg");
    std::string text = "unchanged";
    EXPECT_EQ(store.ReadString(kMachine, "Software\\Orbisal\\", "Path", text),
              c.readsFail ? kRegistryKeyNotOpened : kRegistryValueMissing);
    EXPECT_EQ(store.WriteString(kMachine, "Software\\Orbisal\\", "Path", "/x/"), kRegistryKeyNotOpened);
    EXPECT_NE(store.LastError(), "");
    // Reads again after the failed write: "/x/" must not have stayed in memory as if it had been
    // saved.
    EXPECT_EQ(store.ReadString(kMachine, "Software\\Orbisal\\", "Path", text),
              c.readsFail ? kRegistryKeyNotOpened : kRegistryValueMissing);
    EXPECT_EQ(text, "unchanged");
  }
}

}  // namespace
}  // namespace orbisal
