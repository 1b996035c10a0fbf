#include "tools/SystemInfo.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(SystemInfo, MemorySizeTexts) {
  const std::pair<std::uint64_t, const char*> cases[] = {
      {0, "0.00 B RAM"},
      {8ull << 30, "8.00 GB RAM"},
      {1000ull << 20, "1.00 GB RAM"},  // never four digits of a unit
      {3ull << 29, "2.00 GB RAM"},     // 1.5 GB: halves go to the even neighbour
      {5ull << 29, "2.00 GB RAM"},     // 2.5 GB
      {1023, "1.00 KB RAM"},
      {~0ull, "16.00 EB RAM"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatMemorySize(bytes), text) << bytes;
  EXPECT_EQ(GetRamText(512ull << 20), "513 MB RAM");
  EXPECT_EQ(FreeRamText(1ull << 19), " 0.50");
  EXPECT_EQ(FreeRamText(12345ull << 20), "12345.00");
}

TEST(SystemInfo, UptimeTexts) {
  const std::pair<double, const char*> cases[] = {
      {0, "Uptime: 0 Mins"},
      {59.9, "Uptime: 0 Mins"},
      {86400 + 3600 + 60, "Uptime: 1 Day 1 Hour 1 Min"},
      {25 * 3600 + 120, "Uptime: 1 Day 1 Hour 2 Mins"},
      {3 * 86400 + 5 * 3600 + 7 * 60 + 59, "Uptime: 3 Days 5 Hours 7 Mins"},
      // Past the 49.7 days a 32-bit millisecond count holds.
      {60 * 86400.0, "Uptime: 60 Days 0 Mins"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(UptimeText(seconds), text) << seconds;
  EXPECT_DOUBLE_EQ(UptimeDays(86400 + 6 * 3600 + 30 * 60 + 59), 1 + 6.5 / 24);
}

TEST(SystemInfo, ReadsTheSystemsFilesUnderItsRoot) {
  testing::TempDir root;
  root.Write("proc/meminfo", "MemTotal:       16384000 kB\nMemFree:  1000 kB\nMemAvailable:    4096000 kB\n");
  root.Write("proc/uptime", "93784.52 350000.10\n");
  root.Write("etc/os-release", "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n");
  root.Write("proc/cpuinfo",
             "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
             "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz\nstepping\t: 10\n\nprocessor\t: 1\n");
  const MemoryStatus memory = QueryMemoryStatus(root.path());
  EXPECT_EQ(memory.totalPhysical, 16384000ull * 1024);
  EXPECT_EQ(memory.availablePhysical, 4096000ull * 1024);
  EXPECT_EQ(memory.memoryLoad, 75);
  EXPECT_EQ(UptimeText(UptimeSeconds(root.path())), "Uptime: 1 Day 2 Hours 3 Mins");
  EXPECT_EQ(GetWindowsVersionText(root.path(), "6.1.0-18-amd64"), "Debian GNU/Linux v12 Kernel 6.1.0-18-amd64");
  EXPECT_EQ(GetWindowsVersionText(root.path(), ""), "Debian GNU/Linux v12");
  EXPECT_EQ(GetProcessorName(root.path()), "Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz");
  EXPECT_EQ(GetProcessorIdentifier(root.path()), "GenuineIntel Family 6 Model 158 Stepping 10");
}

TEST(SystemInfo, MissingSourcesGiveDefaults) {
  testing::TempDir root;
  EXPECT_EQ(QueryMemoryStatus(root.path()).totalPhysical, 0u);
  EXPECT_EQ(UptimeSeconds(root.path()), 0);
  EXPECT_EQ(GetProcessorName(root.path()), "");
  EXPECT_EQ(GetProcessorIdentifier(root.path()), "");
  EXPECT_EQ(GetWindowsVersionText(root.path(), ""), "Linux v");
}

TEST(SystemInfo, DiskSpaceLinesSkipDrivesWithoutASize) {
  const auto lines = DiskSpaceLines({{"/", 25'000'000'000, 100'000'000'000}, {"/mnt/empty", 0, 0},
                                     {"/home", 1'500, 2'000}});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "/, Free Space: 25,000,000,000, Total Space: 100,000,000,000,  Used: 75%, Free: 25%");
  EXPECT_EQ(lines[1], "/home, Free Space:        1,500, Total Space:        2,000,  Used: 25%, Free: 75%");
  EXPECT_TRUE(DiskSpaceLines({}).empty());
}

TEST(SystemInfo, OpticalDrivesByRank) {
  const std::vector<std::string> one{"/dev/sr0"}, two{"/dev/sr0", "/dev/sr1"};
  EXPECT_EQ(CdDrive(one, 1), "/dev/sr0");
  EXPECT_EQ(CdDrive(one, 2), "/dev/sr0");
  EXPECT_EQ(CdDrive(one, 3), "/dev/sr0");
  EXPECT_EQ(CdDrive(two, 3), "/dev/sr1");
  EXPECT_EQ(CdDrive({}, 1), "");
}

}  // namespace
}  // namespace orbisal::tools
