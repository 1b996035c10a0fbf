#include "feeds/UpdateCheck.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::TempDir;

constexpr const char* kServer = "https://server.example.org/orbisal";

UpdateNews Check(const std::string& latest, const std::string& web = "", const char* release = "42") {
  TempDir dir;
  const auto file = dir.Write("News_2018_04.ini", "[Latest]\n" + latest + "[Web]\n" + web);
  return ReadUpdateNews(IniFile(file, IniFile::Mode::kBatch), kServer, release);
}

TEST(UpdateNews, ComparesVersionBuildAndLocations) {
  const struct {
    const char* latest;
    bool program, locations;
  } cases[] = {
      {"Version=1.06\nBuild=1126\nLocations=42\n", false, false},  // what we are
      {"Version=1.06\nBuild=1127\nLocations=42\n", true, false},
      {"Version=1.07\nBuild=1001\nLocations=42\n", true, false},
      {"Version=1.10\nBuild=1\nLocations=43\n", true, true},
      {"Version=1.05\nBuild=2000\nLocations=43\n", false, true},
      {"Version=\nBuild=\nLocations=\n", false, false},
  };
  for (const auto& c : cases) {
    const UpdateNews n = Check(c.latest);
    EXPECT_EQ(n.newerProgram, c.program) << c.latest;
    EXPECT_EQ(n.newerLocations, c.locations) << c.latest;
  }
}

TEST(UpdateNews, TakesAddressesOnlyFromTheServersHost) {
  const UpdateNews good = Check("Version=1.07\n",
                                "Download=https://server.example.org/download.html\n"
                                "LocationUpdates=https://SERVER.example.org/data/LOCATIONS.INI\n");
  EXPECT_EQ(good.downloadPage, "https://server.example.org/download.html");
  EXPECT_EQ(good.locationMaster, "https://SERVER.example.org/data/LOCATIONS.INI");
  EXPECT_TRUE(good.refused.empty());

  const UpdateNews bad = Check("Version=1.07\n",
                               "Download=https://elsewhere.example.net/setup.exe\n"
                               "LocationUpdates=http://server.example.org/data/LOCATIONS.INI\n");
  EXPECT_TRUE(bad.downloadPage.empty());
  EXPECT_TRUE(bad.locationMaster.empty());  // plain http to a public host
  EXPECT_NE(bad.refused.find("\"Download\""), std::string::npos);
  EXPECT_NE(bad.refused.find("\"LocationUpdates\""), std::string::npos);
}

TEST(UpdateNews, ServerHostRules) {
  EXPECT_TRUE(OnServerHost("http://127.0.0.1:8080/x", "http://127.0.0.1:8080/"));
  EXPECT_FALSE(OnServerHost("http://127.0.0.1:8081/x", "http://127.0.0.1:8080/"));
  EXPECT_FALSE(OnServerHost("https://server.example.org.evil.net/", kServer));
  EXPECT_FALSE(OnServerHost("ftp://server.example.org/", kServer));
  EXPECT_FALSE(OnServerHost("http://server.example.org/", kServer));  // plain http only to loopback
  EXPECT_FALSE(OnServerHost("https://server.example.org/", ""));  // no server set: nothing is taken
}

TEST(UpdateNews, CompareVersions) {
  EXPECT_GT(CompareVersions("1.10", "1.06"), 0);
  EXPECT_GT(CompareVersions("1.1", "1.06"), 0);
  EXPECT_EQ(CompareVersions("1.1", "1.10"), 0);
  EXPECT_LT(CompareVersions("1.06", "2.0"), 0);
  EXPECT_EQ(CompareVersions("abc", "1.06"), 0);
}

}  // namespace
}  // namespace orbisal::feeds
