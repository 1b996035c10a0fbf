#include "feeds/net/ConnectionCheck.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include "feeds/net/NetworkRoutes.h"

namespace orbisal::feeds {
namespace {

constexpr int kFallbackTimeoutMs = 3000;

bool SystemProxy() {
  const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl("https://example.org/")));
  for (const QNetworkProxy& p : proxies)
    if (p.type() != QNetworkProxy::NoProxy && p.type() != QNetworkProxy::DefaultProxy) return true;
  return false;
}

}  // namespace

bool InternetConnected() { return SystemNetworkRoutes(false).reach != NetworkReach::kOffline; }

bool GetInternetConnectionState(std::string& kind) {
  kind.clear();
  const NetworkRoutesState state = SystemNetworkRoutes(true);
  if (state.reach == NetworkReach::kOffline) return false;
  kind = state.cellular ? "Modem" : "LAN";
  if (SystemProxy()) kind = "Proxy";
  return true;
}

HostPing::~HostPing() {
  done_ = nullptr;
  if (process_) {
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(100);
  }
}

bool HostPing::Ping(const QString& host, std::function<void(const PingResult&)> done) {
  if (Busy() || host.trimmed().isEmpty() || host.startsWith('-')) return false;
  host_ = host.trimmed();
  done_ = std::move(done);
  auto* process = new QProcess(this);
  process_ = process;
  process->setProcessChannelMode(QProcess::MergedChannels);
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    Fallback();  // no ping here
  });
  connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
    process->deleteLater();
    IdIcmpClient1Reply(process->readAll().toStdString(), status == QProcess::NormalExit ? exitCode : 2);
  });
  process->start(program_, {"-n", "-c", "1", "-W", "3", "--", host_});
  return true;
}

void HostPing::IdIcmpClient1Reply(const std::string& output, int exitCode) {
  const PingReply reply = ReadPingReply(output, exitCode);
  if (reply.outcome == PingOutcome::kNotPermitted) return Fallback();
  Finish({reply.outcome == PingOutcome::kReply, reply.text});
}

void HostPing::Fallback() {
  auto* socket = new QTcpSocket(this);
  socket_ = socket;
  auto* timer = new QTimer(socket);
  timer->setSingleShot(true);
  auto end = [this, socket](bool connected) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    Finish({connected, {}});
  };
  connect(socket, &QTcpSocket::connected, this, [end] { end(true); });
  connect(socket, &QTcpSocket::errorOccurred, this, [end] { end(false); });
  connect(timer, &QTimer::timeout, this, [end] { end(false); });
  timer->start(kFallbackTimeoutMs);
  socket->connectToHost(host_, fallbackPort_);
}

void HostPing::Finish(PingResult result) {
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(result);
}

}  // namespace orbisal::feeds
