#pragma once

// A time server on a loopback port that answers each request with whatever
// its answer function makes of it (nothing when it returns nullopt). It
// never leaves the machine.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "locations/sntp/SntpPacket.h"

namespace orbisal::testing {

using Bytes = std::vector<std::uint8_t>;

// A time server on a loopback port that answers one request with whatever
// `answer` makes of it (nothing when it returns nullopt). Never leaves the
// machine.
class FakeTimeServer {
 public:
  explicit FakeTimeServer(std::function<std::optional<Bytes>(const NtpPacket&)> answer)
      : answer_(std::move(answer)) {
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t len = sizeof a;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeTimeServer() {
    stop_ = true;
    thread_.join();
    ::close(socket_);
  }
  std::uint16_t port() const { return port_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{socket_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      std::uint8_t buffer[512];
      sockaddr_in from{};
      socklen_t len = sizeof from;
      const ssize_t n = ::recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
      if (n != static_cast<ssize_t>(kNtpPacketSize)) continue;
      NtpPacket request;
      std::copy(buffer, buffer + kNtpPacketSize, request.begin());
      if (const std::optional<Bytes> reply = answer_(request))
        ::sendto(socket_, reply->data(), reply->size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
  }

  std::function<std::optional<Bytes>(const NtpPacket&)> answer_;
  int socket_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

}  // namespace orbisal::testing
