/*
 * Talks to the screen-saver service over the session bus. Every call first goes through Service(),
 * which checks anew that the service is registered, so one that comes or goes is noticed at the
 * next call. Inhibit keeps the cookie the service returns, and UnInhibit hands it back.
 */
#include "platform/qt/ScreenSaver.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>

namespace orbisal {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
// A desktop that does not answer within this time counts as not answering:
// the tick that asks must not stall.
constexpr int kTimeoutMs = 300;

std::optional<QDBusInterface*> Service() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return std::nullopt;
  const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(kService);
  if (!registered.isValid() || !registered.value()) return std::nullopt;
  // One proxy serves every caller and is kept for the life of the process; only the registration
  // check is repeated.
  static QDBusInterface* service = nullptr;
  if (!service) {
    service = new QDBusInterface(kService, kPath, kService, bus);
    service->setTimeout(kTimeoutMs);
  }
  return service;
}

}  // namespace

bool ScreenSaver::Available() { return Service().has_value(); }

std::optional<bool> ScreenSaver::IsActive() {
  const auto service = Service();
  if (!service) return std::nullopt;
  const QDBusReply<bool> reply = (*service)->call("GetActive");
  if (!reply.isValid()) return std::nullopt;
  return reply.value();
}

bool ScreenSaver::SetActive(bool active) {
  const auto service = Service();
  if (!service) return false;
  const QDBusReply<bool> reply = (*service)->call("SetActive", active);
  return reply.isValid();
}

bool ScreenSaver::Inhibit(const QString& reason) {
  // A second request would overwrite the first cookie, and the first inhibit could then no longer
  // be released.
  if (cookie_ != 0) return true;
  const auto service = Service();
  if (!service) return false;
  const QDBusReply<unsigned> reply = (*service)->call("Inhibit", QString("Orbisal"), reason);
  if (!reply.isValid()) return false;
  cookie_ = reply.value();
  return cookie_ != 0;
}

void ScreenSaver::UnInhibit() {
  if (cookie_ == 0) return;
  if (const auto service = Service()) (*service)->call("UnInhibit", cookie_);
  // Cleared even when the service is gone, so that a later Inhibit asks afresh.
  cookie_ = 0;
}

}  // namespace orbisal
