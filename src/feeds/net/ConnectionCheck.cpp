#include "feeds/net/ConnectionCheck.h"

#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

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

// A file in memory for ping's output, which the child reaches by its name
// under /proc; -1 where either is missing here (the output then comes by a pipe).
int OpenPingOutput() {
  const int fd = ::memfd_create("orbisal-ping", MFD_CLOEXEC);
  if (fd < 0) return -1;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (::access(path.c_str(), W_OK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What ping wrote, from the start; a few hundred bytes, bounded all the same.
std::string ReadPingOutput(int fd) {
  constexpr std::size_t kMaxOutput = 64 * 1024;
  std::string output;
  char buffer[4096];
  off_t at = 0;
  while (output.size() < kMaxOutput) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return output;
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
  CloseOutput();
}

void HostPing::CloseOutput() {
  if (output_ >= 0) ::close(std::exchange(output_, -1));
}

bool HostPing::Ping(const QString& host, std::function<void(const PingResult&)> done) {
  if (Busy() || host.trimmed().isEmpty() || host.startsWith('-')) return false;
  host_ = host.trimmed();
  done_ = std::move(done);
  auto* process = new QProcess(this);
  process_ = process;
  process->setStandardInputFile(QProcess::nullDevice());
  // The answer is read once, when ping has ended: it writes into a file in
  // memory, not a pipe, so its lines do not wake the program one by one.
  output_ = OpenPingOutput();
  if (output_ >= 0) {
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(output_);
    process->setStandardOutputFile(path, QIODevice::Append);
    process->setStandardErrorFile(path, QIODevice::Append);
  } else {
    process->setProcessChannelMode(QProcess::MergedChannels);
  }
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    CloseOutput();
    Fallback();  // no ping here
  });
  connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
    process->deleteLater();
    std::string output = output_ >= 0 ? ReadPingOutput(output_) : process->readAll().toStdString();
    CloseOutput();
    IdIcmpClient1Reply(output, status == QProcess::NormalExit ? exitCode : 2);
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
