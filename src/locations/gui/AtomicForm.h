#pragma once

// "Atomic Clock Synchronization": compares the PC clock with a time server
// ("Show Time") and asks the system to set it ("Set Time"). A query never
// blocks the window: the name is looked up, the server's answer and the
// time service's (with polkit's prompt) awaited in the event loop, with the
// buttons disabled meanwhile. The clock is set only through the system's
// time service; where that refuses, or an NTP service already keeps the
// clock, the window says so and shows the offset.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

#include "locations/gui/SystemClockSetter.h"
#include "locations/sntp/SntpClient.h"
#include "locations/sntp/SyncRecords.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSocketNotifier;
class QTimer;

namespace orbisal {

class TAtomicForm : public QWidget {
  Q_OBJECT

 public:
  // Asks the system to set its clock to `utc` and returns; `answer` runs
  // from the event loop when the system has answered, not after `context`
  // is gone.
  using ClockSetter = std::function<void(DateTime utc, QObject* context, ClockSetAnswer answer)>;

  // `folder`: the program folder holding the four files. `setClock` sets
  // the system clock (the time service by default).
  explicit TAtomicForm(std::filesystem::path folder, QWidget* parent = nullptr, ClockSetter setClock = {});
  ~TAtomicForm() override;

  TSNTPSend& Client() { return client_; }
  QComboBox* Servers() {
    EditableServers();
    return servers_;
  }
  // The two buttons' actions.
  void JvBitBtn1Click();  // Show Time
  void JvBitBtn2Click();  // Set Time
  bool Busy() const { return busy_; }
  void setVisible(bool visible) override;
  QString ResultText() const;  // the two result lines
  QString StatusText() const;  // the line under them: what is going on, or how it ended
  const QLabel* ServerTimeLine() const { return serverTime_; }  // "NT Time: ..., Difference: ...s"

 signals:
  // One query ended; `text` says what happened (set, shown, refused, failed).
  void Finished(bool accepted, bool clockSet, const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The server box takes typing (and shows the last server typed) from its
  // first show or query on: an editable box is slow to make, and the window
  // mostly stays closed.
  void EditableServers();
  void Start(bool setClock);
  void Send(const std::string& address);
  void Answer(TSNTPSend::Progress progress);
  void ClockAnswered(DateTime pc, double offset, bool set, const std::string& why);
  void End(bool accepted, bool clockSet, const QString& text);
  std::filesystem::path File(const char* name) const { return folder_ / name; }

  std::filesystem::path folder_;
  TSNTPSend client_;
  ClockSetter setClock_;
  SyncSettings settings_;
  QComboBox* servers_ = nullptr;
  QPushButton* show_ = nullptr;
  QPushButton* set_ = nullptr;
  QLabel* synchronized_ = nullptr;
  QLabel* pcTime_ = nullptr;
  QLabel* serverTime_ = nullptr;
  QLabel* status_ = nullptr;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer* timeout_ = nullptr;
  bool busy_ = false;
  bool setRequested_ = false;
  int lookup_ = -1;
};

}  // namespace orbisal
