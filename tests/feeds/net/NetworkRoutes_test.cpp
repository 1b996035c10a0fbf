#include "feeds/net/NetworkRoutes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orbisal::feeds {
namespace {

// The tables as the kernel prints them (columns cut to what is read, but
// in their places).
constexpr const char* kIpv4Heading =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
constexpr const char* kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
constexpr const char* kIpv4Subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
constexpr const char* kIpv4WifiDefault = "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n";
// "ip route add unreachable default" and a default route not marked up.
constexpr const char* kIpv4Unreachable = "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv4NotUp = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv4OnLoopback = "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
constexpr const char* kIpv4Wwan = "wwan0\t00000000\t00000000\t0001\t0\t0\t700\t00000000\t0\t0\t0\n";

constexpr const char* kIpv6Link =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n";
constexpr const char* kIpv6Default =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000004 00000000 00000003    wlan0\n";
// What the kernel lists when no route leads out.
constexpr const char* kIpv6LoopbackReject =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

std::string Join(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += line;
  return text;
}

using Files = std::map<std::string, std::string>;

NetworkRoutesState Read(const Files& files, bool withMedium = false) {
  return ReadNetworkRoutes(
      [&](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
      },
      withMedium);
}

TEST(NetworkRoutes, AUsableDefaultRouteMeansConnected) {
  const std::string noIpv6 = Join({kIpv6Link, kIpv6LoopbackReject});
  const struct Case {
    const char* what;
    Files files;
    NetworkReach reach;
  } cases[] = {
      {"an IPv4 default route on an interface that is up",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Subnet, kIpv4Default})},
        {"/proc/net/ipv6_route", noIpv6},
        {"/sys/class/net/eth0/operstate", "up\n"}},
       NetworkReach::kOnline},
      {"only the local subnet, and IPv6's reject route on lo",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Subnet})}, {"/proc/net/ipv6_route", noIpv6}},
       NetworkReach::kOffline},
      {"IPv6 alone leads out",
       {{"/proc/net/route", kIpv4Heading},
        {"/proc/net/ipv6_route", Join({kIpv6Link, kIpv6Default, kIpv6LoopbackReject})},
        {"/sys/class/net/wlan0/operstate", "up\n"}},
       NetworkReach::kOnline},
      {"no IPv6 on this kernel, an IPv4 default route",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Default})}, {"/sys/class/net/eth0/operstate", "up\n"}},
       NetworkReach::kOnline},
      {"the default route's cable is out",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Default})}, {"/sys/class/net/eth0/operstate", "down\n"}},
       NetworkReach::kOffline},
      {"the cable is out, the wireless one is up",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Default, kIpv4WifiDefault})},
        {"/sys/class/net/eth0/operstate", "lowerlayerdown\n"},
        {"/sys/class/net/wlan0/operstate", "up\n"}},
       NetworkReach::kOnline},
      {"the wireless link waits for its authentication",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4WifiDefault})}, {"/sys/class/net/wlan0/operstate", "dormant"}},
       NetworkReach::kOffline},
      {"a tunnel that tells no state",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Default})}, {"/sys/class/net/eth0/operstate", "unknown\n"}},
       NetworkReach::kOnline},
      {"no state file for the interface",
       {{"/proc/net/route", Join({kIpv4Heading, kIpv4Default})}},
       NetworkReach::kOnline},
      {"an unreachable default route", {{"/proc/net/route", Join({kIpv4Heading, kIpv4Unreachable})}},
       NetworkReach::kOffline},
      {"a default route not up", {{"/proc/net/route", Join({kIpv4Heading, kIpv4NotUp})}}, NetworkReach::kOffline},
      {"a default route on the loopback", {{"/proc/net/route", Join({kIpv4Heading, kIpv4OnLoopback})}},
       NetworkReach::kOffline},
      {"damaged lines are passed over",
       {{"/proc/net/route", Join({kIpv4Heading, "eth0\t0000zz00\t0\t0003\n", "eth1\n", "\n", kIpv4Subnet})},
        {"/proc/net/ipv6_route", "0000 00 0000 00 0000 0 0 0 1 eth0\nnonsense\n"}},
       NetworkReach::kOffline},
      {"no route table can be read", {}, NetworkReach::kUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.files).reach, c.reach) << c.what;
}

TEST(NetworkRoutes, AMobileBroadbandRouteIsCellularWhenAskedFor) {
  const Files files = {{"/proc/net/route", Join({kIpv4Heading, kIpv4Wwan, kIpv4Default})},
                       {"/sys/class/net/wwan0/operstate", "unknown\n"},
                       {"/sys/class/net/wwan0/uevent", "DEVTYPE=wwan\nINTERFACE=wwan0\nIFINDEX=5\n"},
                       {"/sys/class/net/eth0/uevent", "INTERFACE=eth0\nIFINDEX=2\n"}};
  EXPECT_TRUE(Read(files, true).cellular);
  EXPECT_FALSE(Read(files, false).cellular);

  // The first usable route decides: the modem's link is down here.
  Files cableFirst = files;
  cableFirst["/sys/class/net/wwan0/operstate"] = "down\n";
  EXPECT_EQ(Read(cableFirst, true).reach, NetworkReach::kOnline);
  EXPECT_FALSE(Read(cableFirst, true).cellular);
}

TEST(NetworkRoutes, EachInterfaceIsNamedOnceInTableOrder) {
  EXPECT_EQ(Ipv4DefaultRouteInterfaces(Join({kIpv4Heading, kIpv4WifiDefault, kIpv4Subnet, kIpv4Default,
                                             kIpv4WifiDefault})),
            (std::vector<std::string>{"wlan0", "eth0"}));
  EXPECT_EQ(Ipv6DefaultRouteInterfaces(Join({kIpv6LoopbackReject, kIpv6Default, kIpv6Link, kIpv6Default})),
            (std::vector<std::string>{"wlan0"}));
}

}  // namespace
}  // namespace orbisal::feeds
