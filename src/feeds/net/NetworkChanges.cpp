#include "feeds/net/NetworkChanges.h"

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>

namespace orbisal::feeds {

NetworkChanges::NetworkChanges(int fd, std::function<NetworkReach()> reach, QObject* parent)
    : QObject(parent), fd_(fd), reach_(std::move(reach)), last_(reach_()) {
  // Read away without waiting, whatever kind of descriptor this is.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &NetworkChanges::Changed);
}

NetworkChanges::~NetworkChanges() {
  delete notifier_;
  ::close(fd_);
}

void NetworkChanges::Changed() {
  // The messages themselves are not looked at: a burst of them (a link
  // coming up brings its addresses and routes) makes one new look at the
  // routes. A queue that overflowed (ENOBUFS) lost messages, not the state.
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0 || (n < 0 && (errno == EINTR || errno == ENOBUFS))) continue;
    // Closed or broken: it would wake the loop for ever, and tell nothing.
    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) notifier_->setEnabled(false);
    break;
  }
  const NetworkReach now = reach_();
  const bool back = now == NetworkReach::kOnline && last_ != NetworkReach::kOnline;
  last_ = now;
  if (back) emit Back();
}

std::unique_ptr<NetworkChanges> NetworkChanges::OpenSystem(QObject* parent) {
  const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return nullptr;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_IFADDR | RTMGRP_IPV6_ROUTE;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<NetworkChanges>(fd, [] { return SystemNetworkRoutes(false).reach; }, parent);
}

}  // namespace orbisal::feeds
