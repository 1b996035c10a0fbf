#include "feeds/net/NetworkChanges.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace orbisal::feeds {
namespace {

// A pipe stands in for the kernel's socket: a byte written to it is a
// change, and the test says where the network stands after it.
class FakeSource {
 public:
  FakeSource() {
    int ends[2];
    if (::pipe(ends) == 0) {
      read_ = ends[0];
      write_ = ends[1];
    }
  }
  ~FakeSource() { CloseWriter(); }

  int TakeReader() { return std::exchange(read_, -1); }
  std::function<NetworkReach()> Reach() {
    return [this] {
      ++looks;
      return reach;
    };
  }
  // One change (a burst of `messages`), handled before it returns.
  void Change(NetworkReach now, int messages = 1) {
    reach = now;
    const int before = looks;
    for (int i = 0; i < messages; ++i) ASSERT_EQ(::write(write_, "x", 1), 1);
    Settle(before);
  }
  void CloseWriter() {
    if (write_ >= 0) ::close(std::exchange(write_, -1));
  }
  // Runs the event loop until the object has looked at the routes again
  // (bounded, so that a broken build fails instead of hanging).
  void Settle(int before) const {
    const QDeadlineTimer bound(30000);
    while (looks == before && !bound.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }

  NetworkReach reach = NetworkReach::kOffline;
  int looks = 0;

 private:
  int read_ = -1, write_ = -1;
};

TEST(NetworkChanges, TellsOnlyWhenTheNetworkComesBack) {
  using R = NetworkReach;
  const struct Step {
    R now;
    int messages;
    int backs;  // counted from the start
  } steps[] = {
      {R::kOffline, 1, 0},  // still down
      {R::kOnline, 3, 1},   // back, however many messages say so
      {R::kOnline, 1, 1},   // an address renewed: nothing came back
      {R::kOffline, 1, 1},
      {R::kUnknown, 1, 1},
      {R::kOnline, 1, 2},
  };
  FakeSource source;
  NetworkChanges changes(source.TakeReader(), source.Reach());
  int backs = 0;
  QObject::connect(&changes, &NetworkChanges::Back, [&] { ++backs; });
  for (const Step& step : steps) {
    source.Change(step.now, step.messages);
    EXPECT_EQ(backs, step.backs) << "after a change to " << static_cast<int>(step.now);
  }
  EXPECT_EQ(source.looks, 1 + static_cast<int>(std::size(steps))) << "one look at the start, one a change";
}

TEST(NetworkChanges, ASourceThatClosesIsNoLongerWatched) {
  FakeSource source;
  NetworkChanges changes(source.TakeReader(), source.Reach());
  const int before = source.looks;
  source.CloseWriter();
  source.Settle(before);
  EXPECT_EQ(source.looks, before + 1);
  // An end of file is always readable: were it still watched, every turn of
  // the loop would look again.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(source.looks, before + 1);
}

}  // namespace
}  // namespace orbisal::feeds
