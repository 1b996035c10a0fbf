#include "tools/gui/LogindPower.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QThread>

#include <atomic>

#include "support/PrivateBus.h"

namespace orbisal::tools {
namespace {

// A stand-in for systemd-logind's manager: answers "yes" and records the
// requests.
class MockManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
 public:
  std::atomic<int> powerOffs{0};
  std::atomic<bool> interactive{false};
 public slots:
  QString CanPowerOff() { return "yes"; }
  QString CanHibernate() { return "na"; }
  void PowerOff(bool askInteractively) {
    interactive = askInteractively;
    ++powerOffs;
  }
};

TEST(LogindPower, OneRoundTripToAMockLogind) {
  testing::PrivateBus bus;
  ASSERT_FALSE(bus.Address().isEmpty()) << "dbus-daemon did not start";

  // The mock answers on its own thread, so the blocking calls of the main
  // thread find it listening.
  QThread thread;
  MockManager manager;
  manager.moveToThread(&thread);
  thread.start();
  bool registered = false;
  QMetaObject::invokeMethod(
      &manager,
      [&] {
        QDBusConnection service = QDBusConnection::connectToBus(bus.Address(), "mock-logind");
        registered = service.registerService("org.freedesktop.login1") &&
                     service.registerObject("/org/freedesktop/login1", &manager, QDBusConnection::ExportAllSlots);
      },
      Qt::BlockingQueuedConnection);
  ASSERT_TRUE(registered);

  QDBusConnection client = QDBusConnection::connectToBus(bus.Address(), "client");
  ASSERT_TRUE(client.isConnected());
  LogindPower power(client, client);
  EXPECT_TRUE(power.Can(PowerAction::kPowerOff));
  EXPECT_FALSE(power.Can(PowerAction::kHibernate));  // "na"
  EXPECT_FALSE(power.Can(PowerAction::kLogOff));     // no session manager on this bus
  EXPECT_TRUE(power.Request(PowerAction::kPowerOff));
  EXPECT_EQ(manager.powerOffs.load(), 1);
  EXPECT_TRUE(manager.interactive.load());

  QMetaObject::invokeMethod(
      &manager, [] { QDBusConnection::disconnectFromBus("mock-logind"); }, Qt::BlockingQueuedConnection);
  QDBusConnection::disconnectFromBus("client");
  thread.quit();
  thread.wait();
}

}  // namespace
}  // namespace orbisal::tools

#include "LogindPower_test.moc"
