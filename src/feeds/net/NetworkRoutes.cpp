#include "feeds/net/NetworkRoutes.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>

namespace orbisal::feeds {
namespace {

// The route flags of <linux/route.h> and <linux/ipv6_route.h>, as the
// tables print them.
constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  return fields;
}

template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    each(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::optional<std::uint32_t> Hex(std::string_view field) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, 16);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

bool AllZeros(std::string_view field) {
  return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c == '0'; });
}

bool Usable(std::string_view interface, std::optional<std::uint32_t> flags) {
  return flags && (*flags & kRouteUp) && !(*flags & kRouteReject) && interface != "lo";
}

void AddOnce(std::vector<std::string>& names, std::string_view name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::vector<std::string> Ipv4DefaultRouteInterfaces(std::string_view table) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT;
  // the first line is the heading.
  std::vector<std::string> names;
  ForEachLine(table, [&](std::string_view line) {
    const auto f = Fields(line);
    if (f.size() < 8) return;
    const auto destination = Hex(f[1]), mask = Hex(f[7]);
    if (destination == 0u && mask == 0u && Usable(f[0], Hex(f[3]))) AddOnce(names, f[0]);
  });
  return names;
}

std::vector<std::string> Ipv6DefaultRouteInterfaces(std::string_view table) {
  // Destination, its prefix length, source, its prefix length, next hop,
  // metric, use and reference counts, flags and the interface, no heading.
  // With no route out the kernel still lists a default reject route on lo.
  std::vector<std::string> names;
  ForEachLine(table, [&](std::string_view line) {
    const auto f = Fields(line);
    if (f.size() < 10 || f[0].size() != 32) return;
    if (AllZeros(f[0]) && Hex(f[1]) == 0u && Usable(f[9], Hex(f[8]))) AddOnce(names, f[9]);
  });
  return names;
}

bool OperStateUp(std::string_view operstate) {
  while (!operstate.empty() && (operstate.back() == '\n' || operstate.back() == ' ')) operstate.remove_suffix(1);
  return operstate == "up" || operstate == "unknown";
}

bool WwanDevice(std::string_view uevent) {
  bool wwan = false;
  ForEachLine(uevent, [&](std::string_view line) {
    if (line == "DEVTYPE=wwan") wwan = true;
  });
  return wwan;
}

NetworkRoutesState ReadNetworkRoutes(const NetworkFileReader& read, bool withMedium) {
  const std::optional<std::string> ipv4 = read("/proc/net/route");
  const std::optional<std::string> ipv6 = read("/proc/net/ipv6_route");
  if (!ipv4 && !ipv6) return {};
  std::vector<std::string> interfaces;
  if (ipv4) interfaces = Ipv4DefaultRouteInterfaces(*ipv4);
  if (ipv6)
    for (const std::string& name : Ipv6DefaultRouteInterfaces(*ipv6)) AddOnce(interfaces, name);
  for (const std::string& name : interfaces) {
    // A name from the kernel's table: no "/" in it, so the path stays in
    // the interface's own folder.
    if (name.find('/') != std::string::npos || name == "." || name == "..") continue;
    const std::string folder = "/sys/class/net/" + name + "/";
    const std::optional<std::string> state = read(folder + "operstate");
    if (state && !OperStateUp(*state)) continue;
    NetworkRoutesState online{NetworkReach::kOnline, false};
    if (withMedium) {
      const std::optional<std::string> uevent = read(folder + "uevent");
      online.cellular = uevent && WwanDevice(*uevent);
    }
    return online;
  }
  return {NetworkReach::kOffline, false};
}

NetworkRoutesState SystemNetworkRoutes(bool withMedium) { return ReadNetworkRoutes(ReadWholeFile, withMedium); }

}  // namespace orbisal::feeds
