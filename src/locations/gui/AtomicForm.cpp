/*
 * Carries out a time-server query as a chain of event-loop callbacks, so the window keeps
 * answering while it waits. Start() looks the name up, Send() sends the request and arms a socket
 * notifier and a timeout, and Answer() takes whichever of these fires first. For "Set Time" the
 * chain goes on through the clock setter to ClockAnswered(). Every way out passes through End(),
 * which releases busy_ and emits Finished once. The busy_ flag keeps a second query from starting,
 * so the results held in client_ stay those of the current one until they are logged.
 */
#include "locations/gui/AtomicForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHostInfo>
#include <QLabel>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "locations/gui/SystemClockSetter.h"
#include "platform/ClassicFormat.h"

namespace orbisal {
namespace {

// The log's form of a UTC instant on the program's clock (the home's).
QString Local(DateTime utc) { return QString::fromStdString(SyncLogDateTime(CivilFromUtc(utc))); }

QString Seconds(double v) {
  return QString::fromStdString(ClassicFormat("%1.3f", v));
}

// A result line that keeps room for its usual longest text, so the window is
// wide enough before the first answer and does not have to widen while the
// answer is shown; a longer text still widens it.
class ResultLine : public QLabel {
 public:
  ResultLine(QString widest, QWidget* parent) : QLabel(parent), widest_(std::move(widest)) {}
  QSize minimumSizeHint() const override { return Widened(QLabel::minimumSizeHint()); }
  QSize sizeHint() const override { return Widened(QLabel::sizeHint()); }

 private:
  // Raises only the width: a label needing 200 pixels whose widest text measures 300 reports 300,
  // while one needing 350 keeps 350. Both size hints go through here, so the layout cannot squeeze
  // the line below that room either.
  QSize Widened(QSize size) const {
    const QMargins m = contentsMargins();
    const int room = fontMetrics().horizontalAdvance(widest_) + m.left() + m.right() + 2 * margin();
    return {std::max(size.width(), room), size.height()};
  }
  QString widest_;
};

}  // namespace

TAtomicForm::TAtomicForm(std::filesystem::path folder, QWidget* parent, ClockSetter setClock)
    : QWidget(parent, Qt::Window), folder_(std::move(folder)), setClock_(std::move(setClock)) {
  setWindowTitle("Atomic Clock Synchronization");
  // A caller can pass its own setter to keep the real system clock out of it; an empty function,
  // the default argument, is replaced here so that Answer() can call setClock_ without testing it.
  if (!setClock_) {
    setClock_ = [](DateTime utc, QObject* context, ClockSetAnswer answer) {
      SetSystemClockUtc(utc, context, std::move(answer));
    };
  }
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("Atomic Clock Server:", this), 0, 0);
  servers_ = new QComboBox(this);
  servers_->setMaxVisibleItems(17);
  servers_->setMinimumWidth(220);
  const std::vector<std::string> list = ReadTimeServers(File("TIMESERVER.TXT"));
  for (const std::string& s : list) servers_->addItem(QString::fromStdString(s));
  // Used when the server file yields no names, so the box is never empty at the start.
  if (list.empty()) servers_->addItems({"pool.ntp.org", "0.pool.ntp.org", "1.pool.ntp.org"});
  settings_ = ReadSyncSettings(File("TIMEMEMO.INI"));
  grid->addWidget(servers_, 0, 1, 1, 2);
  show_ = new QPushButton("Show Time", this);
  set_ = new QPushButton("Set Time", this);
  grid->addWidget(show_, 1, 1);
  grid->addWidget(set_, 1, 2);
  synchronized_ = new QLabel(this);
  synchronized_->setText(QString::fromStdString("Synchronized: " + ReadLastSyncStamp(File("TIMESTAMP.TXT"))));
  grid->addWidget(synchronized_, 1, 0);
  pcTime_ = new QLabel(this);
  pcTime_->setStyleSheet("color: green");
  // An offset of up to 9999 seconds either way, the limit for setting being
  // 7200 by default.
  serverTime_ = new ResultLine("NT Time: 00-00-0000 00:00:00.000, Difference: -0000.000s", this);
  serverTime_->setStyleSheet("color: navy");
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->setMinimumHeight(status_->fontMetrics().height() * 3);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  pcTime_->setFont(fixed);
  serverTime_->setFont(fixed);
  // The heading of the log's columns (TIMEMEMO.TXT), in its fixed pitch.
  auto* heading = new QLabel("Local PC Time UT        | NTP Server Time UT      | Offset   | Delay | Sync. ", this);
  heading->setObjectName("Label8");
  heading->setFont(fixed);
  heading->setTextFormat(Qt::PlainText);
  grid->addWidget(heading, 2, 0, 1, 3);
  grid->addWidget(pcTime_, 3, 0, 1, 3);
  grid->addWidget(serverTime_, 4, 0, 1, 3);
  grid->addWidget(status_, 5, 0, 1, 3);
  servers_->setObjectName("ComboBox1");
  show_->setObjectName("JvBitBtn1");
  set_->setObjectName("JvBitBtn2");
  synchronized_->setObjectName("Label1");
  pcTime_->setObjectName("Label3");
  serverTime_->setObjectName("Label4");
  connect(show_, &QPushButton::clicked, this, &TAtomicForm::JvBitBtn1Click);
  connect(set_, &QPushButton::clicked, this, &TAtomicForm::JvBitBtn2Click);
  // Single shot, because each query arms it anew in Send(). A timeout goes through Answer() like a
  // reply does, so failures and replies share one cleanup.
  timeout_ = new QTimer(this);
  timeout_->setSingleShot(true);
  connect(timeout_, &QTimer::timeout, this, [this] { Answer(client_.TimedOut()); });
}

void TAtomicForm::EditableServers() {
  // Later calls stop here; otherwise each show or query would put the remembered server back over
  // what the user has since typed or chosen.
  if (servers_->isEditable()) return;
  servers_->setEditable(true);
  // The last server typed need not be one of the list's.
  if (!settings_.ntpHost.empty()) servers_->setCurrentText(QString::fromStdString(settings_.ntpHost));
}

void TAtomicForm::setVisible(bool visible) {
  // Done before the base class shows the window, so the box is already editable when it first
  // appears.
  if (visible) EditableServers();
  QWidget::setVisible(visible);
}

TAtomicForm::~TAtomicForm() {
  // lookup_ is -1 unless a lookup is pending, since its callback resets it first thing. Aborting
  // keeps a late result from reaching a form that is gone.
  if (lookup_ >= 0) QHostInfo::abortHostLookup(lookup_);
}

QString TAtomicForm::ResultText() const { return pcTime_->text() + "\n" + serverTime_->text(); }
QString TAtomicForm::StatusText() const { return status_->text(); }

void TAtomicForm::JvBitBtn1Click() { Start(false); }
void TAtomicForm::JvBitBtn2Click() { Start(true); }

void TAtomicForm::Start(bool setClock) {
  // The buttons are disabled during a query, but the click methods are public and can be called
  // directly, so the flag is tested as well.
  if (busy_) return;
  EditableServers();
  const QString server = servers_->currentText().trimmed();
  // Logged before the check for an empty name, so an attempt without a server leaves its line too.
  AppendSyncLog(File("TIMEMEMO.TXT"), ServerLogLine(server.toStdString()));
  if (server.isEmpty()) {
    End(false, false, "Please enter a time server.");
    return;
  }
  // From here on each path must reach End(), or the buttons stay disabled and further queries are
  // ignored.
  busy_ = true;
  // Remembered for Answer(), which runs later from the event loop and there chooses between
  // showing the offset and setting the clock.
  setRequested_ = setClock;
  show_->setEnabled(false);
  set_->setEnabled(false);
  pcTime_->clear();
  serverTime_->clear();
  status_->setText("Asking " + server + " ...");
  // The name is looked up in the background; the query itself never waits.
  lookup_ = QHostInfo::lookupHost(server, this, [this, server](const QHostInfo& info) {
    lookup_ = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
      End(false, false, "The time server \"" + server + "\" cannot be found.");
      return;
    }
    // Only the first address found is asked; the others are not tried if it stays silent.
    Send(info.addresses().front().toString().toStdString());
  });
}

void TAtomicForm::Send(const std::string& address) {
  client_.ServerHost = address;
  if (!client_.Start()) {
    End(false, false, QString::fromStdString(client_.LastError()));
    return;
  }
  // Made only after Start() has succeeded, as it watches the client's open socket. A new notifier
  // is needed for each query because Answer() drops the old one.
  notifier_ = std::make_unique<QSocketNotifier>(client_.SocketDescriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Answer(client_.ReadWaiting()); });
  timeout_->start(client_.TimeoutMs);
}

void TAtomicForm::Answer(TSNTPSend::Progress progress) {
  // A read that brought no usable answer yet leaves the notifier and the timer running, so the
  // time limit still counts from the sending.
  if (progress == TSNTPSend::Progress::kWaiting) return;
  // Stopped before anything is reported; a timer left running would bring the same query here a
  // second time.
  timeout_->stop();
  notifier_.reset();
  const DateTime pc = client_.GetUTTime();
  if (progress == TSNTPSend::Progress::kFailed) {
    AppendSyncLog(File("TIMEMEMO.TXT"), FailureLogLine(pc, client_.LastError()));
    End(false, false, QString::fromStdString(client_.LastError()));
    return;
  }
  // Seconds to add to the PC clock to reach the server's. A DateTime counts days, hence the
  // division by 86400 below: an offset of 43.2 s is 0.0005 day.
  const double offset = client_.OffsetSeconds;
  pcTime_->setText("PC Time: " + Local(pc));
  serverTime_->setText("NT Time: " + Local(pc + offset / 86400) + ", Difference: " + Seconds(offset) + "s");
  // A longer line than the room kept for it widens the window now, not
  // after the answer has been shown cut off.
  layout()->activate();
  if (!setRequested_) {
    AppendSyncLog(File("TIMEMEMO.TXT"), QueryLogLine(pc, client_.ServerTime, offset, client_.DelaySeconds));
    End(true, false, "The PC clock differs from the time server by " + Seconds(offset) + " seconds.");
    return;
  }
  // The limit holds in both directions and is itself still allowed: with 7200, an offset of -7200
  // goes on to the setter and 7200.001 is refused. It applies to setting only, as a plain query
  // has returned above.
  if (std::fabs(offset) > client_.MaxSyncDiff) {
    AppendSyncLog(File("TIMEMEMO.TXT"), SyncLogLine(pc, client_.ServerTime, offset, client_.DelaySeconds, false));
    End(true, false,
        "The time server's clock differs from the PC clock by more than " + QString::number(client_.MaxSyncDiff) +
            " seconds; the PC clock is left alone.");
    return;
  }
  // The system may ask the user first; the window stays busy, not frozen.
  status_->setText("Asking the system to set the PC clock ...");
  // Starts from a fresh reading of the clock, not from pc, because time has passed since the
  // answer came; setting pc plus the offset would leave the clock late by that much. The callback
  // keeps pc and offset so that the log shows the measured values.
  setClock_(SystemUtcDateTime() + offset / 86400, this,
            [this, pc, offset](bool set, const std::string& why) { ClockAnswered(pc, offset, set, why); });
}

void TAtomicForm::ClockAnswered(DateTime pc, double offset, bool set, const std::string& why) {
  QString text;
  if (set) {
    // Taken after the system has set the clock, so the stamp is already in corrected time.
    const std::string stamp = SyncStampText(orbisal::Now());
    std::string error;
    synchronized_->setText(QString::fromStdString("Synchronized: " + stamp));
    text = "PC Clock Synchronized: " + QString::fromStdString(stamp);
    // Failing to write the stamp file does not undo the setting: the error is added to the message
    // and the outcome still counts as set.
    if (!WriteSyncStamp(File("TIMESTAMP.TXT"), stamp, error)) text += "\n" + QString::fromStdString(error);
  } else {
    text = QString::fromStdString(why.empty() ? "The system refused to set the PC clock." : why);
  }
  // Logged for both outcomes, with the flag telling them apart. The server time and delay are read
  // from client_ here, which works because busy_ has held off another query.
  AppendSyncLog(File("TIMEMEMO.TXT"), SyncLogLine(pc, client_.ServerTime, offset, client_.DelaySeconds, set));
  End(true, set, text);
}

void TAtomicForm::End(bool accepted, bool clockSet, const QString& text) {
  // The form is released before Finished is emitted, so a slot connected to it may start the next
  // query at once.
  busy_ = false;
  show_->setEnabled(true);
  set_->setEnabled(true);
  status_->setText(text);
  emit Finished(accepted, clockSet, text);
}

void TAtomicForm::closeEvent(QCloseEvent* event) {
  // Writes the whole settings record back, so what was read at construction is kept and only the
  // host changes. The result lines are emptied so that the next opening does not show old times.
  settings_.ntpHost = servers_->currentText().toStdString();
  std::string error;
  WriteSyncSettings(File("TIMEMEMO.INI"), settings_, error);
  pcTime_->clear();
  serverTime_->clear();
  event->accept();
}

}  // namespace orbisal
