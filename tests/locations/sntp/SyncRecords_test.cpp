#include "locations/sntp/SyncRecords.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

TEST(SyncRecords, LogLinesAndStamp) {
  const DateTime pc = EncodeDateTime(2027, 3, 5, 9, 7, 45, 120);
  const DateTime server = EncodeDateTime(2027, 3, 5, 9, 7, 46, 5);
  EXPECT_EQ(SyncLogDateTime(pc), "05-03-2027 09:07:45.120");
  EXPECT_EQ(QueryLogLine(pc, server, 0.885, 0.0312),
            "05-03-2027 09:07:45.120 | 05-03-2027 09:07:46.005 |     0.89 |  0.03 | ");
  EXPECT_EQ(SyncLogLine(pc, server, -7300, 0.5, false),
            "05-03-2027 09:07:45.120 | 05-03-2027 09:07:46.005 | -7300.00 |  0.50 | Failed!");
  EXPECT_EQ(SyncStampText(pc), "Friday, 5 March 2027 at 9:07:45");
  EXPECT_EQ(ServerLogLine("pool.ntp.org"), "NTP Server : pool.ntp.org");
}

TEST(SyncRecords, FilesAndDefaults) {
  testing::TempDir dir;
  EXPECT_EQ(ReadLastSyncStamp(dir.path() / "TIMESTAMP.TXT"), "Not known!");
  std::string error;
  ASSERT_TRUE(WriteSyncStamp(dir.path() / "TIMESTAMP.TXT", "Friday, 5 March 2027 at 9:07:45", error)) << error;
  EXPECT_EQ(ReadLastSyncStamp(dir.path() / "TIMESTAMP.TXT"), "Friday, 5 March 2027 at 9:07:45");
  // An empty settings file is written back with the defaults.
  const auto ini = dir.Write("TIMEMEMO.INI", "");
  SyncSettings s = ReadSyncSettings(ini);
  s.ntpHost = "time.example.org";
  ASSERT_TRUE(WriteSyncSettings(ini, s, error)) << error;
  const std::string text = testing::ReadFile(ini);
  for (const char* line : {"RefRate=15", "SyncEvery=60", "MinSync=0.1", "MaxSync=3600", "NTPhost=time.example.org",
                           "FileName=TIMEMEMO.TXT", "RecFile=1"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  const auto servers = dir.Write("TIMESERVER.TXT", "a.example\r\n\r\n b.example \r\n");
  EXPECT_EQ(ReadTimeServers(servers), (std::vector<std::string>{"a.example", "b.example"}));
  ASSERT_TRUE(AppendSyncLog(dir.path() / "TIMEMEMO.TXT", "one"));
  ASSERT_TRUE(AppendSyncLog(dir.path() / "TIMEMEMO.TXT", "two"));
  EXPECT_EQ(testing::ReadFile(dir.path() / "TIMEMEMO.TXT"), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace orbisal
