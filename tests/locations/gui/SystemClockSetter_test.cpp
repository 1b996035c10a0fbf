#include "locations/gui/SystemClockSetter.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <optional>

#include "locations/gui/AtomicForm.h"
#include "support/FakeTimeServer.h"
#include "support/PrivateBus.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// A stand-in for systemd-timedated on the test's own bus, on the test's
// own thread: a blocking call from the code under test could never be
// answered, so each test also shows that nothing waits. SetTime holds its
// reply, as polkit's prompt does, until the test releases it.
class MockTimedate : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.timedate1")
  Q_PROPERTY(bool NTP READ NTP)

 public:
  bool ntp = false;
  // Empty: the request is granted; else the error it is refused with.
  QString refusal;
  int calls = 0;
  qint64 usec = 0;
  bool relative = true, interactive = false, interactiveMessage = false;
  std::function<void()> onCall;  // runs while the reply is held

  bool NTP() const { return ntp; }

  void Release() {
    const QDBusMessage reply = refusal.isEmpty()
                                   ? held_.createReply()
                                   : held_.createErrorReply("org.freedesktop.DBus.Error.AccessDenied", refusal);
    connection_.send(reply);
  }

 public slots:
  void SetTime(qlonglong usecUtc, bool isRelative, bool allowInteractive) {
    ++calls;
    usec = usecUtc;
    relative = isRelative;
    interactive = allowInteractive;
    interactiveMessage = message().isInteractiveAuthorizationAllowed();
    setDelayedReply(true);
    held_ = message();
    connection_ = connection();
    if (onCall) onCall();
  }

 private:
  QDBusMessage held_;
  QDBusConnection connection_{QString()};
};

class TimedateBus : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.Address().isEmpty()) << "dbus-daemon did not start";
    service_ = QDBusConnection::connectToBus(bus_.Address(), "mock-timedated");
    ASSERT_TRUE(service_.isConnected());
    client_ = QDBusConnection::connectToBus(bus_.Address(), "client");
    ASSERT_TRUE(client_.isConnected());
  }
  void TearDown() override {
    QDBusConnection::disconnectFromBus("client");
    QDBusConnection::disconnectFromBus("mock-timedated");
  }
  void Register() {
    ASSERT_TRUE(service_.registerService("org.freedesktop.timedate1"));
    ASSERT_TRUE(service_.registerObject("/org/freedesktop/timedate1", &mock_,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
  }

  struct Answer {
    bool set = false;
    std::string why;
  };
  // Sets the clock to `utc` and runs the event loop until the answer comes.
  Answer SetClock(DateTime utc) {
    std::optional<Answer> answer;
    QEventLoop loop;
    QObject context;
    SetSystemClockUtc(
        utc, &context,
        [&](bool set, const std::string& why) {
          answer = Answer{set, why};
          loop.quit();
        },
        client_);
    EXPECT_FALSE(answer) << "answered before the call returned";
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a guard, never reached when it works
    if (!answer) loop.exec();
    EXPECT_TRUE(answer) << "no answer";
    return answer.value_or(Answer{false, "no answer"});
  }

  testing::PrivateBus bus_;
  QDBusConnection service_{QString()};
  QDBusConnection client_{QString()};
  MockTimedate mock_;
};

constexpr DateTime kUtc = 45000.5;  // 15 March 2023 12:00 UTC
constexpr qint64 kUtcUsec = 1678881600LL * 1000000;

TEST_F(TimedateBus, TheRequestWaitsForThePromptWithoutBlocking) {
  Register();
  bool heldWhileLoopRan = false;
  mock_.onCall = [&] {
    // The reply is held; the event loop goes on, and a timer fires before
    // the "user" answers the prompt.
    QTimer::singleShot(50, [&] {
      heldWhileLoopRan = true;
      mock_.Release();
    });
  };
  const Answer a = SetClock(kUtc);
  EXPECT_TRUE(a.set) << a.why;
  EXPECT_TRUE(heldWhileLoopRan);
  EXPECT_EQ(mock_.calls, 1);
  EXPECT_EQ(mock_.usec, kUtcUsec);
  EXPECT_FALSE(mock_.relative);
  EXPECT_TRUE(mock_.interactive);
  EXPECT_TRUE(mock_.interactiveMessage);
}

TEST_F(TimedateBus, RefusalsAreReportedWithTheirReason) {
  struct Case {
    bool ntp;
    const char* refusal;
    const char* why;
  };
  for (const Case c : {Case{true, "", "An NTP service already keeps the PC clock; the offset is shown only."},
                       Case{false, "Permission denied",
                            "The system refused to set the PC clock: Permission denied"}}) {
    mock_.ntp = c.ntp;
    mock_.refusal = c.refusal;
    mock_.calls = 0;
    mock_.onCall = [&] { QTimer::singleShot(0, [&] { mock_.Release(); }); };
    if (!service_.objectRegisteredAt("/org/freedesktop/timedate1")) Register();
    const Answer a = SetClock(kUtc);
    EXPECT_FALSE(a.set) << c.why;
    EXPECT_EQ(a.why, c.why);
    EXPECT_EQ(mock_.calls, c.ntp ? 0 : 1) << "with NTP on, SetTime is never asked";
  }
}

TEST_F(TimedateBus, NoServiceOnTheBusSaysSo) {
  const Answer a = SetClock(kUtc);
  EXPECT_FALSE(a.set);
  EXPECT_EQ(a.why, "The system's time service is not available; the PC clock is left alone.");
}

TEST_F(TimedateBus, NoAnswerAfterTheAskerIsGone) {
  Register();
  QEventLoop loop;
  mock_.onCall = [&] { loop.quit(); };
  bool answered = false;
  {
    QObject context;
    SetSystemClockUtc(kUtc, &context, [&](bool, const std::string&) { answered = true; }, client_);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();  // until SetTime is held
    ASSERT_EQ(mock_.calls, 1);
  }
  mock_.Release();
  // A second request's answer comes after the first reply on the same
  // connection, so by then the first has been dealt with.
  mock_.onCall = [&] { QTimer::singleShot(0, [&] { mock_.Release(); }); };
  EXPECT_TRUE(SetClock(kUtc).set);
  EXPECT_FALSE(answered);
}

// A good answer from a server `ahead` seconds ahead of this machine.
testing::Bytes ServerAhead(const NtpPacket& request, double ahead) {
  NtpPacket r{};
  r[0] = 0x1C;
  r[1] = 2;
  WriteTimestamp(r, kNtpOriginateByte, ReadTimestamp(request, kNtpTransmitByte));
  const DateTime now = SystemUtcDateTime() + ahead / 86400;
  WriteTimestamp(r, kNtpReceiveByte, EncodeTs(now));
  WriteTimestamp(r, kNtpTransmitByte, EncodeTs(now));
  return testing::Bytes(r.begin(), r.end());
}

TEST_F(TimedateBus, SetTimeKeepsTheWindowBusyUntilTheSystemAnswers) {
  Register();
  testing::TempDir dir;
  dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
  testing::FakeTimeServer server([](const NtpPacket& q) { return ServerAhead(q, 2.0); });
  TAtomicForm form(dir.path(), nullptr, [this](DateTime utc, QObject* context, ClockSetAnswer answer) {
    SetSystemClockUtc(utc, context, std::move(answer), client_);
  });
  form.Client().ServerPort = server.port();
  QString statusWhileHeld;
  bool busyWhileHeld = false;
  mock_.onCall = [&] {
    busyWhileHeld = form.Busy();
    statusWhileHeld = form.StatusText();
    QTimer::singleShot(0, [&] { mock_.Release(); });
  };
  bool clockSet = false;
  QEventLoop loop;
  QObject::connect(&form, &TAtomicForm::Finished, &loop, [&](bool, bool set, const QString&) {
    clockSet = set;
    loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  form.JvBitBtn2Click();
  loop.exec();
  EXPECT_TRUE(busyWhileHeld);
  EXPECT_EQ(statusWhileHeld.toStdString(), "Asking the system to set the PC clock ...");
  EXPECT_TRUE(clockSet);
  EXPECT_FALSE(form.Busy());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "TIMESTAMP.TXT"));
  // The clock was asked for the server's time: about 2 s ahead of ours.
  const double asked = static_cast<double>(mock_.usec) / 1e6 - (SystemUtcDateTime() - 25569.0) * 86400;
  EXPECT_NEAR(asked, 2.0, 1.0);
}

}  // namespace
}  // namespace orbisal

#include "SystemClockSetter_test.moc"
