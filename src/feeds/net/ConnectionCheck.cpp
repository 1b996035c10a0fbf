#include "feeds/net/ConnectionCheck.h"

#include <QFile>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QProcess>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "feeds/net/NetworkRoutes.h"
#include "platform/ChildProcess.h"

namespace orbisal::feeds {
namespace {

constexpr int kFallbackTimeoutMs = 3000;

bool SystemProxy() {
  const auto proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl("https://example.org/")));
  for (const QNetworkProxy& p : proxies)
    if (p.type() != QNetworkProxy::NoProxy && p.type() != QNetworkProxy::DefaultProxy) return true;
  return false;
}

// A file in memory for ping's output; -1 where none can be made here (the
// output then comes by a pipe).
int OpenPingOutput() { return ::memfd_create("orbisal-ping", MFD_CLOEXEC); }

// QProcess reaches the file by its name under /proc, which may be missing.
bool ReachableByName(int fd) {
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  return ::access(path.c_str(), W_OK) == 0;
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

HostPing::HostPing(QObject* parent) : QObject(parent) {}

HostPing::~HostPing() {
  done_ = nullptr;
  delete childEnd_;
  child_.reset();  // kills a ping still running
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
  // The answer is read once, when ping has ended: it writes into a file in
  // memory, not a pipe, so its lines do not wake the program one by one.
  output_ = OpenPingOutput();
  if (output_ < 0 || !RunOwnChild()) RunByQProcess();
  return true;
}

QStringList HostPing::Arguments() const { return {"-n", "-c", "1", "-W", "3", "--", host_}; }

bool HostPing::RunOwnChild() {
  const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  std::vector<std::string> args;
  for (const QString& a : Arguments()) args.push_back(a.toStdString());
  auto child = std::make_unique<ChildProcess>();
  const ChildProcess::Start start = child->Run(QFile::encodeName(program_).toStdString(), args, in, output_, output_);
  ::close(in);
  if (start == ChildProcess::Start::kUnsupported) return false;
  if (start == ChildProcess::Start::kNotFound) {
    CloseOutput();
    Fallback();  // no ping here
    return true;
  }
  // Nothing wakes the program while ping runs: no pipe, no timer, only its
  // end (ping's own -W bounds the wait).
  child_ = std::move(child);
  auto* end = new QSocketNotifier(child_->EndDescriptor(), QSocketNotifier::Read, this);
  childEnd_ = end;
  connect(end, &QSocketNotifier::activated, this, [this] { ChildEnded(); });
  return true;
}

void HostPing::ChildEnded() {
  ChildExit exit;
  if (!child_ || !child_->Reap(exit)) return;
  child_.reset();
  if (childEnd_) {
    childEnd_->setEnabled(false);
    childEnd_->deleteLater();
  }
  if (exit.startError != 0) {
    CloseOutput();
    return Fallback();  // ping would not run
  }
  const std::string output = ReadPingOutput(output_);
  CloseOutput();
  IdIcmpClient1Reply(output, exit.exited ? exit.code : 2);
}

void HostPing::RunByQProcess() {
  auto* process = new QProcess(this);
  process_ = process;
  process->setStandardInputFile(QProcess::nullDevice());
  if (output_ >= 0 && !ReachableByName(output_)) CloseOutput();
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
  process->start(program_, Arguments());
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
