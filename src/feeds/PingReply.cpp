#include "feeds/PingReply.h"

#include <charconv>
#include <cstdio>

namespace orbisal::feeds {
namespace {

std::string_view After(std::string_view line, std::string_view key) {
  const auto at = line.find(key);
  return at == std::string_view::npos ? std::string_view{} : line.substr(at + key.size());
}

bool LeadingInt(std::string_view s, long& value) {
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  return r.ec == std::errc{} && r.ptr != s.data();
}

bool Contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

// "64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3.21 ms"; with -n the
// source is the address, without it "name (address)".
bool ReadReplyLine(std::string_view line, PingReply& out) {
  long bytes = 0, seq = 0, ttl = 0;
  if (!LeadingInt(line, bytes)) return false;
  std::string_view from = After(line, " bytes from ");
  const auto colon = from.find(": ");
  if (from.empty() || colon == std::string_view::npos) return false;
  std::string_view source = from.substr(0, colon);
  if (const auto open = source.find(" ("); open != std::string_view::npos && source.back() == ')')
    source = source.substr(open + 2, source.size() - open - 3);
  if (!LeadingInt(After(line, "icmp_seq="), seq) || !LeadingInt(After(line, "ttl="), ttl)) return false;
  const std::string_view time = After(line, "time");
  if (time.empty()) return false;
  double ms = 0;
  const std::string_view number = time.substr(1);
  const auto r = std::from_chars(number.data(), number.data() + number.size(), ms);
  if (r.ec != std::errc{}) return false;
  // "time<1" is printed by some builds for very short replies.
  const long whole = time.front() == '<' ? 0 : static_cast<long>(ms);
  char text[160];
  std::snprintf(text, sizeof text, "%ld bytes from %.*s: icmp_seq=%ld ttl=%ld time%s%ld ms", bytes,
                static_cast<int>(source.size()), source.data(), seq, ttl, whole == 0 ? "<" : "=",
                whole == 0 ? 1L : whole);
  out.outcome = PingOutcome::kReply;
  out.text = text;
  return true;
}

}  // namespace

PingReply ReadPingReply(std::string_view output, int exitCode) {
  PingReply out;
  std::string_view rest = output;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (ReadReplyLine(line, out)) return out;
    if (Contains(line, "Operation not permitted") || Contains(line, "Permission denied") ||
        Contains(line, "socktype: SOCK_RAW")) {
      out.outcome = PingOutcome::kNotPermitted;
      return out;
    }
  }
  out.outcome = exitCode == 1 || Contains(output, " 0 received") ? PingOutcome::kNoReply : PingOutcome::kFailed;
  return out;
}

}  // namespace orbisal::feeds
