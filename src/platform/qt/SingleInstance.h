#pragma once

// One running copy of the program per user. The first copy holds a lock file
// in the user's runtime folder for its whole life and listens on a local
// socket beside it; a later copy that finds the lock taken sends "show" over
// the socket (the first copy then brings its window up) and ends.

#include <QLocalServer>
#include <QLockFile>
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

  // `runtimeFolder`: where the lock and the socket live (the user's runtime
  // folder, $XDG_RUNTIME_DIR, by default).
  explicit SingleInstance(QString runtimeFolder = DefaultRuntimeFolder(), QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock or talks to the copy that holds it. A lock that cannot be
  // taken for any reason but a running copy (an unwritable folder) does not
  // keep the program from starting: the copy counts as the primary one.
  Claim ClaimInstance();

  static QString DefaultRuntimeFolder();
  QString SocketPath() const;

 signals:
  // A later copy asked this one to show itself.
  void ShowRequested();

 private:
  void StartListening();
  bool SendShow();

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace orbisal
