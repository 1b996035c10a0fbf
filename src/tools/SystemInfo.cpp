#include "platform/ClassicFormat.h"
#include "tools/SystemInfo.h"
#include "tools/TextFile.h"

#include <sys/utsname.h>

#include <cmath>
#include <cstdio>

namespace orbisal::tools {

namespace {

std::filesystem::path Under(const std::filesystem::path& root, const char* relative) { return root / relative; }

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The value of the first "key<sep>value" line of `text` whose key is `key`.
std::optional<std::string> Field(std::string_view text, std::string_view key, char separator) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const std::size_t sep = line.find(separator);
    if (sep != std::string_view::npos && Trim(line.substr(0, sep)) == key) return Trim(line.substr(sep + 1));
    start = end + 1;
  }
  return std::nullopt;
}

std::uint64_t KiB(std::string_view text, std::string_view key) {
  const auto value = Field(text, key, ':');
  if (!value) return 0;
  return std::strtoull(value->c_str(), nullptr, 10) * 1024;
}

std::string Unquoted(std::string text) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    return text.substr(1, text.size() - 2);
  return text;
}

std::string Grouped(std::int64_t value, char thousands) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += thousands;
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

MemoryStatus QueryMemoryStatus(const std::filesystem::path& root) {
  const std::string text = ReadWholeFile(Under(root, "proc/meminfo"));
  MemoryStatus status;
  status.totalPhysical = KiB(text, "MemTotal");
  status.availablePhysical = Field(text, "MemAvailable", ':') ? KiB(text, "MemAvailable") : KiB(text, "MemFree");
  if (status.totalPhysical > 0 && status.availablePhysical <= status.totalPhysical)
    status.memoryLoad = static_cast<int>(
        std::lround(100.0 * static_cast<double>(status.totalPhysical - status.availablePhysical) /
                    static_cast<double>(status.totalPhysical)));
  return status;
}

double UptimeSeconds(const std::filesystem::path& root) {
  const std::string text = ReadWholeFile(Under(root, "proc/uptime"));
  const double seconds = ClassicStrtod(text.c_str());
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

std::string FormatMemorySize(std::uint64_t bytes) {
  static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
  double x = static_cast<double>(bytes);
  int i = 0;
  while (x >= 1024) {
    x /= 1024;
    ++i;
  }
  if (x >= 1000) {
    x /= 1024;
    ++i;
  }
  x = std::nearbyint(x);
  if (i > 6) return "Too large!";
  return ClassicFormat("%.2f %s RAM", x, kUnits[i]);
}

std::string GetRamText(std::uint64_t totalBytes) {
  return std::to_string(totalBytes / (1u << 20) + 1) + " MB RAM";
}

std::string FreeRamText(std::uint64_t availableBytes) {
  return ClassicFormat("%5.2f", static_cast<double>(availableBytes) / 1024 / 1024);
}

namespace {

struct Split {
  std::uint64_t days, hours, minutes;
};

Split SplitUptime(double seconds) {
  std::uint64_t t = seconds > 0 ? static_cast<std::uint64_t>(seconds * 1000) : 0;
  Split s{};
  s.days = t / 86'400'000;
  t -= s.days * 86'400'000;
  s.hours = t / 3'600'000;
  t -= s.hours * 3'600'000;
  s.minutes = t / 60'000;
  return s;
}

std::string Part(std::uint64_t n, const char* one, const char* many) {
  if (n == 0) return {};
  return std::to_string(n) + (n == 1 ? one : many);
}

}  // namespace

std::string UptimeText(double seconds) {
  const Split s = SplitUptime(seconds);
  return "Uptime: " + Part(s.days, " Day ", " Days ") + Part(s.hours, " Hour ", " Hours ") +
         std::to_string(s.minutes) + (s.minutes == 1 ? " Min" : " Mins");
}

double UptimeDays(double seconds) {
  const Split s = SplitUptime(seconds);
  return static_cast<double>(s.days) +
         (static_cast<double>(s.hours) + static_cast<double>(s.minutes) / 60) / 24;
}

std::string GetWindowsVersionText(const std::filesystem::path& root, std::string_view kernelRelease) {
  std::string text = ReadWholeFile(Under(root, "etc/os-release"));
  if (text.empty()) text = ReadWholeFile(Under(root, "usr/lib/os-release"));
  const std::string name = Unquoted(Field(text, "NAME", '=').value_or("Linux"));
  const std::string version = Unquoted(Field(text, "VERSION_ID", '=').value_or(""));
  std::string out = name + " v" + version;
  if (!kernelRelease.empty()) out += " Kernel " + std::string(kernelRelease);
  return out;
}

std::string KernelRelease() {
  utsname names{};
  if (uname(&names) != 0) return {};
  return names.release;
}

std::string GetProcessorName(const std::filesystem::path& root) {
  return Field(ReadWholeFile(Under(root, "proc/cpuinfo")), "model name", ':').value_or("");
}

std::string GetProcessorIdentifier(const std::filesystem::path& root) {
  const std::string text = ReadWholeFile(Under(root, "proc/cpuinfo"));
  const auto vendor = Field(text, "vendor_id", ':');
  if (!vendor) return {};
  return *vendor + " Family " + Field(text, "cpu family", ':').value_or("?") + " Model " +
         Field(text, "model", ':').value_or("?") + " Stepping " + Field(text, "stepping", ':').value_or("?");
}

std::vector<std::string> DiskSpaceLines(const std::vector<DriveSpace>& drives, char thousands) {
  std::vector<std::string> lines;
  for (const DriveSpace& d : drives) {
    if (d.total <= 0) continue;
    const long p = std::lrint(static_cast<double>(d.total - d.free) / static_cast<double>(d.total) * 100);
    lines.push_back(d.root + ", Free Space: " + RightAligned(Grouped(d.free, thousands), 12) +
                    ", Total Space: " + RightAligned(Grouped(d.total, thousands), 12) + ",  Used: " +
                    std::to_string(p) + "%, Free: " + std::to_string(100 - p) + "%");
  }
  return lines;
}

std::string CdDrive(const std::vector<std::string>& opticalDrives, int n) {
  if (opticalDrives.empty() || n < 1) return {};
  return opticalDrives[std::min<std::size_t>(static_cast<std::size_t>(n), opticalDrives.size()) - 1];
}

}  // namespace orbisal::tools
