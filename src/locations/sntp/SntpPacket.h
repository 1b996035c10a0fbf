#pragma once

// The 48-byte message of the Simple Network Time Protocol (RFC 4330) and the
// arithmetic of one query: timestamps, the checks a reply must pass, and the
// clock offset and round-trip delay from the four instants.
//
// Instants are the program's date-times in UTC (days from 30 December 1899,
// so day 2.0 is the NTP epoch, 1 January 1900). An NTP timestamp is 32 bits
// of whole seconds since that epoch and 32 bits of fraction; the seconds
// wrap every 2^32 s (first on 7 February 2036), so a timestamp is read in
// the era that puts it nearest to the reader's own clock.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/DateTime.h"

namespace orbisal {

inline constexpr std::size_t kNtpPacketSize = 48;
using NtpPacket = std::array<std::uint8_t, kNtpPacketSize>;

// Byte offsets of the fields the client reads or writes.
inline constexpr std::size_t kNtpStratumByte = 1;
inline constexpr std::size_t kNtpOriginateByte = 24;
inline constexpr std::size_t kNtpReceiveByte = 32;
inline constexpr std::size_t kNtpTransmitByte = 40;

// The NTP date of the date-time epoch: 30 December 1899 is day 0, 1 January
// 1900 day 2.
inline constexpr double kNtpEpochDateTime = 2.0;

struct NtpTimestamp {
  std::uint32_t seconds = 0;
  std::uint32_t fraction = 0;
  friend bool operator==(const NtpTimestamp&, const NtpTimestamp&) = default;
};

// A UTC date-time as a timestamp: whole seconds modulo 2^32 (any era), the
// fraction cut to 0.1 ms and scaled by 2^32 - 1.
NtpTimestamp EncodeTs(DateTime utc);

// A timestamp as a UTC date-time, in the era nearest to `nowUtc` (within
// 68 years either side); the fraction is cut to 0.1 ms.
DateTime DecodeTs(NtpTimestamp ts, DateTime nowUtc);

// Big-endian field access.
NtpTimestamp ReadTimestamp(const NtpPacket& packet, std::size_t offset);
void WriteTimestamp(NtpPacket& packet, std::size_t offset, NtpTimestamp ts);

// A client request (leap 0, version 3, mode 3) whose transmit field carries
// `nonce`: the server echoes it in the reply's originate field, which is how
// a reply is tied to this request. The other fields stay 0 so nothing about
// our clock goes out.
NtpPacket BuildSntpRequest(NtpTimestamp nonce);

// Why a datagram is not an acceptable answer to our request.
enum class SntpRefusal {
  kNone,
  kShortReply,        // fewer than 48 bytes
  kNotOurRequest,     // the originate field is not our nonce
  kUnsynchronised,    // leap indicator 3: the server's clock is not set
  kVersion,           // version other than 1 to 4
  kMode,              // not a server reply (mode 4)
  kStratum,           // 0 (a "kiss of death") or above 15
  kEmptyTimestamp,    // receive or transmit seconds of 0
};

// The user's message for a refusal ("" for kNone).
std::string SntpRefusalText(SntpRefusal refusal);

struct SntpHeader {
  int leapIndicator = 0;  // bits 7-6 of byte 0
  int versionNumber = 0;  // bits 5-3
  int mode = 0;           // bits 2-0
  int stratum = 0;
};

SntpHeader SplitHeader(const NtpPacket& packet);

// Checks a received datagram against the request that carried `nonce`; on
// kNone the first 48 bytes are in `reply` (longer datagrams carry optional
// authentication fields, which are not read).
SntpRefusal CheckSntpReply(const std::uint8_t* data, std::size_t size, NtpTimestamp nonce,
                           NtpPacket& reply);

struct SntpMeasurement {
  DateTime serverTime = 0;     // UTC at the reply's arrival by the server's clock
  double offsetSeconds = 0;    // server minus our clock
  double delaySeconds = 0;     // round trip without the server's own time
};

// The four instants of a query, all UTC date-times: t1 request sent and t4
// reply received by our clock, t2 request received and t3 reply sent by the
// server's.
SntpMeasurement MeasureSntp(DateTime t1, DateTime t2, DateTime t3, DateTime t4);

}  // namespace orbisal
