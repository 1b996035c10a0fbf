/*
 * Checks the tables behind the start-up by calling their lookup functions directly, with no
 * program folder on disk. Paths are held in backslash form, and ToDiskPath turns them into what
 * the disk needs.
 */
#include "core/startup/StartupManifest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace orbisal {
namespace {

// The day number counts 29 February whatever the year, since the function is given no year to
// judge by: 31 + 29 = 60 is FEB29, and 1 March is 61 in a common year too. Outside 1 to 366 the
// name is empty.
TEST(StartupManifest, OnThisDayFilesKeepTheLeapYearDayNumber) {
  struct Case {
    int day;
    const char* file;
  };
  const Case cases[] = {
      {1, "On This Day\\001 - 031 January\\001JAN01"},
      {59, "On This Day\\032 - 060 February\\059FEB28"},
      {60, "On This Day\\032 - 060 February\\060FEB29"},
      {61, "On This Day\\061 - 091 March\\061MAR01"},
      {366, "On This Day\\336 - 366 December\\366DEC31"},
      {0, ""},
      {367, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OnThisDayDayFile(c.day), c.file) << c.day;
}

TEST(StartupManifest, StartupChecksBeginWithTheLayersAndHoldTheRequiredFilesInOrder) {
  const auto checked = StartupCheckedFiles();
  ASSERT_FALSE(checked.empty());
  EXPECT_EQ(checked.front().path, "Data\\TGWorld_Green.lyr");
  std::vector<std::string> required;
  for (const auto& file : checked)
    if (file.kind == ShippedFileKind::Settings || file.path == "TIMESERVER.TXT" ||
        file.path.rfind("Sounds\\", 0) == 0)
      required.push_back(file.path);
  // Order counts as well as membership: the vectors are compared element by element, so
  // EURORATE2.INI has to come after the sounds.
  const std::vector<std::string> expected = {
      "OR600.INI", "OR2002.INI", "OR2003.INI", "OR2004.INI", "OR2005.INI", "OR2006.INI", "OR2011.INI",
      "OR2014.INI", "OR2016.INI", "OR2017.INI", "OR2018.INI", "OR2003UP.INI", "Data\\SCHEMES.INI",
      "Data\\LOCATIONS_2017.INI", "CONTRAST.INI", "ZUDOVED.INI", "News_2018_04.ini", "OLDNEWS9.INI",
      "TIMEMEMO.INI", "TIMESERVER.TXT", "Sounds\\CHIME.WAV", "Sounds\\CUCKOO.WAV", "Sounds\\DRUM.WAV",
      "Sounds\\NOTIFY.WAV", "Sounds\\SNAP.WAV", "EURORATE2.INI"};
  EXPECT_EQ(required, expected);
}

TEST(StartupManifest, EveryPathIsListedOnceInAnyCaseAndSpelledWithBackslashes) {
  std::set<std::string> seen;
  for (const auto& file : ShippedFiles()) {
    std::string lower = file.path;
    // tolower is undefined for a negative char, hence the detour over unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(seen.insert(lower).second) << "twice: " << file.path;
    EXPECT_EQ(file.path.find('/'), std::string::npos) << file.path;
    EXPECT_EQ(ToDiskPath(file.path).find('\\'), std::string::npos) << file.path;
  }
}

}  // namespace
}  // namespace orbisal
