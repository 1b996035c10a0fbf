#include "feeds/LocationMaster.h"

#include <gtest/gtest.h>

#include "feeds/Fixtures.h"

#include <QCryptographicHash>

#include "support/TempDir.h"

namespace orbisal::feeds {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

std::string Read(const std::filesystem::path& p) { return testing::ReadBytes(p.string()); }

std::string Sha(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

const std::vector<std::string> kKnown = {"Europe_4.TXT", "TimeZones.TXT"};

// A data folder with the old files, a staging folder with the new ones and
// a master that describes the staged files (changed by each case).
struct Update {
  TempDir dir;
  fs::path data = dir.path() / "Data", staging = dir.path() / "Staging", backups = dir.path() / "Backups" / "Data";
  std::string newEurope = "new europe\r\n", newZones = "new zones\r\n";
  Update() {
    dir.Write("Data/Europe_4.TXT", "old europe\r\n");
    dir.Write("Data/TimeZones.TXT", "old zones\r\n");
    dir.Write("Staging/Europe_4.TXT", newEurope);
    dir.Write("Staging/TimeZones.TXT", newZones);
  }
  std::string Master() const {
    return "[Master]\nRelease=43\nDate=01/12/2026\n[Files]\neurope_4.txt=" + std::to_string(newEurope.size()) + " " +
           Sha(newEurope) + "\nTimeZones.TXT=" + std::to_string(newZones.size()) + " " + Sha(newZones) + "\n";
  }
  LocationInstall Install(const std::string& master, const LocationFileCheck& check = {}) {
    const auto file = dir.Write("Staging/LOCATIONS.INI", master);
    return InstallLocationFiles(ReadLocationMaster(file, kKnown), staging, data, backups, check);
  }
  bool Untouched() const {
    return Read(data / "Europe_4.TXT") == "old europe\r\n" && Read(data / "TimeZones.TXT") == "old zones\r\n";
  }
};

TEST(LocationMaster, ValidMasterReplacesEveryFileAndKeepsTheOldOnes) {
  Update u;
  const auto file = u.dir.Write("Staging/LOCATIONS.INI", u.Master());
  const LocationMaster m = ReadLocationMaster(file, kKnown);
  ASSERT_TRUE(m.ok) << m.error;
  EXPECT_EQ(m.release, "43");
  EXPECT_EQ(m.date, "01/12/2026");
  ASSERT_EQ(m.files.size(), 2u);
  EXPECT_EQ(m.files[0].name, "Europe_4.TXT");  // our spelling, not the master's
  const LocationInstall done = InstallLocationFiles(m, u.staging, u.data, u.backups, {});
  ASSERT_TRUE(done.ok) << done.error;
  EXPECT_EQ(Read(u.data / "Europe_4.TXT"), u.newEurope);
  EXPECT_EQ(Read(u.data / "TimeZones.TXT"), u.newZones);
  EXPECT_EQ(Read(u.backups / "Europe_4.TXT"), "old europe\r\n");
  EXPECT_EQ(Read(u.backups / "TimeZones.TXT"), "old zones\r\n");
}

TEST(LocationMaster, AnyFaultReplacesNothing) {
  Update u;
  const std::string good = u.Master();
  auto replace = [&](std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
  };
  const struct {
    const char* name;
    std::string master;
    const char* reason;
  } cases[] = {
      {"wrong digest", replace(good, Sha(u.newZones), Sha("other")), "SHA-256"},
      {"wrong size", replace(good, "TimeZones.TXT=11 ", "TimeZones.TXT=12 "), "bytes"},
      {"unknown file", good + "../../OR2014.INI=5 " + Sha("x") + "\n", "does not use"},
      {"no digest", replace(good, " " + Sha(u.newZones), ""), "SHA-256"},
      {"no release", replace(good, "Release=43", "Release=new"), "release"},
      {"not downloaded", good + "", "downloaded"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Update fresh;
    if (std::string(c.name) == "not downloaded") fs::remove(fresh.staging / "TimeZones.TXT");
    const LocationInstall r = fresh.Install(c.master);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    EXPECT_TRUE(fresh.Untouched());
  }
}

TEST(LocationMaster, TheLocationReadersRefusalReplacesNothing) {
  Update u;
  const LocationInstall r = u.Install(u.Master(), [](const fs::path&, const std::string& name) {
    return name == "TimeZones.TXT" ? std::string("TimeZones.TXT line 3 is not a time zone") : std::string();
  });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "TimeZones.TXT line 3 is not a time zone");
  EXPECT_TRUE(u.Untouched());
}

TEST(LocationMaster, DigestOfAKnownMessage) {
  TempDir dir;
  // The FIPS 180-2 example: SHA-256 of "abc".
  EXPECT_EQ(FileSha256(dir.Write("abc", "abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(FileSha256(dir.path() / "missing"), "");
}

}  // namespace
}  // namespace orbisal::feeds
