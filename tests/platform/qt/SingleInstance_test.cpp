#include "platform/qt/SingleInstance.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace {

using Claim = orbisal::SingleInstance::Claim;

// Claims from another thread while this one keeps the first copy's event
// loop turning, the way a second process would meet a running first one.
Claim ClaimFromAnotherThread(const QString& folder) {
  std::atomic<bool> done{false};
  Claim result = Claim::Primary;
  std::thread second([&] {
    orbisal::SingleInstance instance(folder);
    result = instance.ClaimInstance();
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  second.join();
  return result;
}

TEST(SingleInstance, SecondCopyAsksTheFirstToShowItself) {
  orbisal::testing::TempDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  orbisal::SingleInstance first(folder);
  ASSERT_EQ(first.ClaimInstance(), Claim::Primary);
  int shows = 0;
  QObject::connect(&first, &orbisal::SingleInstance::ShowRequested, [&] { ++shows; });

  EXPECT_EQ(ClaimFromAnotherThread(folder), Claim::OtherAnswered);
  QCoreApplication::processEvents();
  EXPECT_EQ(shows, 1);
}

TEST(SingleInstance, LockIsFreeAgainWhenTheFirstCopyEnds) {
  orbisal::testing::TempDir dir;
  const QString folder = QString::fromStdString(dir.path().string());
  {
    orbisal::SingleInstance first(folder);
    ASSERT_EQ(first.ClaimInstance(), Claim::Primary);
  }
  orbisal::SingleInstance next(folder);
  EXPECT_EQ(next.ClaimInstance(), Claim::Primary);
}

}  // namespace
