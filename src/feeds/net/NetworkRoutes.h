#pragma once

// Is this machine connected? The kernel says so by its routes: connected
// when a default route (IPv4 or IPv6) is up, is no reject route, leaves by
// an interface other than the loopback, and that interface is up. Read from
// the kernel's own texts (/proc/net/route, /proc/net/ipv6_route and
// /sys/class/net/IFACE/...), a few small reads at each check; no thread, no
// daemon asked. Plain C++: the reader is handed in, so every decision is
// tested on fixture texts.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::feeds {

enum class NetworkReach {
  kUnknown,  // the route tables cannot be read here: the ping decides
  kOffline,  // no usable default route
  kOnline,
};

struct NetworkRoutesState {
  NetworkReach reach = NetworkReach::kUnknown;
  // The interface of the first usable default route is a mobile broadband
  // modem (its device type is "wwan"); looked at only when asked for.
  bool cellular = false;
};

// The interfaces of the usable default routes of /proc/net/route (IPv4) and
// /proc/net/ipv6_route, in table order, each named once.
std::vector<std::string> Ipv4DefaultRouteInterfaces(std::string_view table);
std::vector<std::string> Ipv6DefaultRouteInterfaces(std::string_view table);

// /sys/class/net/IFACE/operstate: "up", or "unknown" (tunnels and
// point-to-point links that do not report a state), counts as up.
bool OperStateUp(std::string_view operstate);
// /sys/class/net/IFACE/uevent names DEVTYPE=wwan.
bool WwanDevice(std::string_view uevent);

// The whole file at `path`, or nothing where it cannot be read.
using NetworkFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// The decision over the files `read` gives; `withMedium` also looks at the
// device type of the route's interface. An interface whose state file is
// missing counts as up.
NetworkRoutesState ReadNetworkRoutes(const NetworkFileReader& read, bool withMedium);
// The same over this machine's files.
NetworkRoutesState SystemNetworkRoutes(bool withMedium);

}  // namespace orbisal::feeds
