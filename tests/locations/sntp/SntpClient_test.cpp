#include "locations/sntp/SntpClient.h"
#include "support/FakeTimeServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace orbisal {
namespace {

using orbisal::testing::Bytes;
using orbisal::testing::FakeTimeServer;

// The client's clock: a fixed date-time that moves on 30 ms each time it is
// read, so the query's four instants are known exactly.
struct SteppingClock {
  DateTime now;
  DateTime operator()() {
    const DateTime t = now;
    now += 0.030 / 86400;
    return t;
  }
};

// A well-formed answer from a server whose clock is `ahead` seconds ahead of
// `clientNow`, taking 1 ms to answer.
Bytes GoodAnswer(const NtpPacket& request, DateTime clientNow, double ahead) {
  NtpPacket r{};
  r[0] = 0x24;  // leap 0, version 4, mode 4
  r[1] = 3;
  WriteTimestamp(r, kNtpOriginateByte, ReadTimestamp(request, kNtpTransmitByte));
  const DateTime serverNow = clientNow + (ahead + 0.015) / 86400;
  WriteTimestamp(r, kNtpReceiveByte, EncodeTs(serverNow));
  WriteTimestamp(r, kNtpTransmitByte, EncodeTs(serverNow + 0.001 / 86400));
  return Bytes(r.begin(), r.end());
}

TEST(SntpClient, MeasuresTheOffsetOfAGoodServer) {
  const DateTime t0 = EncodeDate(2026, 12, 29) + 0.25;
  FakeTimeServer server([&](const NtpPacket& q) { return GoodAnswer(q, t0, 12.5); });
  TSNTPSend client(SteppingClock{t0});
  client.ServerPort = server.port();
  ASSERT_TRUE(client.GetNTP()) << client.LastError();
  // Sent at t0, received at t0 + 30 ms; the server received at t0 + 12.515
  // and answered 1 ms later. Timestamps carry 0.1 ms.
  EXPECT_NEAR(client.OffsetSeconds, 12.5005, 0.0002);
  EXPECT_NEAR(client.DelaySeconds, 0.029, 0.0002);
  EXPECT_EQ(client.ReplyMode, 4);
  EXPECT_EQ(client.VersionNumber, 4);
}

TEST(SntpClient, ReadsTimestampsOfTheEraAfter2036) {
  const DateTime t0 = EncodeDate(2037, 5, 1);
  FakeTimeServer server([&](const NtpPacket& q) { return GoodAnswer(q, t0, -3.0); });
  TSNTPSend client(SteppingClock{t0});
  client.ServerPort = server.port();
  ASSERT_TRUE(client.GetNTP()) << client.LastError();
  EXPECT_NEAR(client.OffsetSeconds, -2.9995, 0.0002);
  EXPECT_NEAR((client.ServerTime - t0) * 86400, -3.0 + 0.0305, 0.0002);
}

TEST(SntpClient, RefusesBadAnswersWithTheirMessage) {
  const DateTime t0 = EncodeDate(2026, 3, 10);
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;  // empty: the server stays silent
    SntpRefusal refusal;                // kNone: the no-answer message
  };
  const Case cases[] = {
      {"mode 2", [](Bytes& b) { b[0] = 0x22; }, SntpRefusal::kMode},
      {"stratum 0", [](Bytes& b) { b[1] = 0; }, SntpRefusal::kStratum},
      {"stratum 16", [](Bytes& b) { b[1] = 16; }, SntpRefusal::kStratum},
      {"short reply", [](Bytes& b) { b.resize(40); }, SntpRefusal::kShortReply},
      {"other originate", [](Bytes& b) { b[30] ^= 0x40; }, SntpRefusal::kNotOurRequest},
      {"no reply", nullptr, SntpRefusal::kNone},
  };
  for (const Case& c : cases) {
    FakeTimeServer server([&](const NtpPacket& q) -> std::optional<Bytes> {
      if (!c.spoil) return std::nullopt;
      Bytes b = GoodAnswer(q, t0, 1.0);
      c.spoil(b);
      return b;
    });
    TSNTPSend client(SteppingClock{t0});
    client.ServerPort = server.port();
    client.TimeoutMs = 400;
    client.OffsetSeconds = 99;
    EXPECT_FALSE(client.GetNTP()) << c.what;
    const std::string expected = c.refusal == SntpRefusal::kNone
                                     ? "The time server \"127.0.0.1\" did not answer within 0.4 seconds."
                                     : SntpRefusalText(c.refusal);
    EXPECT_EQ(client.LastError(), expected) << c.what;
    EXPECT_EQ(client.OffsetSeconds, 99) << c.what << ": a refused reply leaves the last result";
    EXPECT_EQ(client.SocketDescriptor(), -1) << c.what;
  }
}

TEST(SntpClient, SetsTheClockOnlyWithinTheLimit) {
  const DateTime t0 = EncodeDate(2026, 8, 1);
  struct Case {
    double ahead;
    bool set;
  };
  for (const Case c : {Case{30.0, true}, Case{7199.0, true}, Case{7300.0, false}, Case{-9000.0, false}}) {
    FakeTimeServer server([&](const NtpPacket& q) { return GoodAnswer(q, t0, c.ahead); });
    TSNTPSend client(SteppingClock{t0});
    client.ServerPort = server.port();
    std::optional<DateTime> setTo;
    client.SetClock = [&](DateTime utc, std::string&) {
      setTo = utc;
      return true;
    };
    bool clockSet = true;
    EXPECT_TRUE(client.SyncNTP(clockSet)) << c.ahead;
    EXPECT_EQ(clockSet, c.set) << c.ahead;
    EXPECT_EQ(setTo.has_value(), c.set) << c.ahead;
    if (!c.set) {
      EXPECT_NE(client.LastError().find("left alone"), std::string::npos);
    }
  }
}

TEST(SntpClient, ARefusedClockSettingSaysWhy) {
  const DateTime t0 = EncodeDate(2026, 8, 1);
  FakeTimeServer server([&](const NtpPacket& q) { return GoodAnswer(q, t0, 2.0); });
  TSNTPSend client(SteppingClock{t0});
  client.ServerPort = server.port();
  client.SetClock = [](DateTime, std::string& why) {
    why = "Not authorised.";
    return false;
  };
  bool clockSet = true;
  EXPECT_TRUE(client.SyncNTP(clockSet));
  EXPECT_FALSE(clockSet);
  EXPECT_EQ(client.LastError(), "Not authorised.");
}

TEST(SntpClient, AnUnknownHostFailsAtOnce) {
  TSNTPSend client;
  client.ServerHost = "";
  EXPECT_FALSE(client.GetNTP());
  EXPECT_FALSE(client.LastError().empty());
}

}  // namespace
}  // namespace orbisal
