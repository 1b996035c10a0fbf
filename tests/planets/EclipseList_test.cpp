#include "planets/EclipseList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/DateTime.h"
#include "support/TempDir.h"

namespace orbisal::planets {
namespace {

struct SolarReference {
  double ut;
  double londonPercent, sydneyPercent;
};
struct LunarReference {
  double ut;
  bool londonUp, sydneyUp;
};
// Local circumstances from python3-ephem (version in the file's first line),
// written by scripts/make-eclipse-reference.py.
#include "EclipseReference.inc"

const SkyPlace kLondon{51.5074, -0.1278, 0};
const SkyPlace kSydney{-33.8688, 151.2093, 10};
const DateTime kToday = EncodeDate(2024, 1, 1);

struct List {
  EclipseDates dates{};
  EclipseTexts texts;
  int count = 0;
};

List Make(int startYear, int kind, const SkyPlace& home = kLondon, DateTime today = kToday) {
  List l;
  l.count = PrintAllSolarEclipses(startYear, kind, home, today, l.dates, l.texts);
  return l;
}

std::string TypeOf(const std::string& text) { return text.substr(0, text.find(':') + 2); }

// The eclipses of 2024-2030 of the NASA Five Millennium Canon of Solar
// Eclipses and of Lunar Eclipses (Espenak and Meeus, 2006 and 2009): dates
// of greatest eclipse and their types.
TEST(PrintAllSolarEclipses, ListsTheCataloguedEclipsesOf2024To2030) {
  const struct Row {
    int year, month, day;
    const char* type;
  } solar[] = {{2024, 4, 8, "Total: "},     {2024, 10, 2, "Annular: "}, {2025, 3, 29, "Partial: "},
               {2025, 9, 21, "Partial: "},  {2026, 2, 17, "Annular: "}, {2026, 8, 12, "Total: "},
               {2027, 2, 6, "Annular: "},   {2027, 8, 2, "Total: "},    {2028, 1, 26, "Annular: "},
               {2028, 7, 22, "Total: "},    {2029, 1, 14, "Partial: "}, {2029, 6, 12, "Partial: "},
               {2029, 7, 11, "Partial: "},  {2029, 12, 5, "Partial: "}, {2030, 6, 1, "Annular: "},
               {2030, 11, 25, "Total: "}},
    lunar[] = {{2024, 3, 25, "Penumbral: "}, {2024, 9, 18, "Partial: "},   {2025, 3, 14, "Total: "},
               {2025, 9, 7, "Total: "},      {2026, 3, 3, "Total: "},      {2026, 8, 28, "Partial: "},
               // The grazing penumbral eclipse of 2027 July 18 (magnitude 0.001) is
               // below what the eclipse routine's shadow criterion detects.
               {2027, 2, 20, "Penumbral: "}, {2027, 8, 17, "Penumbral: "},
               {2028, 1, 12, "Partial: "},   {2028, 7, 6, "Partial: "},    {2028, 12, 31, "Total: "},
               {2029, 6, 26, "Total: "},     {2029, 12, 20, "Total: "},    {2030, 6, 15, "Partial: "},
               {2030, 12, 9, "Penumbral: "}};
  auto check = [](const List& l, const Row* rows, int n) {
    ASSERT_GE(l.count, n);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(std::to_string(rows[i].year) + "-" + std::to_string(rows[i].month));
      // Local time of London in winter is universal time; within a day of the catalogue's date.
      EXPECT_LT(std::fabs(l.dates[i] - EncodeDate(rows[i].year, rows[i].month, rows[i].day) - 0.5), 0.6);
      EXPECT_EQ(TypeOf(l.texts[i]), rows[i].type);
    }
  };
  check(Make(2024, kSolarEclipses), solar, 16);
  check(Make(2024, kLunarEclipses), lunar, 15);
  // The total kinds keep only the total ones.
  const List totalLunar = Make(2024, kTotalLunarEclipses);
  const double totals[] = {EncodeDate(2025, 3, 14), EncodeDate(2025, 9, 7), EncodeDate(2026, 3, 3)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TypeOf(totalLunar.texts[i]), "Total: ");
    EXPECT_EQ(DateOf(totalLunar.dates[i]), totals[i]);
  }
}

TEST(PrintAllSolarEclipses, VisibilityAndCoverageMatchTheLocalCircumstances) {
  const List london = Make(2024, kSolarEclipses), sydney = Make(2024, kSolarEclipses, kSydney);
  for (int i = 0; i < 16; ++i) {
    const SolarReference& r = kSolarReference[i];
    for (const auto& [list, want] : {std::pair{&london, r.londonPercent}, std::pair{&sydney, r.sydneyPercent}}) {
      const std::string& text = list->texts[i];
      SCOPED_TRACE(text + " at " + std::to_string(r.ut));
      if (want == 0) {
        EXPECT_NE(text.find(" (Not Visible), "), std::string::npos);
      } else {
        const auto at = text.find(" (Visible - ");
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::stod(text.substr(at + 12)), want, 2.0);
      }
    }
  }
  const List londonLunar = Make(2024, kLunarEclipses), sydneyLunar = Make(2024, kLunarEclipses, kSydney);
  for (int i = 0; i < 15; ++i) {
    // The reference row of the same eclipse (the list lacks one, see above).
    const LunarReference* found = nullptr;
    for (const LunarReference& r : kLunarReference)
      if (std::fabs(r.ut - londonLunar.dates[i]) < 0.5) found = &r;
    ASSERT_NE(found, nullptr) << londonLunar.dates[i];
    const LunarReference& r = *found;
    SCOPED_TRACE(std::to_string(r.ut));
    EXPECT_EQ(londonLunar.texts[i].find(" (Visible), ") != std::string::npos, r.londonUp) << londonLunar.texts[i];
    EXPECT_EQ(sydneyLunar.texts[i].find(" (Visible), ") != std::string::npos, r.sydneyUp) << sydneyLunar.texts[i];
  }
}

TEST(PrintAllSolarEclipses, TheDaysTextCountsFromToday) {
  // 8 April 2024 seen from 1 January, from 7 April and on the day.
  EXPECT_NE(Make(2024, kSolarEclipses).texts[0].find(",  98 days"), std::string::npos);
  EXPECT_NE(Make(2024, kSolarEclipses, kLondon, EncodeDate(2024, 4, 7)).texts[0].find(",  1 day"), std::string::npos);
  const std::string today = Make(2024, kSolarEclipses, kLondon, EncodeDate(2024, 4, 8)).texts[0];
  EXPECT_EQ(today.substr(today.size() - 8), " (Today)");
  EXPECT_EQ(Make(2024, kSolarEclipses).texts[0], "Total:  (Not Visible),  98 days");
}

// A list shown again is the one kept; a new start year, home or day, and
// each kind on its own, work it out anew, giving what a fresh list gives.
TEST(EclipseListKeeper, KeepsEachKindsListUntilYearHomeOrDayChange) {
  EclipseListKeeper keeper;
  const auto same = [](const EclipseList& kept, const List& fresh) {
    EXPECT_EQ(kept.count, fresh.count);
    for (int i = 0; i < fresh.count; ++i) EXPECT_EQ(kept.texts[static_cast<std::size_t>(i)], fresh.texts[static_cast<std::size_t>(i)]);
  };
  same(keeper.For(2024, kSolarEclipses, kLondon, kToday), Make(2024, kSolarEclipses));
  keeper.For(2024, kSolarEclipses, kLondon, kToday + 0.75);  // later the same day
  EXPECT_EQ(keeper.Computed(), 1);
  struct Case {
    const char* change;
    int year, kind;
    SkyPlace home;
    DateTime today;
  };
  SkyPlace summer = kLondon;
  summer.daylightRule = 0;
  const Case cases[] = {
      {"the year", 2025, kSolarEclipses, kLondon, kToday},
      {"the home", 2025, kSolarEclipses, kSydney, kToday},
      {"the home's summer time", 2025, kSolarEclipses, summer, kToday},
      {"the day", 2025, kSolarEclipses, summer, kToday + 1},
      {"the kind", 2025, kLunarEclipses, summer, kToday + 1},
  };
  int computed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    same(keeper.For(c.year, c.kind, c.home, c.today), Make(c.year, c.kind, c.home, c.today));
    EXPECT_EQ(keeper.Computed(), ++computed);
  }
  // The solar list of the last inputs is kept beside the lunar one.
  keeper.For(2025, kSolarEclipses, summer, kToday + 1);
  keeper.For(2025, kLunarEclipses, summer, kToday + 1);
  EXPECT_EQ(keeper.Computed(), computed);
  EXPECT_EQ(keeper.For(2025, 7, kLondon, kToday).count, 0);
}

void ExpectSameSightings(const EclipseSightings& a, const EclipseSightings& b) {
  ASSERT_EQ(a.count, b.count);
  for (int i = 0; i < a.count; ++i) {
    const auto n = static_cast<std::size_t>(i);
    EXPECT_EQ(a.dates[n], b.dates[n]) << i;
    EXPECT_EQ(a.sights[n], b.sights[n]) << i;
  }
}

// The cache file reads back exactly what was written, for the inputs it
// was written for only; a damaged file reads as none and changes nothing.
TEST(EclipseCache, ReadsBackItsInputsListOnly) {
  const EclipseSightings solar = ListEclipses(2024, kSolarEclipses, kLondon);
  ASSERT_GT(solar.count, 100);
  const std::string text = EclipseCacheText(2024, kSolarEclipses, kLondon, solar);
  EclipseSightings read;
  ASSERT_TRUE(ReadEclipseCache(text, 2024, kSolarEclipses, kLondon, read));
  ExpectSameSightings(read, solar);

  SkyPlace moved = kLondon;
  moved.latitude += 1e-9;
  SkyPlace ruled = kLondon;
  ruled.daylightRule = 0;
  SkyPlace later = kLondon;
  later.daylightEndHour = 4;
  const struct {
    const char* other;
    int year, kind;
    SkyPlace home;
  } others[] = {{"year", 2025, kSolarEclipses, kLondon}, {"kind", 2024, kTotalSolarEclipses, kLondon},
                {"latitude", 2024, kSolarEclipses, moved},  {"summer time rule", 2024, kSolarEclipses, ruled},
                {"summer time end", 2024, kSolarEclipses, later}, {"home", 2024, kSolarEclipses, kSydney}};
  for (const auto& o : others) {
    SCOPED_TRACE(o.other);
    EclipseSightings untouched;
    EXPECT_FALSE(ReadEclipseCache(text, o.year, o.kind, o.home, untouched));
    EXPECT_EQ(untouched.count, 0);
  }
  const std::size_t firstRow = text.find("count ");
  const struct {
    const char* damage;
    std::string text;
  } damaged[] = {{"cut short", text.substr(0, text.size() / 2)},
                 {"no last line end", text.substr(0, text.size() - 1)},
                 {"a line too many", text + "45000\tTotal: \n"},
                 {"count too large", text.substr(0, firstRow) + "count 151" + text.substr(text.find('\n', firstRow))},
                 {"bad date", [&] {
                    std::string t = text;
                    t[text.find('\n', firstRow) + 1] = 'x';
                    return t;
                  }()},
                 {"another title", "Orbisal eclipse list 0" + text.substr(text.find('\n'))},
                 {"empty", ""}};
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.damage);
    EclipseSightings untouched;
    EXPECT_FALSE(ReadEclipseCache(d.text, 2024, kSolarEclipses, kLondon, untouched));
    EXPECT_EQ(untouched.count, 0);
  }
}

// A keeper with a cache folder searches a list once: a later start reads
// it, giving what a fresh list gives, and new inputs or a damaged file
// search again and renew the file.
TEST(EclipseListKeeper, KeepsTheSightingsInTheCacheFolderBetweenStarts) {
  const orbisal::testing::TempDir folder;
  const auto same = [](const EclipseList& kept, const List& fresh) {
    ASSERT_EQ(kept.count, fresh.count);
    for (int i = 0; i < fresh.count; ++i) {
      const auto n = static_cast<std::size_t>(i);
      EXPECT_EQ(kept.dates[n], fresh.dates[n]);
      EXPECT_EQ(kept.texts[n], fresh.texts[n]);
    }
  };
  {
    EclipseListKeeper first(folder.path());
    same(first.For(2024, kSolarEclipses, kLondon, kToday), Make(2024, kSolarEclipses));
    same(first.For(2024, kLunarEclipses, kLondon, kToday), Make(2024, kLunarEclipses));
    EXPECT_EQ(first.Searched(), 2);
  }
  EclipseListKeeper next(folder.path());
  // Another day counts from the new today without a search.
  same(next.For(2024, kSolarEclipses, kLondon, kToday + 40), Make(2024, kSolarEclipses, kLondon, kToday + 40));
  same(next.For(2024, kLunarEclipses, kLondon, kToday), Make(2024, kLunarEclipses));
  EXPECT_EQ(next.Searched(), 0);
  same(next.For(2024, kSolarEclipses, kSydney, kToday), Make(2024, kSolarEclipses, kSydney));
  EXPECT_EQ(next.Searched(), 1);
  // The file now holds Sydney's list, read by the start after.
  EclipseListKeeper third(folder.path());
  same(third.For(2024, kSolarEclipses, kSydney, kToday), Make(2024, kSolarEclipses, kSydney));
  EXPECT_EQ(third.Searched(), 0);

  folder.Write(third.CacheFile(kLunarEclipses).filename().string(), "Orbisal eclipse list 1\nkind 1");
  EclipseListKeeper damaged(folder.path());
  same(damaged.For(2024, kLunarEclipses, kLondon, kToday), Make(2024, kLunarEclipses));
  EXPECT_EQ(damaged.Searched(), 1);
  std::ifstream in(damaged.CacheFile(kLunarEclipses), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EclipseSightings read;
  EXPECT_TRUE(ReadEclipseCache(text.str(), 2024, kLunarEclipses, kLondon, read));
  ExpectSameSightings(read, ListEclipses(2024, kLunarEclipses, kLondon));
}

TEST(PrintAllSolarEclipses, KeepsTheSpanTheCapAndThe1943Start) {
  // Total solar eclipses from any year after 1943 start in 1943 (4 February).
  const List total = Make(2000, kTotalSolarEclipses);
  EXPECT_EQ(DecodeDate(total.dates[0]).year, 1943);
  EXPECT_EQ(DecodeDate(total.dates[0]).month, 2);
  // A list that would run on stops at 150, the rest left empty.
  const List lunar = Make(1900, kLunarEclipses);
  EXPECT_EQ(lunar.count, kEclipseListSize);
  EXPECT_FALSE(lunar.texts[149].empty());
  // Starts after 1917 end with 2166; earlier ones 250 years on.
  const List late = Make(2100, kTotalLunarEclipses);
  ASSERT_GT(late.count, 0);
  EXPECT_LT(late.count, kEclipseListSize);
  EXPECT_EQ(DecodeDate(late.dates[late.count - 1]).year, 2166);
  EXPECT_TRUE(late.texts[late.count].empty());
  EXPECT_EQ(late.dates[late.count], 0.0);
  const List early = Make(1700, kTotalSolarEclipses);
  EXPECT_EQ(early.count, kEclipseListSize);  // 250 years hold more than 150
  const List unknown = Make(2024, 4);
  EXPECT_EQ(unknown.count, 0);
  EXPECT_TRUE(unknown.texts[0].empty());
}

}  // namespace
}  // namespace orbisal::planets
