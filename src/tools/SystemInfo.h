#pragma once

// The system facts the status texts, the About tab and the diagnostics
// report show, read from Linux's own sources: /proc/meminfo, /proc/uptime,
// /proc/cpuinfo, /etc/os-release and the kernel release. Every reader takes
// the folder the system's files hang from ("/" on a real machine, a fixture
// folder in tests) and never shows a message: a missing source gives the
// result's default.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

struct MemoryStatus {
  std::uint64_t totalPhysical = 0;      // bytes
  std::uint64_t availablePhysical = 0;  // bytes
  int memoryLoad = 0;                   // per cent in use
};

// /proc/meminfo's MemTotal and MemAvailable (MemFree on kernels without it).
MemoryStatus QueryMemoryStatus(const std::filesystem::path& root = "/");
// The seconds since the system started, from /proc/uptime (64-bit, so it
// never wraps); 0 when unreadable.
double UptimeSeconds(const std::filesystem::path& root = "/");

// "8.00 GB RAM": scaled by 1024 while 1024 or more, once more from 1000
// (never four digits), rounded half to even; "Too large!" past exabytes.
std::string FormatMemorySize(std::uint64_t bytes);
// "%d MB RAM" of the whole mebibytes + 1.
std::string GetRamText(std::uint64_t totalBytes);
// The available mebibytes, "%5.2f" (callers append " MB").
std::string FreeRamText(std::uint64_t availableBytes);

// "Uptime: 1 Day 1 Hour 1 Min"; seconds are dropped.
std::string UptimeText(double seconds);
// days + (hours + minutes / 60) / 24 of the same split.
double UptimeDays(double seconds);

// "Debian GNU/Linux v12 Kernel 6.1.0-18-amd64" from os-release's NAME and
// VERSION_ID and the kernel release; without a release, name + " v" +
// version.
std::string GetWindowsVersionText(const std::filesystem::path& root, std::string_view kernelRelease);
// The running kernel's release (uname).
std::string KernelRelease();

// /proc/cpuinfo's first "model name", and "<vendor> Family f Model m
// Stepping s"; empty when absent.
std::string GetProcessorName(const std::filesystem::path& root = "/");
std::string GetProcessorIdentifier(const std::filesystem::path& root = "/");

struct DriveSpace {
  std::string root;  // the mount point
  std::int64_t free = 0;
  std::int64_t total = 0;
};
// One line per drive: "<root>, Free Space: %12.0n, Total Space: %12.0n,  Used:
// p%, Free: (100 - p)%", thousands grouped with `thousands`. A drive that
// reports no size has no share to show and is left out.
std::vector<std::string> DiskSpaceLines(const std::vector<DriveSpace>& drives, char thousands = ',');

// The n-th optical drive of the list (1 the first, 2 the second, 3 the
// third), the last one found when there are fewer; empty when none.
std::string CdDrive(const std::vector<std::string>& opticalDrives, int n);

}  // namespace orbisal::tools
