#include "locations/sntp/SntpPacket.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/DateTime.h"

namespace orbisal {
namespace {

TEST(SntpTimestamp, EncodesSecondsAndCutFraction) {
  struct Case {
    DateTime utc;
    std::uint32_t seconds;
    std::uint32_t fraction;
  };
  const Case cases[] = {
      {2.5, 43200, 0},                                              // 1 January 1900, noon
      {2.0 + 0.99999 / 86400, 0, static_cast<std::uint32_t>(0.9999 * 4294967295.0)},  // cut to 0.9999
      {2.0 + 0.5 / 86400, 0, 2147483647},                          // half a second, scale 2^32 - 1
      // 7 February 2036 06:28:16 UTC: the first second of the next era.
      {EncodeDate(2036, 2, 7) + (6 * 3600 + 28 * 60 + 16) / 86400.0, 0, 0},
  };
  for (const Case& c : cases) {
    const NtpTimestamp ts = EncodeTs(c.utc);
    EXPECT_EQ(ts.seconds, c.seconds) << c.utc;
    EXPECT_NEAR(static_cast<double>(ts.fraction), static_cast<double>(c.fraction), 1.0) << c.utc;
  }
}

TEST(SntpTimestamp, DecodesInTheEraNearestNow) {
  const DateTime y2026 = EncodeDate(2026, 12, 29) + 0.25;
  const DateTime y2037 = EncodeDate(2037, 3, 1) + 0.75;
  const DateTime y2200 = EncodeDate(2200, 6, 1);
  for (DateTime t : {y2026, y2037, y2200}) {
    const NtpTimestamp ts = EncodeTs(t);
    // Read with a clock a day either side, and with one a few decades off.
    for (double skew : {-1.0, 0.0, 1.0, 20 * 365.0}) {
      EXPECT_NEAR(DecodeTs(ts, t + skew), t, 0.0002 / 86400) << t << " skew " << skew;
    }
  }
  // Read in 2037, a timestamp of the new era is small; a reader of the first
  // era only would put it in 1900.
  EXPECT_LT(EncodeTs(y2037).seconds, 100000000u);
}

NtpPacket ServerReply(NtpTimestamp originate) {
  NtpPacket p{};
  p[0] = 0x1C;  // leap 0, version 3, mode 4
  p[1] = 2;
  WriteTimestamp(p, kNtpOriginateByte, originate);
  WriteTimestamp(p, kNtpReceiveByte, {3'900'000'000u, 1});
  WriteTimestamp(p, kNtpTransmitByte, {3'900'000'000u, 2});
  return p;
}

TEST(SntpReply, ChecksEachField) {
  const NtpTimestamp nonce{0x12345678u, 0x9abcdef0u};
  struct Case {
    const char* what;
    void (*spoil)(std::vector<std::uint8_t>&);
    SntpRefusal refusal;
  };
  const Case cases[] = {
      {"good", [](std::vector<std::uint8_t>&) {}, SntpRefusal::kNone},
      {"longer, with authentication", [](std::vector<std::uint8_t>& b) { b.resize(68, 0xAA); }, SntpRefusal::kNone},
      {"version 4", [](std::vector<std::uint8_t>& b) { b[0] = 0x24; }, SntpRefusal::kNone},
      {"short", [](std::vector<std::uint8_t>& b) { b.resize(47); }, SntpRefusal::kShortReply},
      {"other originate", [](std::vector<std::uint8_t>& b) { b[31] ^= 1; }, SntpRefusal::kNotOurRequest},
      {"mode 2", [](std::vector<std::uint8_t>& b) { b[0] = 0x1A; }, SntpRefusal::kMode},
      {"version 0", [](std::vector<std::uint8_t>& b) { b[0] = 0x04; }, SntpRefusal::kVersion},
      {"leap 3", [](std::vector<std::uint8_t>& b) { b[0] = 0xDC; }, SntpRefusal::kUnsynchronised},
      {"stratum 0", [](std::vector<std::uint8_t>& b) { b[1] = 0; }, SntpRefusal::kStratum},
      {"stratum 16", [](std::vector<std::uint8_t>& b) { b[1] = 16; }, SntpRefusal::kStratum},
      {"no receive time", [](std::vector<std::uint8_t>& b) { b[32] = b[33] = b[34] = b[35] = 0; },
       SntpRefusal::kEmptyTimestamp},
      {"no transmit time", [](std::vector<std::uint8_t>& b) { b[40] = b[41] = b[42] = b[43] = 0; },
       SntpRefusal::kEmptyTimestamp},
  };
  for (const Case& c : cases) {
    const NtpPacket good = ServerReply(nonce);
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    c.spoil(bytes);
    NtpPacket reply{};
    EXPECT_EQ(CheckSntpReply(bytes.data(), bytes.size(), nonce, reply), c.refusal) << c.what;
    if (c.refusal != SntpRefusal::kNone) {
      EXPECT_FALSE(SntpRefusalText(c.refusal).empty());
    }
  }
}

TEST(SntpRequest, CarriesOnlyTheNonce) {
  const NtpPacket r = BuildSntpRequest({7, 9});
  EXPECT_EQ(r[0], 0x1B);
  EXPECT_EQ(ReadTimestamp(r, kNtpTransmitByte), (NtpTimestamp{7, 9}));
  for (std::size_t i = 1; i < kNtpTransmitByte; ++i) EXPECT_EQ(r[i], 0) << i;
}

TEST(SntpMeasurement, OffsetAndDelayFromTheFourInstants) {
  // Server 10 s ahead, 40 ms each way, 2 ms inside the server.
  const DateTime t1 = EncodeDate(2026, 6, 1);
  const auto s = [](double seconds) { return seconds / 86400; };
  const SntpMeasurement m = MeasureSntp(t1, t1 + s(10.040), t1 + s(10.042), t1 + s(0.082));
  EXPECT_NEAR(m.offsetSeconds, 10.0, 1e-5);
  EXPECT_NEAR(m.delaySeconds, 0.080, 1e-5);
  EXPECT_NEAR((m.serverTime - t1) * 86400, 10.082, 1e-5);
}

}  // namespace
}  // namespace orbisal
