#include "locations/sntp/SntpPacket.h"

#include <cmath>

namespace orbisal {
namespace {

constexpr double kFractionScale = 4294967295.0;  // 2^32 - 1
constexpr double kEraSeconds = 4294967296.0;     // 2^32

std::uint32_t ReadBig32(const NtpPacket& p, std::size_t at) {
  return (std::uint32_t{p[at]} << 24) | (std::uint32_t{p[at + 1]} << 16) |
         (std::uint32_t{p[at + 2]} << 8) | std::uint32_t{p[at + 3]};
}

void WriteBig32(NtpPacket& p, std::size_t at, std::uint32_t v) {
  p[at] = static_cast<std::uint8_t>(v >> 24);
  p[at + 1] = static_cast<std::uint8_t>(v >> 16);
  p[at + 2] = static_cast<std::uint8_t>(v >> 8);
  p[at + 3] = static_cast<std::uint8_t>(v);
}

// The fraction of a second cut to four decimals: the 0.1 ms the program's
// date-times resolve reliably.
double CutToTenthMillisecond(double fraction) { return std::trunc(fraction * 10000.0) / 10000.0; }

}  // namespace

NtpTimestamp EncodeTs(DateTime utc) {
  // Whole microseconds first: a date-time resolves about 1 us today, and
  // counting in integers keeps an exact second from reading as x.99999.
  const std::int64_t us = std::llround((utc - kNtpEpochDateTime) * kSecondsPerDay * 1e6);
  std::int64_t whole = us / 1'000'000;
  std::int64_t micro = us % 1'000'000;
  if (micro < 0) {
    micro += 1'000'000;
    whole -= 1;
  }
  const double f = static_cast<double>(micro / 100) / 10000.0;  // cut to 0.1 ms
  NtpTimestamp ts;
  // The low 32 bits: the seconds of any era (2036 and later wrap).
  ts.seconds = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) & 0xFFFFFFFFu);
  ts.fraction = static_cast<std::uint32_t>(std::trunc(f * kFractionScale));
  return ts;
}

DateTime DecodeTs(NtpTimestamp ts, DateTime nowUtc) {
  const double nowSeconds = (nowUtc - kNtpEpochDateTime) * kSecondsPerDay;
  // Of the eras, the one whose reading lies within half an era of now.
  double seconds = std::floor(nowSeconds / kEraSeconds) * kEraSeconds + ts.seconds;
  if (seconds - nowSeconds > kEraSeconds / 2) seconds -= kEraSeconds;
  if (nowSeconds - seconds > kEraSeconds / 2) seconds += kEraSeconds;
  const double f = CutToTenthMillisecond(ts.fraction / kFractionScale);
  return (seconds + f) / kSecondsPerDay + kNtpEpochDateTime;
}

NtpTimestamp ReadTimestamp(const NtpPacket& packet, std::size_t offset) {
  return {ReadBig32(packet, offset), ReadBig32(packet, offset + 4)};
}

void WriteTimestamp(NtpPacket& packet, std::size_t offset, NtpTimestamp ts) {
  WriteBig32(packet, offset, ts.seconds);
  WriteBig32(packet, offset + 4, ts.fraction);
}

NtpPacket BuildSntpRequest(NtpTimestamp nonce) {
  NtpPacket request{};
  request[0] = 0x1B;  // leap 0, version 3, mode 3 (client)
  WriteTimestamp(request, kNtpTransmitByte, nonce);
  return request;
}

std::string SntpRefusalText(SntpRefusal refusal) {
  switch (refusal) {
    case SntpRefusal::kNone: return "";
    case SntpRefusal::kShortReply: return "The time server's reply is too short.";
    case SntpRefusal::kNotOurRequest: return "The reply does not answer our request.";
    case SntpRefusal::kUnsynchronised: return "The time server's clock is not synchronised.";
    case SntpRefusal::kVersion: return "The time server answered with an unknown protocol version.";
    case SntpRefusal::kMode: return "The reply is not a time server's answer.";
    case SntpRefusal::kStratum: return "The time server refused the request or has no valid time (stratum).";
    case SntpRefusal::kEmptyTimestamp: return "The time server's reply holds no time.";
  }
  return "";
}

SntpHeader SplitHeader(const NtpPacket& packet) {
  SntpHeader h;
  h.leapIndicator = packet[0] >> 6;
  h.versionNumber = (packet[0] >> 3) & 0x07;
  h.mode = packet[0] & 0x07;
  h.stratum = packet[kNtpStratumByte];
  return h;
}

SntpRefusal CheckSntpReply(const std::uint8_t* data, std::size_t size, NtpTimestamp nonce,
                           NtpPacket& reply) {
  if (size < kNtpPacketSize) return SntpRefusal::kShortReply;
  NtpPacket p;
  for (std::size_t i = 0; i < kNtpPacketSize; ++i) p[i] = data[i];
  // The originate check comes first: a datagram that does not answer our
  // request says nothing about the server, whatever else it holds.
  if (ReadTimestamp(p, kNtpOriginateByte) != nonce) return SntpRefusal::kNotOurRequest;
  const SntpHeader h = SplitHeader(p);
  if (h.mode != 4) return SntpRefusal::kMode;
  if (h.versionNumber < 1 || h.versionNumber > 4) return SntpRefusal::kVersion;
  if (h.leapIndicator == 3) return SntpRefusal::kUnsynchronised;
  if (h.stratum < 1 || h.stratum > 15) return SntpRefusal::kStratum;
  if (ReadTimestamp(p, kNtpReceiveByte).seconds == 0 || ReadTimestamp(p, kNtpTransmitByte).seconds == 0)
    return SntpRefusal::kEmptyTimestamp;
  reply = p;
  return SntpRefusal::kNone;
}

SntpMeasurement MeasureSntp(DateTime t1, DateTime t2, DateTime t3, DateTime t4) {
  const double d = (t4 - t1) - (t3 - t2);
  SntpMeasurement m;
  m.serverTime = t3 + d / 2;
  m.offsetSeconds = ((t2 - t1) + (t3 - t4)) / 2 * kSecondsPerDay;
  m.delaySeconds = d * kSecondsPerDay;
  return m;
}

}  // namespace orbisal
