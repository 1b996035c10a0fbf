#include "feeds/PingReply.h"

#include <gtest/gtest.h>

namespace orbisal::feeds {
namespace {

// Output recorded from iputils ping (-n -c 1 -W 3).
TEST(PingReply, ReadsRecordedIputilsOutput) {
  const struct {
    const char* output;
    int exitCode;
    PingOutcome outcome;
    const char* text;
  } cases[] = {
      {"PING 192.0.2.7 (192.0.2.7) 56(84) bytes of data.\n"
       "64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3.21 ms\n\n"
       "--- 192.0.2.7 ping statistics ---\n1 packets transmitted, 1 received, 0% packet loss, time 0ms\n"
       "rtt min/avg/max/mdev = 3.210/3.210/3.210/0.000 ms\n",
       0, PingOutcome::kReply, "64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3 ms"},
      {"PING 127.0.0.1 (127.0.0.1) 56(84) bytes of data.\n"
       "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.045 ms\n",
       0, PingOutcome::kReply, "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time<1 ms"},
      {"PING example.org (192.0.2.9) 56(84) bytes of data.\n"
       "64 bytes from host.example.org (192.0.2.9): icmp_seq=1 ttl=50 time=120 ms\n",
       0, PingOutcome::kReply, "64 bytes from 192.0.2.9: icmp_seq=1 ttl=50 time=120 ms"},
      {"PING 192.0.2.1 (192.0.2.1) 56(84) bytes of data.\n\n--- 192.0.2.1 ping statistics ---\n"
       "1 packets transmitted, 0 received, 100% packet loss, time 0ms\n",
       1, PingOutcome::kNoReply, ""},
      {"ping: socket: Operation not permitted\n", 2, PingOutcome::kNotPermitted, ""},
      {"ping: socktype: SOCK_RAW\nping: socket: Permission denied\n", 2, PingOutcome::kNotPermitted, ""},
      {"ping: no.such.host: Name or service not known\n", 2, PingOutcome::kFailed, ""},
      {"", 2, PingOutcome::kFailed, ""},
  };
  for (const auto& c : cases) {
    const PingReply r = ReadPingReply(c.output, c.exitCode);
    EXPECT_EQ(r.outcome, c.outcome) << c.output;
    EXPECT_EQ(r.text, c.text) << c.output;
  }
}

}  // namespace
}  // namespace orbisal::feeds
