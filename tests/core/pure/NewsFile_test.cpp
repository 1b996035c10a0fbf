#include "core/settings/NewsFile.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

constexpr const char* kGoodNews =
    "[Ramadan Morocco]\nStatus:=1\n"
    "[Ramadan Start]\nDay:=16\nMonth:=5\nYear:=2018\nTime:=03:00\n"
    "[Ramadan End]\nDay:=14\nMonth:=6\nYear:=2018\nTime:=2x:30\n"
    "[Web]\nWeather=https://weather.example.org/forecast\nDownload=https://www.example.org/setup\n"
    "DownloadSize=12345\nWeatherFeed=65538\nBugs=\n"
    "[Latest]\nVersion=1.07\n";

TEST(NewsFile, ReadsRamadanDatesAddressesAndTheLatestRelease) {
  TempDir dir;
  NewsValues news;
  news.Web["Sky"] = "https://sky.example.org/";  // not in the file: kept
  ASSERT_TRUE(ReadNewsFile(dir.Write(kNewsFileName, kGoodNews), news).ok());
  EXPECT_TRUE(news.MoroccoRamadanActive);
  EXPECT_TRUE(news.RamadanRule);
  EXPECT_EQ(news.RamadanStart, EncodeDateTime(2018, 5, 16, 3, 0));
  EXPECT_EQ(news.RamadanEnd, EncodeDateTime(2018, 6, 14, 0, 30));  // "2x" counts as 0 hours
  EXPECT_EQ(news.WebWeatherUrl(), "https://weather.example.org/forecast");
  EXPECT_EQ(news.WebText("Sky"), "https://sky.example.org/");
  EXPECT_EQ(news.DownloadSize, 12345);
  EXPECT_EQ(news.WeatherFeed, 2);  // 16 bits
  EXPECT_EQ(news.Latest["Version"], "1.07");
}

TEST(NewsFile, AnImpossibleRamadanDateMeansNoRamadanRuleAndTheRestIsRead) {
  TempDir dir;
  NewsValues news;
  auto file = dir.Write(kNewsFileName,
                        "[Ramadan Start]\nDay:=31\nMonth:=2\nYear:=2018\nTime:=03:00\n"
                        "[Ramadan End]\nDay:=14\nMonth:=6\nYear:=0\n[Web]\nWeather=https://w.example.org/\n");
  SettingsReport report = ReadNewsFile(file, news);
  EXPECT_FALSE(news.RamadanRule);
  ASSERT_EQ(report.problems.size(), 2u);  // each impossible date is named
  EXPECT_NE(report.problems[0].find("[Ramadan Start]: 31/2/2018 03:00 is not a date"), std::string::npos);
  EXPECT_NE(report.problems[1].find("[Ramadan End]: 14/6/0"), std::string::npos);
  EXPECT_EQ(news.WebWeatherUrl(), "https://w.example.org/");
  EXPECT_EQ(ValidateNewsFile(file, {}).size(), 2u);  // both sections are impossible
}

TEST(NewsFile, OnlyAValidDownloadReplacesTheInstalledFile) {
  TempDir dir;
  auto installed = dir.Write(kNewsFileName, kGoodNews);
  const std::vector<std::string> hosts = {"example.org"};
  struct Case {
    const char* what;
    const char* web;
    bool installs;
  } cases[] = {
      {"good", "Weather=https://www.example.org/a\nNews=http://example.org/n\n", true},
      {"other host", "Weather=https://evil.example.net/a\n", false},
      {"host that only ends alike", "Weather=https://notexample.org/a\n", false},
      {"not a web address", "Weather=file:///etc/passwd\n", false},
      {"a command", "Download=calc.exe\n", false},
      {"user part", "Weather=https://example.org@evil.example.net/\n", false},
      {"size not a number", "DownloadSize=big\n", false},
  };
  for (const Case& c : cases) {
    std::string content = std::string("[Web]\n") + c.web;
    auto candidate = dir.Write("download.tmp", content);
    SettingsReport report = InstallNewsFile(candidate, installed, hosts);
    EXPECT_EQ(report.ok(), c.installs) << c.what;
    EXPECT_EQ(ReadFile(installed), c.installs ? content : std::string(kGoodNews)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(candidate)) << c.what;
    dir.Write(kNewsFileName, kGoodNews);
  }
}


// What the check of a download accepts, the reader reads without a problem,
// and the other way round.
TEST(NewsFile, TheCheckAndTheReaderAgree) {
  const std::string start = "[Ramadan Start]\nDay:=16\nMonth:=5\nYear:=2018\nTime:=03:00\n";
  const std::string end = "[Ramadan End]\nDay:=14\nMonth:=6\nYear:=2018\nTime:=02:30\n";
  struct Case {
    const char* what;
    std::string text;
    bool sound;
  } cases[] = {
      {"both dates", start + end, true},
      {"no Ramadan at all", "[Web]\nWeather=https://w.example.org/\n", true},
      {"only the start", start, false},
      {"only the end", end, false},
      {"a day beyond any number", "[Ramadan Start]\nDay:=9999999999\nMonth:=5\nYear:=2018\n" + end, false},
      {"binary junk", start + end + std::string("\x01\x00\xFE", 3) + "\n", false},
      {"cut mid-line", start + end + "[Web]\nWeath", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir.Write(kNewsFileName, c.text);
    NewsValues news;
    const SettingsReport read = ReadNewsFile(file, news);
    const std::vector<std::string> checked = ValidateNewsFile(file, {});
    EXPECT_EQ(read.ok(), c.sound);
    EXPECT_EQ(checked.empty(), c.sound);
  }
}

}  // namespace
}  // namespace orbisal
