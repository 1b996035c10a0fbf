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

TEST(EventSchemeFile, MalformedFilesLoadWhatTheyCanAndSaySo) {
  const std::vector<EventRecord> two = {Fixed("A", "1", "0"), Fixed("B", "2", "0")};
  struct Case {
    const char* what;
    std::string content;
    std::size_t records;
  };
  std::string cut = Scheme("7.00", "2", two);
  cut.resize(cut.size() - 20);  // the second record is cut short
  const Case cases[] = {
      {"count is no number", Scheme("7.00", "two", two), 2},
      {"count larger than the records", Scheme("7.00", "5", two), 2},
      {"a record cut short", cut, 1},
      {"empty file", "", 0},
  };
  for (const Case& c : cases) {
    const EventSchemeFile f = ParseEventScheme(c.content);
    EXPECT_EQ(f.records.size(), c.records) << c.what;
    EXPECT_FALSE(f.problems.empty()) << c.what;
  }
  const std::vector<EventRecord> many(601, Fixed("Same", "1", "0"));
  const EventSchemeFile big = ParseEventScheme(Scheme("7.00", "601", many));
  EXPECT_EQ(big.records.size(), 600u);
  EXPECT_FALSE(big.problems.empty());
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
