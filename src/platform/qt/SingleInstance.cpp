#include "platform/qt/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/socket.h>
#endif

namespace orbisal {

namespace {
constexpr const char* kShowRequest = "show\n";
constexpr const char* kShowAnswer = "ok\n";
// The first copy may still be starting when a second one is launched: wait
// this long for its socket before saying that it does not answer.
constexpr int kConnectAttempts = 30;
constexpr int kConnectPauseMs = 100;
constexpr int kReplyTimeoutMs = 2000;

QString UserTag() {
#ifdef Q_OS_LINUX
  return QString::number(getuid());
#else
  return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
#endif
}

// Whether the process at the other end of a connected socket runs as this
// user. Where the platform cannot tell, the socket's own permissions hold.
bool PeerIsThisUser([[maybe_unused]] qintptr descriptor) {
#ifdef Q_OS_LINUX
  ucred peer{};
  socklen_t size = sizeof peer;
  if (descriptor < 0 || getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
    return false;
  }
  return peer.uid == getuid();
#else
  return true;
#endif
}

constexpr QLocalServer::SocketOptions kServerOptions =
#ifdef Q_OS_LINUX
    QLocalServer::AbstractNamespaceOption;
#else
    QLocalServer::UserAccessOption;
#endif
}  // namespace

SingleInstance::SingleInstance(QString runtimeFolder, QObject* parent)
    : QObject(parent), folder_(std::move(runtimeFolder)) {}

SingleInstance::~SingleInstance() {
  if (lockDescriptor_ >= 0) ::close(lockDescriptor_);
}

QString SingleInstance::DefaultRuntimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder;
}

QString SingleInstance::SocketName(const QString& runtimeFolder) {
  // The same folder reached by another spelling (a symbolic link, "..")
  // must give the same name.
  const QFileInfo info(runtimeFolder);
  QString key = info.canonicalFilePath();
  if (key.isEmpty()) key = info.absoluteFilePath();
  const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return QString("orbisal-%1-%2").arg(UserTag(), QString::fromLatin1(digest));
}

SingleInstance::Claim SingleInstance::ClaimInstance() {
  QDir().mkpath(folder_);
  const QByteArray path = QFile::encodeName(QDir(folder_).filePath("orbisal.lock"));
  int descriptor = -1;
  do {
    descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor >= 0) {
    int locked = -1;
    do {
      locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
      ::close(descriptor);
      return SendShow() ? Claim::OtherAnswered : Claim::OtherSilent;
    }
    // A file system without locks counts as no running copy, like a folder
    // the lock cannot be made in.
    if (locked == 0) lockDescriptor_ = descriptor;
    else ::close(descriptor);
  }
  StartListening();
  return Claim::Primary;
}

void SingleInstance::StartListening() {
  listenError_.clear();
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(kServerOptions);
#ifndef Q_OS_LINUX
  // We hold the lock, so a socket file left behind belongs to a copy that
  // died (an abstract name goes with its process and needs no removal).
  QLocalServer::removeServer(SocketName());
#endif
  if (!server_->listen(SocketName())) {
    listenError_ = QString("cannot listen on %1: %2").arg(SocketName(), server_->errorString());
    return;
  }
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
      connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
      if (!PeerIsThisUser(peer->socketDescriptor())) {
        peer->abort();
        continue;
      }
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
#ifdef Q_OS_LINUX
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#endif
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    socket.connectToServer(SocketName());
    if (socket.waitForConnected(kConnectPauseMs)) break;
    socket.abort();
    QThread::msleep(kConnectPauseMs);
  }
  if (socket.state() != QLocalSocket::ConnectedState) return false;
  // Someone else's program under our name is not the running copy.
  if (!PeerIsThisUser(socket.socketDescriptor())) return false;
  socket.write(kShowRequest);
  if (!socket.waitForBytesWritten(kReplyTimeoutMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kReplyTimeoutMs)) return false;
  }
  return socket.readLine() == kShowAnswer;
}

}  // namespace orbisal
