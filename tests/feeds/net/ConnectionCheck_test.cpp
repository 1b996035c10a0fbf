#include "feeds/net/ConnectionCheck.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

// A stand-in for the system's ping: a script that answers as iputils does,
// on both of its outputs.
QString FakePing(const QTemporaryDir& dir, const char* name, const QByteArray& body) {
  const QString path = dir.filePath(name);
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) return {};
  script.write("#!/bin/sh\n" + body);
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

// What ping writes to either output is read once it has ended; the
// arguments are ping's own, the host after "--".
TEST(HostPing, ReadsWhatPingWroteOnBothOutputs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  HostPing ping;
  ping.SetPingProgram(FakePing(dir, "ping-replies",
                               "[ \"$*\" = \"-n -c 1 -W 3 -- 192.0.2.7\" ] || exit 2\n"
                               "echo 'PING 192.0.2.7 (192.0.2.7) 56(84) bytes of data.'\n"
                               "echo 'ping: warning: this line goes to standard error' >&2\n"
                               "echo '64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3.21 ms'\n"));
  const auto reply = PingOnce(ping, "192.0.2.7");
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->available);
  EXPECT_EQ(reply->text, "64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=3 ms");

  // Refused its socket (said on standard error only): a connect decides.
  QTcpServer listening;
  ASSERT_TRUE(listening.listen(QHostAddress::LocalHost, 0));
  ping.SetPingProgram(FakePing(dir, "ping-refused", "echo 'ping: socket: Operation not permitted' >&2\nexit 2\n"));
  ping.SetFallbackPort(listening.serverPort());
  const auto fallback = PingOnce(ping, "127.0.0.1");
  ASSERT_TRUE(fallback);
  EXPECT_TRUE(fallback->available);
  EXPECT_EQ(fallback->text, "");
}

// No child of this process is left, running or ended.
bool NoChildLeft() {
  siginfo_t info = {};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
}

int OpenDescriptors() {
  return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System).size());
}

// Ping gets none of the program's descriptors, and once it has answered, or
// its owner has gone while it ran, no process and no descriptor is left.
TEST(HostPing, LeavesNoProcessOrDescriptorBehind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const int before = OpenDescriptors();
  const int inheritable = ::open("/dev/null", O_RDONLY);  // not close-on-exec
  ASSERT_GE(inheritable, 0);
  {
    HostPing ping;
    ping.SetPingProgram(FakePing(dir, "ping-checks",
                                 "[ -e /proc/self/fd/" + QByteArray::number(inheritable) +
                                     " ] && exit 2\necho '64 bytes from 192.0.2.7: icmp_seq=1 ttl=57 time=1 ms'\n"));
    for (int round = 1; round <= 2; ++round) {
      SCOPED_TRACE(round);
      const auto answer = PingOnce(ping, "192.0.2.7");
      ASSERT_TRUE(answer);
      EXPECT_TRUE(answer->available) << "a descriptor of the program reached ping";
      EXPECT_TRUE(NoChildLeft());
    }
  }
  {
    HostPing ping;
    ping.SetPingProgram(FakePing(dir, "ping-hangs", "exec sleep 60\n"));
    ASSERT_TRUE(ping.Ping("192.0.2.7", [](const PingResult&) {}));
  }
  EXPECT_TRUE(NoChildLeft());
  ::close(inheritable);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(HostPing, RefusesNamesThatAreOptions) {
  HostPing ping;
  EXPECT_FALSE(PingOnce(ping, "-f"));
  EXPECT_FALSE(PingOnce(ping, "  "));
}

}  // namespace
}  // namespace orbisal::feeds
