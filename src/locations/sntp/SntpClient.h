#pragma once

// `TSNTPSend`: one SNTP query over UDP that never blocks its caller.
//
// A window starts a query with Start(), watches SocketDescriptor() for
// readability (a QSocketNotifier) and calls ReadWaiting() when it fires, and
// ends the wait itself with TimedOut() after `TimeoutMs`. GetNTP() and
// SyncNTP() run the same steps with a poll() wait, for callers that may wait.
//
// The clock is injected: `Clock` gives our UTC date-time, `SetUTTime` asks the
// system to set it (on Linux through the system's time service; the program
// itself never holds the right to change the clock).

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "locations/sntp/SntpPacket.h"

namespace orbisal {

// Our clock in UTC, resolved to the microsecond.
DateTime SystemUtcDateTime();

class TSNTPSend {
 public:
  using Clock = std::function<DateTime()>;
  // Sets the clock to a UTC date-time; false (with a reason) when refused.
  using ClockSetter = std::function<bool(DateTime utc, std::string& why)>;

  explicit TSNTPSend(Clock clock = SystemUtcDateTime);
  ~TSNTPSend();
  TSNTPSend(const TSNTPSend&) = delete;
  TSNTPSend& operator=(const TSNTPSend&) = delete;

  // Results of the last accepted reply (kept when a query fails).
  NtpPacket Reply{};
  DateTime ServerTime = 0;
  double OffsetSeconds = 0;
  double DelaySeconds = 0;
  int LeapIndicator = 0, VersionNumber = 0, ReplyMode = 0;

  double MaxSyncDiff = 7200;  // seconds
  std::string ServerHost = "127.0.0.1";
  std::uint16_t ServerPort = 123;
  int TimeoutMs = 5000;
  ClockSetter SetClock;  // unset: the clock is never set

  // Why the last query or clock setting failed ("" after success).
  const std::string& LastError() const { return lastError_; }

  enum class Progress { kWaiting, kAccepted, kFailed };

  // Opens the socket and sends the request. A numeric address never blocks;
  // a host name is resolved here, so a window resolves names beforehand.
  bool Start();
  // The socket to watch for readability; -1 when no query is open.
  int SocketDescriptor() const { return socket_; }
  // Reads every datagram waiting. Datagrams that do not answer our request
  // are dropped and the wait goes on; the first answer decides.
  Progress ReadWaiting();
  // Ends a wait that ran out: the message names the last refused datagram,
  // or says that none came.
  Progress TimedOut();
  // Closes the socket of an open query.
  void Cancel();

  // One query, waiting up to TimeoutMs; true on an acceptable reply.
  bool GetNTP();
  // GetNTP, then sets the clock to ServerTime when it lies within
  // MaxSyncDiff of ours; `clockSet` says whether it was set.
  bool SyncNTP(bool& clockSet);

  DateTime GetUTTime() const { return clock_(); }
  bool SetUTTime(DateTime utc);

 private:
  Progress Fail(std::string message);

  Clock clock_;
  std::mt19937_64 random_;
  int socket_ = -1;
  NtpTimestamp nonce_;
  DateTime sentAt_ = 0;
  std::string lastError_;
  std::string lastRefusal_;
};

}  // namespace orbisal
