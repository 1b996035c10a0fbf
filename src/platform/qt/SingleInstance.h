#pragma once

// One running copy of the program per user. The first copy holds a lock on
// a file in the user's runtime folder for its whole life and listens on a
// local socket named after that folder; a later copy that finds the lock
// taken sends "show" over the socket (the first copy then brings its window
// up) and ends.
//
// The lock is the system's advisory lock on the open file (flock): the
// kernel lets go of it when its process ends, however it ends, so there is
// no stale lock to recognise and nothing is written or flushed to the disk
// at start. The file itself stays in the folder; only the lock on it counts.
//
// The socket's name is short and fixed in length whatever the folder's path
// ("orbisal-<user id>-<hash of the folder>"): a socket path may hold only 107
// bytes, and a folder deep enough would otherwise leave the first copy with
// nobody listening. On Linux the name lives in the abstract namespace, which
// has no file permissions, so each side checks that the other end belongs
// to the same user before it believes it.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <memory>

namespace orbisal {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Claim {
    Primary,        // this is the only copy; it now listens for "show"
    OtherAnswered,  // a running copy took the "show" request
    OtherSilent,    // the lock is held, but no copy answered in time
  };

  // `runtimeFolder`: where the lock lives and what names the socket (the
  // user's runtime folder, $XDG_RUNTIME_DIR, by default).
  explicit SingleInstance(QString runtimeFolder = DefaultRuntimeFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock or talks to the copy that holds it. A lock that cannot be
  // taken for any reason but a running copy (an unwritable folder) does not
  // keep the program from starting: the copy counts as the primary one.
  Claim ClaimInstance();

  static QString DefaultRuntimeFolder();
  // The socket's name for `runtimeFolder`: the same for every copy of this
  // user that uses the folder, different for another folder or user.
  static QString SocketName(const QString& runtimeFolder);
  QString SocketName() const { return SocketName(folder_); }

  // Empty while the primary copy listens; otherwise why it could not, for
  // the run log (a later copy then cannot bring this one to the front).
  QString ListenError() const { return listenError_; }

 signals:
  // A later copy asked this one to show itself.
  void ShowRequested();

 private:
  void StartListening();
  bool SendShow();

  QString folder_;
  QString listenError_;
  int lockDescriptor_ = -1;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace orbisal
