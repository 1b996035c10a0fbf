#pragma once

// Reading what the system's ping (iputils) printed for one echo request.

#include <string>
#include <string_view>

namespace orbisal::feeds {

enum class PingOutcome {
  kReply,         // the host answered
  kNoReply,       // sent, nothing came back
  kNotPermitted,  // ping may not open its socket here: decide another way
  kFailed,        // unknown host, no route, or output we do not know
};

struct PingReply {
  PingOutcome outcome = PingOutcome::kFailed;
  // For a reply: "64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3 ms",
  // "time<1 ms" when it came back within the millisecond; else empty.
  std::string text;
};

// `output`: ping's standard output and error together; `exitCode` its exit
// status (0 reply, 1 no reply, 2 other error).
PingReply ReadPingReply(std::string_view output, int exitCode);

}  // namespace orbisal::feeds
