#include "locations/gui/SystemClockSetter.h"

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QPointer>

#include <cmath>
#include <memory>

namespace orbisal {
namespace {

const char* const kService = "org.freedesktop.timedate1";
const char* const kPath = "/org/freedesktop/timedate1";
constexpr double kUnixEpochDateTime = 25569.0;  // 1 January 1970

// Runs `then` with the reply of `message` once it is in, in `context`'s
// thread; never when `context` is gone first (the watcher goes with it).
void Send(QDBusConnection& bus, const QDBusMessage& message, int timeoutMs, QObject* context,
          std::function<void(const QDBusMessage&)> then) {
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, timeoutMs), context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                   [then = std::move(then)](QDBusPendingCallWatcher* done) {
                     done->deleteLater();
                     then(done->reply());
                   });
}

// An answer that is known at once still comes from the event loop, as every
// other answer does, so the caller never sees it before the call returns.
void AnswerLater(QObject* context, ClockSetAnswer answer, bool set, std::string why) {
  QMetaObject::invokeMethod(
      context, [answer = std::move(answer), set, why = std::move(why)] { answer(set, why); }, Qt::QueuedConnection);
}

std::string Refusal(const QDBusMessage& reply) {
  if (reply.errorName() == "org.freedesktop.DBus.Error.NoReply" ||
      reply.errorName() == "org.freedesktop.DBus.Error.Timeout")
    return "The system's time service did not answer; the PC clock may be left as it was.";
  return "The system refused to set the PC clock: " + reply.errorMessage().toStdString();
}

}  // namespace

bool SystemNtpServiceActive() {
  QDBusInterface timedate(kService, kPath, kService, QDBusConnection::systemBus());
  if (!timedate.isValid()) return false;
  return timedate.property("NTP").toBool();
}

void SetSystemClockUtc(DateTime utc, QObject* context, ClockSetAnswer answer, QDBusConnection bus) {
  if (!bus.isConnected()) {
    AnswerLater(context, std::move(answer), false,
                "The system's time service cannot be reached; the PC clock is left alone.");
    return;
  }
  // First whether an NTP service keeps the clock; a service that does not
  // answer that is not there.
  QDBusMessage ntp = QDBusMessage::createMethodCall(kService, kPath, "org.freedesktop.DBus.Properties", "Get");
  ntp << QString(kService) << QString("NTP");
  const qint64 usec = std::llround((utc - kUnixEpochDateTime) * 86400e6);
  QPointer<QObject> guard(context);
  Send(bus, ntp, -1, context, [bus, usec, guard, answer = std::move(answer)](const QDBusMessage& reply) mutable {
    if (reply.type() == QDBusMessage::ErrorMessage) {
      answer(false, "The system's time service is not available; the PC clock is left alone.");
      return;
    }
    const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
    if (value.toBool()) {
      answer(false, "An NTP service already keeps the PC clock; the offset is shown only.");
      return;
    }
    if (!guard) return;
    // Absolute, not relative; interactive, so polkit may ask for the user's
    // consent, and the message says the sender waits for that.
    QDBusMessage set = QDBusMessage::createMethodCall(kService, kPath, kService, "SetTime");
    set << QVariant::fromValue(usec) << false << true;
    set.setInteractiveAuthorizationAllowed(true);
    Send(bus, set, kClockSetTimeoutMs, guard, [answer = std::move(answer)](const QDBusMessage& done) {
      if (done.type() == QDBusMessage::ErrorMessage) answer(false, Refusal(done));
      else answer(true, {});
    });
  });
}

}  // namespace orbisal
