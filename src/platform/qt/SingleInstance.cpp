#include "platform/qt/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace orbisal {

namespace {
constexpr const char* kShowRequest = "show\n";
constexpr const char* kShowAnswer = "ok\n";
// The first copy may still be starting when a second one is launched: wait
// this long for its socket before saying that it does not answer.
constexpr int kConnectAttempts = 30;
constexpr int kConnectPauseMs = 100;
constexpr int kReplyTimeoutMs = 2000;
}  // namespace

SingleInstance::SingleInstance(QString runtimeFolder, QObject* parent)
    : QObject(parent), folder_(std::move(runtimeFolder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::DefaultRuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

QString SingleInstance::SocketPath() const { return QDir(folder_).filePath("orbisal.socket"); }

SingleInstance::Claim SingleInstance::ClaimInstance() {
  QDir().mkpath(folder_);
  lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath("orbisal.lock"));
  // The program runs for days: a lock is stale only when its process is gone.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    StartListening();
    return Claim::Primary;
  }
  if (lock_->error() != QLockFile::LockFailedError) {
    StartListening();
    return Claim::Primary;
  }
  return SendShow() ? Claim::OtherAnswered : Claim::OtherSilent;
}

void SingleInstance::StartListening() {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket file left here belongs to a copy that died.
  QLocalServer::removeServer(SocketPath());
  if (!server_->listen(SocketPath())) return;
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
        while (peer->canReadLine()) {
          if (peer->readLine() == kShowRequest) {
            peer->write(kShowAnswer);
            peer->flush();
            emit ShowRequested();
          }
        }
      });
    }
  });
}

bool SingleInstance::SendShow() {
  QLocalSocket socket;
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    socket.connectToServer(SocketPath());
    if (socket.waitForConnected(kConnectPauseMs)) break;
    socket.abort();
    QThread::msleep(kConnectPauseMs);
  }
  if (socket.state() != QLocalSocket::ConnectedState) return false;
  socket.write(kShowRequest);
  if (!socket.waitForBytesWritten(kReplyTimeoutMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kReplyTimeoutMs)) return false;
  }
  return socket.readLine() == kShowAnswer;
}

}  // namespace orbisal
