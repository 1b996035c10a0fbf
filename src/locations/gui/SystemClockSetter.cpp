#include "locations/gui/SystemClockSetter.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

#include <cmath>

namespace orbisal {
namespace {

const char* const kService = "org.freedesktop.timedate1";
const char* const kPath = "/org/freedesktop/timedate1";
constexpr double kUnixEpochDateTime = 25569.0;  // 1 January 1970

}  // namespace

bool SystemNtpServiceActive() {
  QDBusInterface timedate(kService, kPath, kService, QDBusConnection::systemBus());
  if (!timedate.isValid()) return false;
  return timedate.property("NTP").toBool();
}

bool SetSystemClockUtc(DateTime utc, std::string& why) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    why = "The system's time service cannot be reached; the PC clock is left alone.";
    return false;
  }
  QDBusInterface timedate(kService, kPath, kService, bus);
  if (!timedate.isValid()) {
    why = "The system's time service is not available; the PC clock is left alone.";
    return false;
  }
  if (timedate.property("NTP").toBool()) {
    why = "An NTP service already keeps the PC clock; the offset is shown only.";
    return false;
  }
  const qint64 usec = std::llround((utc - kUnixEpochDateTime) * 86400e6);
  // Not relative; interactive, so polkit may ask for the user's consent.
  const QDBusMessage answer = timedate.call("SetTime", QVariant::fromValue(usec), false, true);
  if (answer.type() == QDBusMessage::ErrorMessage) {
    why = "The system refused to set the PC clock: " + answer.errorMessage().toStdString();
    return false;
  }
  return true;
}

}  // namespace orbisal
