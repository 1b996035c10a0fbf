#include "feeds/net/ConnectionCheck.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>

#include <optional>

namespace orbisal::feeds {
namespace {

std::optional<PingResult> PingOnce(HostPing& ping, const QString& host) {
  std::optional<PingResult> result;
  QEventLoop loop;
  if (!ping.Ping(host, [&](const PingResult& r) {
        result = r;
        loop.quit();
      }))
    return std::nullopt;
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  if (!result) loop.exec();
  return result;
}

// Where ping is missing, a connect to the host decides and no reply text is made.
TEST(HostPing, WithoutPingATcpConnectDecides) {
  QTcpServer listening;
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
  HostPing ping;
  ping.SetPingProgram("/nonexistent/ping-for-tests");
  ping.SetFallbackPort(listening.serverPort());
  const auto up = PingOnce(ping, "127.0.0.1");
  ASSERT_TRUE(up);
  EXPECT_TRUE(up->available);
  EXPECT_EQ(up->text, "");

  const quint16 port = listening.serverPort();
  listening.close();
  ping.SetFallbackPort(port);
  const auto down = PingOnce(ping, "127.0.0.1");
  ASSERT_TRUE(down);
  EXPECT_FALSE(down->available);
}

TEST(HostPing, RefusesNamesThatAreOptions) {
  HostPing ping;
  EXPECT_FALSE(PingOnce(ping, "-f"));
  EXPECT_FALSE(PingOnce(ping, "  "));
}

}  // namespace
}  // namespace orbisal::feeds
