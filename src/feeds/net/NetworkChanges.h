#pragma once

// Tells when the network comes back. The kernel announces every change of
// a link, an address or a route on a netlink socket; a socket notifier
// wakes the event loop only when such a message is there, so a machine
// whose network does not change costs nothing: no thread, no timer.

#include <QObject>

#include <functional>
#include <memory>

#include "feeds/net/NetworkRoutes.h"

class QSocketNotifier;

namespace orbisal::feeds {

class NetworkChanges : public QObject {
  Q_OBJECT
 public:
  // Watches `fd` (taken over, closed with this object): readable when
  // something changed. Everything waiting on it is read away, then `reach`
  // says where the network stands.
  NetworkChanges(int fd, std::function<NetworkReach()> reach, QObject* parent = nullptr);
  ~NetworkChanges() override;

  // The kernel's link, address and route messages, `reach` reading this
  // machine's routes; null where no netlink socket can be opened here.
  static std::unique_ptr<NetworkChanges> OpenSystem(QObject* parent = nullptr);

 signals:
  // The network is usable again after a change found it not (or unknown).
  void Back();

 private:
  void Changed();

  int fd_;
  std::function<NetworkReach()> reach_;
  NetworkReach last_;
  QSocketNotifier* notifier_;
};

}  // namespace orbisal::feeds
