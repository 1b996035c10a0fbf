// The client against a real time server: Debian's chronyd, started on a free
// loopback port with a configuration of its own, serving the machine's clock
// and never touching it (-x).

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "locations/sntp/SntpClient.h"
#include "support/TempDir.h"

extern char** environ;

namespace orbisal {
namespace {

const char* const kChronyd = "/usr/sbin/chronyd";

std::uint16_t FreeLoopbackUdpPort() {
  const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

class ChronyServer {
 public:
  ChronyServer(const testing::TempDir& dir, std::uint16_t port) {
    const std::string d = dir.path().string();
    const std::string conf = dir.Write("chrony.conf", "port " + std::to_string(port) +
                                                          "\nbindaddress 127.0.0.1\nlocal stratum 10\n"
                                                          "allow 127.0.0.1\ncmdport 0\npidfile " +
                                                          d + "/chronyd.pid\ndriftfile " + d + "/drift\n")
                                 .string();
    // As root chronyd would drop to its own user, who cannot read our
    // folder; as anyone else it must be told it may run unprivileged.
    std::vector<std::string> args = {kChronyd, "-x", "-d", "-f", conf};
    if (::getuid() == 0) {
      args.insert(args.end(), {"-u", "root"});
    } else {
      args.push_back("-U");
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (d + "/chronyd.log").c_str(), O_WRONLY | O_CREAT, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, kChronyd, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ChronyServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool running() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

TEST(SntpChrony, OffsetFromARealServerIsSmall) {
  if (!std::filesystem::exists(kChronyd)) GTEST_SKIP() << "chrony is not installed (scripts/install-deps.sh)";
  testing::TempDir dir;
  const std::uint16_t port = FreeLoopbackUdpPort();
  ChronyServer chrony(dir, port);
  ASSERT_TRUE(chrony.running());
  TSNTPSend client;
  client.ServerPort = port;
  client.TimeoutMs = 500;
  // chronyd needs a moment before it listens: ask until it answers.
  bool answered = false;
  for (int attempt = 0; attempt < 100 && !answered; ++attempt) {
    answered = client.GetNTP();
    if (!answered) ::usleep(100'000);
  }
  ASSERT_TRUE(answered) << client.LastError() << "\n" << testing::ReadFile(dir.path() / "chronyd.log");
  // Server and client read the same clock, so the true offset is zero and
  // the four-timestamp estimate can be off by at most half the round trip
  // (however long a loaded machine makes it). The server stamps its
  // receive and transmit times with noise below its precision, so a
  // loopback round trip can come out a few microseconds below zero; a
  // millisecond covers that.
  constexpr double kStampNoise = 0.001;
  EXPECT_GE(client.DelaySeconds, -kStampNoise);
  EXPECT_LE(std::fabs(client.OffsetSeconds), client.DelaySeconds / 2 + kStampNoise);
  EXPECT_EQ(client.ReplyMode, 4);
  EXPECT_EQ(client.Reply[1], 10);  // the configured local stratum
}

}  // namespace
}  // namespace orbisal
