#include "core/startup/HomeLocation.h"

#include "support/ScopedLocale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using orbisal::EncodeDateTime;
using orbisal::FavouritesFile;
using orbisal::LocationInputs;
using orbisal::LocationRecord;

const std::vector<std::string> kZones = {
    "(+00.00) UTC London",    // 1
    "(+01.00) UTC+01 Berlin",  // 2
    "(+10.00) UTC+10 Sydney",  // 3
    "(-05.00) UTC-05 New York", // 4
};

LocationRecord Record(const std::string& city, const std::string& country, const std::string& lat,
                      const std::string& ns, const std::string& lon, const std::string& ew, int zone,
                      const std::string& rank, bool dst = false,
                      std::array<std::string, 8> rule = {"0", "0", "0", "00:00", "0", "0", "0", "00:00"}) {
  LocationRecord r{city, country, lat, ns, lon, ew, std::to_string(zone), dst ? "Yes" : "No"};
  for (int i = 0; i < 8; ++i) r[static_cast<std::size_t>(8 + i)] = rule[static_cast<std::size_t>(i)];
  r[16] = rank;
  r[17] = "gbxx0001";
  r[18] = "XXXXXXXX";
  return r;
}

FavouritesFile Favourites(std::vector<LocationRecord> records) {
  FavouritesFile file;
  file.count = static_cast<int>(records.size());
  file.records = std::move(records);
  return file;
}

// A UK-style rule: last Sunday of March 01:00 to last Sunday of October 01:00 (standard time).
const std::array<std::string, 8> kUkRule = {"0", "6", "3", "01:00", "0", "6", "10", "01:00"};
// Australian: first Sunday of October 02:00 to first Sunday of April 02:00.
const std::array<std::string, 8> kSydneyRule = {"1", "6", "10", "02:00", "1", "6", "4", "02:00"};

TEST(HomeLocation, HomeIsTheFavouriteRankedEight) {
  const auto file = Favourites({Record("Berlin", "Germany", "52.52", "N", "13.40", "E", 2, "3", true, kUkRule),
                                Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "1", true, kUkRule),
                                Record("Sydney", "Australia", "33.87", "S", "151.21", "E", 3, "8", true, kSydneyRule)});
  LocationInputs in;
  in.now = EncodeDateTime(2024, 1, 15, 12, 0);
  const auto load = orbisal::LoadFavouriteLocations(file, kZones, in);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.home.slot, 3);
  EXPECT_EQ(load.home.replaceSlot, 2);
  EXPECT_EQ(load.home.countryText, "Sydney, Australia");
  // South and east give negative values (longitudes count positive to the west).
  EXPECT_DOUBLE_EQ(load.home.latitude, -33.87);
  EXPECT_DOUBLE_EQ(load.home.longitude, -151.21);
  EXPECT_DOUBLE_EQ(load.home.timeZone, 10.0);
  EXPECT_DOUBLE_EQ(load.favourites[1].longitude, 0.13);  // London: west is positive
  EXPECT_DOUBLE_EQ(load.favourites[0].longitude, -13.40);
  // 2024: first Sunday of October is 6 October (day 280), of April 7 April (day 98).
  EXPECT_EQ(load.home.daylightStartDay, 280);
  EXPECT_EQ(load.home.daylightEndDay, 98);
  EXPECT_TRUE(load.home.dstActive);  // January is summer in Sydney
  EXPECT_EQ(load.home.daylightText, ", DST: 6 Oct-7 Apr");
  EXPECT_FALSE(load.favourites[1].dstActive);  // January in London
  EXPECT_NE(load.home.caption.find("GPS [33.87"), std::string::npos);
}

// The coordinates shown and kept for the home keep "." where the C locale
// writes a decimal comma.
TEST(HomeLocation, CoordinatesKeepAPointUnderADecimalCommaLocale) {
  orbisal::testing::ScopedLocale german(orbisal::testing::kDecimalCommaLocale);
  ASSERT_TRUE(german.Active()) << german.Problem();
  const auto file = Favourites({Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "1", true, kUkRule),
                                Record("Sydney", "Australia", "33.87", "S", "151.21", "E", 3, "8", true, kSydneyRule)});
  LocationInputs in;
  in.now = EncodeDateTime(2024, 1, 15, 12, 0);
  const auto load = orbisal::LoadFavouriteLocations(file, kZones, in);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_DOUBLE_EQ(load.home.latitude, -33.87);
  EXPECT_NE(load.home.caption.find("GPS [33.87"), std::string::npos) << load.home.caption;
  EXPECT_NE(load.favourites[0].coordText.find("51.51"), std::string::npos) << load.favourites[0].coordText;
}

TEST(HomeLocation, DaylightSavingCases) {
  struct Case {
    const char* name;
    LocationRecord home;
    int daylightRule;
    orbisal::DateTime now;
    bool active;
    const char* daylightText;
  };
  const Case cases[] = {
      {"no daylight saving", Record("Brisbane", "Australia", "27.47", "S", "153.03", "E", 3, "8"), 0,
       EncodeDateTime(2024, 1, 15, 12, 0), false, ", DST: N/A"},
      {"rule across the new year, winter", Record("Sydney", "Australia", "33.87", "S", "151.21", "E", 3, "8", true, kSydneyRule),
       0, EncodeDateTime(2024, 6, 15, 12, 0), false, ", DST: 6 Oct-7 Apr"},
      {"rule across the new year, new year's day", Record("Sydney", "Australia", "33.87", "S", "151.21", "E", 3, "8", true, kSydneyRule),
       0, EncodeDateTime(2024, 1, 1, 0, 30), true, ", DST: 6 Oct-7 Apr"},
      {"northern summer", Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "8", true, kUkRule), 0,
       EncodeDateTime(2024, 7, 1, 12, 0), true, ", DST: 31 Mar-27 Oct"},
      {"mode never", Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "8", true, kUkRule), 2,
       EncodeDateTime(2024, 7, 1, 12, 0), false, ", DST: 31 Mar-27 Oct"},
      {"mode always, but no rule", Record("Brisbane", "Australia", "27.47", "S", "153.03", "E", 3, "8"), 1,
       EncodeDateTime(2024, 7, 1, 12, 0), false, ", DST: N/A"},
      {"rule month N/A", Record("Nowhere", "Land", "1", "N", "1", "W", 1, "8", true,
                                {"0", "6", "13", "01:00", "0", "6", "10", "01:00"}),
       0, EncodeDateTime(2024, 7, 1, 12, 0), false, ", DST: N/A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocationInputs in;
    in.now = c.now;
    in.daylightRule = c.daylightRule;
    const auto load = orbisal::LoadFavouriteLocations(Favourites({c.home}), kZones, in);
    EXPECT_EQ(load.home.dstActive, c.active);
    EXPECT_EQ(load.home.daylightText, c.daylightText);
  }
}

// Each favourite's daylight saving is judged at its own time, the instant
// the home's clock names: London starts summer time at 01:00 UTC on 31 March
// 2024, when Sydney (UTC+11 then) reads 12:00.
TEST(HomeLocation, EachFavouritesDaylightSavingIsJudgedAtItsOwnTime) {
  const auto file = Favourites({Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "1", true, kUkRule),
                                Record("Sydney", "Australia", "33.87", "S", "151.21", "E", 3, "8", true, kSydneyRule)});
  struct Case {
    int hour, minute;
    bool london;
  };
  for (const Case c : {Case{11, 59, false}, Case{12, 0, true}}) {
    LocationInputs in;
    in.now = EncodeDateTime(2024, 3, 31, c.hour, c.minute);
    const auto load = orbisal::LoadFavouriteLocations(file, kZones, in);
    EXPECT_EQ(load.favourites[0].dstActive, c.london) << c.hour << ":" << c.minute;
    EXPECT_TRUE(load.home.dstActive);
  }
}

// The box that tells of a new home: its caption and coordinates, and for a
// Moroccan home while Morocco keeps Ramadan, the period without summer time.
TEST(HomeLocation, TheNewHomeBoxNamesTheHomeAndMoroccosRamadan) {
  const auto london = Favourites({Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "8")});
  LocationInputs in;
  in.now = EncodeDateTime(2027, 2, 1, 12, 0);
  const auto load = orbisal::LoadFavouriteLocations(london, kZones, in);
  EXPECT_EQ(orbisal::NewHomeDetailsText(load, false, in.Modes()), "London, Uni [51.51\u00b0 N, 0.13\u00b0 W]");
  EXPECT_EQ(orbisal::NewHomeDetailsText(load, true, in.Modes()), "London, Uni [51\u00b030' N, 0\u00b007' W]");
  const auto rabat = Favourites({Record("Rabat", "Morocco", "34.02", "N", "6.84", "W", 2, "8")});
  in.ramadanMoroccoActive = true;
  in.ramadanStart = EncodeDateTime(2027, 2, 8, 3, 0);
  in.ramadanEnd = EncodeDateTime(2027, 3, 9, 2, 0);
  const auto morocco = orbisal::LoadFavouriteLocations(rabat, kZones, in);
  EXPECT_EQ(orbisal::NewHomeDetailsText(morocco, false, in.Modes()),
            "Rabat, Morocco [34.02\u00b0 N, 6.84\u00b0 W]\r\rMorocco does not observe DST during Ramadan:\r"
            "Monday, 8 February 2027 at 03:00 - Tuesday, 9 March 2027 at 02:00");
  // Only a country that is exactly "Morocco".
  const auto western = Favourites({Record("Laayoune", "Western Morocco", "27.15", "N", "13.20", "W", 2, "8")});
  EXPECT_EQ(orbisal::NewHomeDetailsText(orbisal::LoadFavouriteLocations(western, kZones, in), false, in.Modes())
                .find("Ramadan"),
            std::string::npos);
}

TEST(HomeLocation, DamagedFilesAreReportedNotFollowed) {
  const auto ok = Record("London", "United Kingdom", "51.51", "N", "0.13", "W", 1, "8");
  LocationInputs in;
  in.now = EncodeDateTime(2024, 7, 1, 12, 0);
  {
    SCOPED_TRACE("zone number past the table");
    auto bad = ok;
    bad[6] = "99";
    const auto load = orbisal::LoadFavouriteLocations(Favourites({bad}), kZones, in);
    EXPECT_FALSE(load.problems.empty());
    EXPECT_DOUBLE_EQ(load.home.timeZone, 0.0);
  }
  {
    SCOPED_TRACE("no home");
    auto noHome = ok;
    noHome[16] = "3";
    const auto load = orbisal::LoadFavouriteLocations(Favourites({noHome}), kZones, in);
    EXPECT_EQ(load.home.slot, 1);
    EXPECT_FALSE(load.problems.empty());
  }
  {
    SCOPED_TRACE("more records than slots");
    const auto load = orbisal::LoadFavouriteLocations(Favourites(std::vector<LocationRecord>(9, ok)), kZones, in);
    EXPECT_EQ(load.slotCount, 8);
    EXPECT_EQ(load.home.slot, 1);
  }
  {
    SCOPED_TRACE("empty file");
    const auto load = orbisal::LoadFavouriteLocations(FavouritesFile{}, kZones, in);
    EXPECT_EQ(load.home.slot, 0);
  }
}

std::string FileText(int count, int records) {
  std::ostringstream out;
  out << count << "\r\n\r\n";
  for (int i = 0; i < records; ++i) {
    const auto r = Record("City" + std::to_string(i), "Country", "10.5", "N", "20.25", "E", 2, i == 0 ? "8" : "2");
    for (const auto& line : r) out << line << "\r\n";
    out << "\r\n";
  }
  return out.str();
}

TEST(HomeLocation, FavouritesFileCounts) {
  struct Case {
    const char* name;
    int count, records;
    std::size_t loaded;
    bool error;
  };
  const Case cases[] = {
      {"eight", 8, 8, 8, false},
      {"nine announced and present", 9, 9, 8, true},
      {"a huge count", 100000, 8, 8, true},
      {"negative count", -3, 8, 0, true},
      {"file ends early", 8, 5, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    orbisal::testing::TempDir dir;
    const auto path = dir.Write("Memorised Locations_4.TXT", FileText(c.count, c.records));
    const auto file = orbisal::ReadFavouritesFile(path);
    EXPECT_EQ(file.records.size(), c.loaded);
    EXPECT_EQ(!file.error.empty(), c.error) << file.error;
    LocationInputs in;
    in.now = EncodeDateTime(2024, 7, 1, 12, 0);
    const auto load = orbisal::LoadFavouriteLocations(file, kZones, in);
    EXPECT_LE(load.slotCount, 8);
    if (c.loaded > 0) {
      EXPECT_EQ(load.home.countryText, "City0, Country");
      EXPECT_DOUBLE_EQ(load.home.longitude, -20.25);
      EXPECT_DOUBLE_EQ(load.home.timeZone, 1.0);
    }
  }
}

TEST(HomeLocation, FavouriteCaptions) {
  EXPECT_EQ(orbisal::FitFavouriteCaption("Paris", "France"), "Paris, France");
  EXPECT_EQ(orbisal::FitFavouriteCaption("London", "United Kingdom"), "London, Uni");  // 22 characters
  EXPECT_EQ(orbisal::FitFavouriteCaption("Rio de Janeiro", "Brazil"), "Rio de Janeiro, Bra");
  EXPECT_EQ(orbisal::FitFavouriteCaption("San Francisco", "United States of America"), "San Francisco, USoA");
  EXPECT_EQ(orbisal::FitFavouriteCaption("Ouagadougou", "Burkina Faso"), "Ouagadougou,Bur");
  EXPECT_EQ(orbisal::FitFavouriteCaption("Johannesburg", "Suidafrika"), "Johannesburg,Sui");
}

}  // namespace
