#include "locations/sntp/SntpClient.h"
#include "platform/ClassicFormat.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace orbisal {
namespace {

// Unix time 0 as a date-time (1 January 1970).
constexpr double kUnixEpochDateTime = 25569.0;

}  // namespace

DateTime SystemUtcDateTime() {
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return kUnixEpochDateTime + static_cast<double>(us) / 86400e6;
}

TSNTPSend::TSNTPSend(Clock clock) : clock_(std::move(clock)), random_(std::random_device{}()) {}

TSNTPSend::~TSNTPSend() { Cancel(); }

void TSNTPSend::Cancel() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

TSNTPSend::Progress TSNTPSend::Fail(std::string message) {
  Cancel();
  lastError_ = std::move(message);
  return Progress::kFailed;
}

bool TSNTPSend::Start() {
  Cancel();
  lastError_.clear();
  lastRefusal_.clear();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(ServerPort);
  if (ServerHost.empty() || ::getaddrinfo(ServerHost.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
    Fail("The time server \"" + ServerHost + "\" cannot be found.");
    return false;
  }
  for (addrinfo* a = found; a && socket_ < 0; a = a->ai_next) {
    const int s = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (s < 0) continue;
    // A connected UDP socket only hears datagrams from the server's address.
    if (::connect(s, a->ai_addr, a->ai_addrlen) == 0) {
      socket_ = s;
    } else {
      ::close(s);
    }
  }
  ::freeaddrinfo(found);
  if (socket_ < 0) {
    Fail("The time server \"" + ServerHost + "\" cannot be reached.");
    return false;
  }
  // A random nonce in the transmit field, echoed back as the originate
  // field, ties the reply to this request (and says nothing of our clock).
  const std::uint64_t r = random_();
  nonce_ = {static_cast<std::uint32_t>(r >> 32), static_cast<std::uint32_t>(r)};
  if (nonce_.seconds == 0) nonce_.seconds = 1;
  const NtpPacket request = BuildSntpRequest(nonce_);
  sentAt_ = clock_();
  if (::send(socket_, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
    Fail("The request could not be sent to the time server \"" + ServerHost + "\".");
    return false;
  }
  return true;
}

TSNTPSend::Progress TSNTPSend::ReadWaiting() {
  if (socket_ < 0) return Progress::kFailed;
  for (;;) {
    std::uint8_t buffer[1024];
    const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) return Progress::kWaiting;
      if (errno == EINTR) continue;
      // ECONNREFUSED: nothing listens on the server's port.
      return Fail("The time server \"" + ServerHost + "\" does not answer (" + std::strerror(errno) + ").");
    }
    const DateTime t4 = clock_();
    NtpPacket reply;
    const SntpRefusal refusal = CheckSntpReply(buffer, static_cast<std::size_t>(n), nonce_, reply);
    if (refusal == SntpRefusal::kNotOurRequest || refusal == SntpRefusal::kShortReply) {
      // Not (recognisably) the answer to this request: a late reply to an
      // earlier one, or a forgery. Keep listening.
      lastRefusal_ = SntpRefusalText(refusal);
      continue;
    }
    if (refusal != SntpRefusal::kNone) return Fail(SntpRefusalText(refusal));
    const DateTime t1 = sentAt_;
    const DateTime t2 = DecodeTs(ReadTimestamp(reply, kNtpReceiveByte), t1);
    const DateTime t3 = DecodeTs(ReadTimestamp(reply, kNtpTransmitByte), t1);
    const SntpMeasurement m = MeasureSntp(t1, t2, t3, t4);
    const SntpHeader h = SplitHeader(reply);
    Reply = reply;
    LeapIndicator = h.leapIndicator;
    VersionNumber = h.versionNumber;
    ReplyMode = h.mode;
    ServerTime = m.serverTime;
    OffsetSeconds = m.offsetSeconds;
    DelaySeconds = m.delaySeconds;
    Cancel();
    lastError_.clear();
    return Progress::kAccepted;
  }
}

TSNTPSend::Progress TSNTPSend::TimedOut() {
  if (!lastRefusal_.empty()) return Fail(lastRefusal_);
  return Fail("The time server \"" + ServerHost + "\" did not answer within " + ClassicFormat("%g", TimeoutMs / 1000.0) +
              " seconds.");
}

bool TSNTPSend::GetNTP() {
  if (!Start()) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return TimedOut() == Progress::kAccepted;
    pollfd p{socket_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno != EINTR) return Fail(std::string("Waiting for the time server failed: ") + std::strerror(errno)) == Progress::kAccepted;
    if (ready <= 0) continue;
    const Progress progress = ReadWaiting();
    if (progress != Progress::kWaiting) return progress == Progress::kAccepted;
  }
}

bool TSNTPSend::SetUTTime(DateTime utc) {
  if (!SetClock) {
    lastError_ = "Setting the PC clock is not available here.";
    return false;
  }
  std::string why;
  if (SetClock(utc, why)) return true;
  lastError_ = why.empty() ? "The system refused to set the PC clock." : why;
  return false;
}

bool TSNTPSend::SyncNTP(bool& clockSet) {
  clockSet = false;
  if (!GetNTP()) return false;
  if (std::fabs(ServerTime - sentAt_) * kSecondsPerDay <= MaxSyncDiff) {
    clockSet = SetUTTime(ServerTime);
  } else {
    lastError_ = "The time server's clock differs from the PC clock by more than " +
                 std::to_string(static_cast<long long>(MaxSyncDiff)) + " seconds; the PC clock is left alone.";
  }
  return true;
}

}  // namespace orbisal
