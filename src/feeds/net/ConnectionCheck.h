#pragma once

// Is the Internet reachable? The system's connection state says whether we
// are connected and how; one ping of the program's host (the system ping,
// run with an argument vector, never a shell) says whether it answers.
// Where ping cannot run here, a TCP connect to the host's https port
// decides, and the reply text stays empty. No raw socket of our own.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

#include "feeds/PingReply.h"

class QProcess;
class QSocketNotifier;
class QTcpSocket;

namespace orbisal {
class ChildProcess;
}

namespace orbisal::feeds {

// True when the system counts us as connected (a usable default route,
// see NetworkRoutes.h); `kind` is then "LAN", "Modem" (a mobile broadband
// interface) or "Proxy" (a system proxy wins). Where the routes cannot be
// read the answer is true with "LAN": the ping decides.
bool GetInternetConnectionState(std::string& kind);
// The same answer without the kind: no system proxy is looked up (the
// lookup runs on a thread of its own, woken at each check).
bool InternetConnected();

// There is no browser offline mode to honour here: never offline, and
// switching it does nothing.
inline bool IsInternetOffline() { return false; }
inline void SetInternetOffline(bool /*offline*/) {}

struct PingResult {
  bool available = false;  // InternetAvailable
  std::string text;        // PingReplyText; empty without a reply or when ping could not run
};

class HostPing : public QObject {
  Q_OBJECT
 public:
  explicit HostPing(QObject* parent = nullptr);
  ~HostPing() override;

  // For tests: another ping program and fallback port.
  void SetPingProgram(QString program) { program_ = std::move(program); }
  void SetFallbackPort(quint16 port) { fallbackPort_ = port; }

  // Pings `host` once; `done` runs once, later. False while a ping runs or
  // for a host name that is not one (empty, or starting with "-").
  bool Ping(const QString& host, std::function<void(const PingResult&)> done);
  bool Busy() const { return static_cast<bool>(done_); }

 private:
  // The ping program's answer: the reply's line, or the TCP fallback where
  // ping may not send here.
  void IdIcmpClient1Reply(const std::string& output, int exitCode);
  void Fallback();
  void Finish(PingResult result);
  void CloseOutput();
  // Ping as a child of our own, watched for its end only; false where it
  // cannot be started that way here (QProcess then runs it).
  bool RunOwnChild();
  void ChildEnded();
  void RunByQProcess();
  // Ping's own arguments: one request, numbers only, three seconds.
  QStringList Arguments() const;

  QString program_ = "ping";
  quint16 fallbackPort_ = 443;
  QString host_;
  std::unique_ptr<ChildProcess> child_;
  QPointer<QSocketNotifier> childEnd_;
  QPointer<QProcess> process_;
  int output_ = -1;  // where the running ping writes, or -1 for the pipe
  QPointer<QTcpSocket> socket_;
  std::function<void(const PingResult&)> done_;
};

}  // namespace orbisal::feeds
