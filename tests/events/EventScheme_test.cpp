#include "events/EventScheme.h"

#include <gtest/gtest.h>

#include "events/TextLines.h"
#include "support/FileSizeLimit.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

const fs::path kShipped = ORBISAL_SHIPPED_DATA;

EventRecord Fixed(std::string name, std::string day, std::string month) {
  return EventRecord{std::move(name), std::move(day), "7", std::move(month), "0", "0", "True", "False", "2",
                     "False", "2015"};
}

std::string Scheme(const std::string& version, const std::string& count, const std::vector<EventRecord>& records) {
  std::string out;
  AppendRecordLine(out, version);
  AppendRecordLine(out, count);
  AppendRecordLine(out, "");
  for (const EventRecord& r : records) {
    for (const std::string* f : r.Fields()) AppendRecordLine(out, *f);
    AppendRecordLine(out, "");
  }
  return out;
}

void ExpectShippedSchemesReadAndWriteBack() {
  for (int n = 0; n <= 6; ++n) {
    const fs::path path = SchemeFilePath(kShipped, n);
    const std::string bytes = ReadFile(path);
    ASSERT_FALSE(bytes.empty()) << path;
    const EventSchemeFile scheme = ParseEventScheme(bytes);
    EXPECT_TRUE(scheme.problems.empty()) << path;
    EXPECT_EQ(FormatEventScheme(scheme.records), bytes) << path;
  }
}

TEST(EventSchemeFile, EveryShippedSchemeReadsAndWritesBackToTheSameBytes) { ExpectShippedSchemesReadAndWriteBack(); }

TEST(EventSchemeFile, EveryShippedSchemeReadsAndWritesBackUnderADecimalCommaLocale) {
  testing::ScopedLocale german(testing::kDecimalCommaLocale);
  ASSERT_TRUE(german.Active()) << german.Problem();
  ExpectShippedSchemesReadAndWriteBack();
}

TEST(EventSchemeFile, AnEmptySchemeIsThreeLines) {
  EXPECT_EQ(FormatEventScheme({}), "7.00\r\n0\r\n\r\n");
  const EventSchemeFile back = ParseEventScheme("7.00\r\n0\r\n\r\n");
  EXPECT_TRUE(back.records.empty());
  EXPECT_TRUE(back.problems.empty());
}

TEST(EventSchemeFile, SeasonCodesAreWrittenWithTheirFixedNames) {
  EventRecord summer = Fixed("Summer Begins (21:51)", "48", "0");
  summer.Computed = "True";
  EventRecord other = Fixed("Chinese New Year (Rabbit)", "52", "0");
  other.Computed = "True";
  const EventSchemeFile back = ParseEventScheme(FormatEventScheme({summer, other}));
  ASSERT_EQ(back.records.size(), 2u);
  EXPECT_EQ(back.records[0].Name, "Summer Begins");
  EXPECT_EQ(back.records[1].Name, "Chinese New Year (Rabbit)");  // the stored name, as it stood
}

TEST(EventSchemeFile, OlderVersionsGetTheUsDaylightSavingDatesAndAreRewritten) {
  const EventRecord begins{"US DST Begins (02:00, US)", "1", "6", "3", "0", "0", "True", "False", "11", "False",
                           "2015"};
  const EventRecord ends{"US DST Ends (02:00, US)", "0", "6", "9", "0", "0", "True", "False", "11", "False", "2015"};
  TempDir dir;
  const fs::path file = dir.Write("Data/Scheme601.TXT", Scheme("6.00", "2", {begins, ends}));
  const SchemeReadResult loaded = LoadEventScheme(file);
  ASSERT_TRUE(loaded.ok);
  ASSERT_EQ(loaded.scheme.records.size(), 2u);
  EXPECT_EQ((std::vector<std::string>{loaded.scheme.records[0].Day, loaded.scheme.records[0].Weekday,
                                      loaded.scheme.records[0].Month}),
            (std::vector<std::string>{"2", "6", "2"}));
  EXPECT_EQ((std::vector<std::string>{loaded.scheme.records[1].Day, loaded.scheme.records[1].Weekday,
                                      loaded.scheme.records[1].Month}),
            (std::vector<std::string>{"1", "6", "10"}));
  EXPECT_EQ(ReadFile(file).substr(0, 6), "7.00\r\n");

  // The same record in a current file keeps its fields.
  const EventSchemeFile current = ParseEventScheme(Scheme("7.00", "1", {begins}));
  EXPECT_EQ(current.records.at(0), begins);
}

// The count line is a hint: every whole record is read. What the layout
// cannot hold makes the file damaged, with the readable records loaded.
TEST(EventSchemeFile, EveryWholeRecordIsReadAndWhatALayoutCannotHoldIsDamage) {
  const std::vector<EventRecord> three = {Fixed("A", "1", "0"), Fixed("B", "2", "0"), Fixed("C", "3", "0")};
  const std::vector<EventRecord> five = {Fixed("A", "1", "0"), Fixed("B", "2", "0"), Fixed("C", "3", "0"),
                                         Fixed("D", "4", "0"), Fixed("E", "5", "0")};
  std::string cut = Scheme("7.00", "3", three);
  cut.resize(cut.size() - 20);  // the third record is cut short
  std::string separator = Scheme("7.00", "3", three);
  separator.replace(separator.find("2015\r\n\r\n"), 10, "2015\r\nnote\r\n");
  struct Case {
    const char* what;
    std::string content;
    std::size_t records;
    const char* problem;  // "" when sound
  };
  const Case cases[] = {
      {"count below the records", Scheme("7.00", "3", five), 5, ""},
      {"700 records", Scheme("7.00", "700", std::vector<EventRecord>(700, Fixed("Same", "1", "0"))), 700, ""},
      {"count 600 of 700", Scheme("7.00", "600", std::vector<EventRecord>(700, Fixed("Same", "1", "0"))), 700, ""},
      {"the last empty line missing", Scheme("7.00", "3", three).substr(0, Scheme("7.00", "3", three).size() - 2), 3,
       ""},
      {"empty lines at the end", Scheme("7.00", "3", three) + std::string(30, '\n'), 3, ""},
      {"the last fields empty", Scheme("7.00", "1", {EventRecord{"A", "1", "7", "0", "0", "0", "True", "False", "",
                                                                 "", ""}}),
       1, ""},
      {"count above the records", Scheme("7.00", "5", three), 3, "it names 5 events but holds 3"},
      {"count is no number", Scheme("7.00", "three", three), 3, "its count line (line 2) is no number"},
      {"lines after the records", Scheme("7.00", "3", three) + "stray\r\nlines\r\n", 3,
       "it ends inside event 4, after 2 of its 11 lines"},
      {"a record cut short", cut, 2, "it ends inside event 3"},
      {"the last field cut short", Scheme("7.00", "3", three).substr(0, Scheme("7.00", "3", three).size() - 6), 3,
       "it ends in the middle of a line"},
      {"text where an empty line belongs", separator, 3, "line 15, after event 1, is not empty"},
      {"line 3 not empty", "7.00\r\n0\r\nx\r\n", 0, "line 3 is not empty"},
      {"a field of 300 characters", Scheme("7.00", "1", {Fixed(std::string(300, 'x'), "1", "0")}), 1,
       "line 4 is longer than 255 characters"},
      {"empty file", "", 0, "it is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const EventSchemeFile f = ParseEventScheme(c.content);
    EXPECT_EQ(f.records.size(), c.records);
    if (*c.problem == 0) {
      EXPECT_FALSE(f.Damaged()) << f.problems.front();
      // Written back, the file holds every record it held.
      EXPECT_EQ(ParseEventScheme(FormatEventScheme(f.records)).records, f.records);
    } else {
      ASSERT_TRUE(f.Damaged());
      std::string all;
      for (const std::string& p : f.problems) all += p + "; ";
      EXPECT_NE(all.find(c.problem), std::string::npos) << all;
    }
  }
}

TEST(EventSchemeFile, ALongFieldReadsAsItsFirst255Characters) {
  const EventSchemeFile f = ParseEventScheme(Scheme("7.00", "1", {Fixed(std::string(300, 'x'), "1", "0")}));
  ASSERT_EQ(f.records.size(), 1u);
  EXPECT_EQ(f.records[0].Name, std::string(255, 'x'));
}

TEST(EventSchemeFile, ASaveOnAFullDiskKeepsTheOldFileAndSaysSo) {
  TempDir dir;
  const fs::path file = dir.Write("Data/Scheme601.TXT", "7.00\r\n0\r\n\r\n");
  std::string error;
  bool saved = true;
  {
    testing::ScopedFileSizeLimit limit(64);
    saved = WriteEventSchemeFile(file, std::vector<EventRecord>(10, Fixed("A", "1", "0")), &error);
  }
  EXPECT_FALSE(saved);
  EXPECT_NE(error.find("Scheme601.TXT"), std::string::npos) << error;
  EXPECT_EQ(ReadFile(file), "7.00\r\n0\r\n\r\n");
}

TEST(EventSchemeFile, FileNamesFollowTheSchemeNumber) {
  EXPECT_EQ(SchemeFileTitle(0), "Scheme600.TXT");
  EXPECT_EQ(SchemeFileTitle(9), "Scheme609.TXT");
  EXPECT_EQ(SchemeFileTitle(25), "Scheme625.TXT");
  EXPECT_EQ(SchemeFileTitle(26), "");
}

}  // namespace
}  // namespace orbisal
