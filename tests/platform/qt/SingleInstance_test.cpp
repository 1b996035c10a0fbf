/*
 * Checks how copies of the program that share a folder settle which of them runs. The first to
 * claim a folder becomes Primary, and a later claim reaches it through a local socket and makes it
 * emit ShowRequested. A lock decides who is first, while the socket merely carries the request, so
 * a socket name that is taken gives a ListenError but still a Primary claim. The first copy
 * answers from its event loop, which has to turn while another one claims.
 */
#include "platform/qt/SingleInstance.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Claim = orbisal::SingleInstance::Claim;

// Claims from another thread while this one keeps the first copy's event
// loop turning, the way a second process would meet a running first one.
Claim ClaimFromAnotherThread(const QString& folder) {
  std::atomic<bool> done{false};
  // Starts as a value other than the OtherAnswered the callers expect, so a claim that never
  // reported could not pass.
  Claim result = Claim::Primary;
  std::thread second([&] {
    orbisal::SingleInstance instance(folder);
    result = instance.ClaimInstance();
    // Set after result, so the loop below ends only once the claim has been decided.
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // Waits until the second instance is destroyed too; after the join, result can be read without a
  // race.
  second.join();
  return result;
}

// Only puts the path together; a folder named by below is not created here.
QString Folder(const orbisal::testing::TempDir& dir, const std::string& below = {}) {
  return QString::fromStdString((below.empty() ? dir.path() : dir.path() / below).string());
}

// A folder far deeper than a socket path may be (107 bytes), wherever the
// checkout lies.
std::string DeepFolder() {
  std::string below;
  // Six levels of 40 letters and a slash make 246 characters, well over the 107 bytes even before
  // the test folder's own path is added.
  for (int level = 0; level < 6; ++level) below += std::string(40, static_cast<char>('a' + level)) + "/";
  return below;
}

TEST(SingleInstance, SecondCopyAsksTheFirstToShowItself) {
  orbisal::testing::TempDir dir;
  for (const std::string& below : {std::string(), DeepFolder()}) {
    SCOPED_TRACE(below.empty() ? "the test folder" : "a folder deeper than a socket path");
    const QString folder = Folder(dir, below);
    orbisal::SingleInstance first(folder);
    ASSERT_EQ(first.ClaimInstance(), Claim::Primary);
    EXPECT_EQ(first.ListenError(), QString());
    int shows = 0;
    QObject::connect(&first, &orbisal::SingleInstance::ShowRequested, [&] { ++shows; });

    EXPECT_EQ(ClaimFromAnotherThread(folder), Claim::OtherAnswered);
    // Delivers a request that may still be queued, so that the count below is final.
    QCoreApplication::processEvents();
    EXPECT_EQ(shows, 1);
  }
}

TEST(SingleInstance, CopiesOfOtherFoldersRunSideBySide) {
  orbisal::testing::TempDir one;
  orbisal::testing::TempDir two;
  orbisal::SingleInstance first(Folder(one));
  orbisal::SingleInstance second(Folder(two));
  EXPECT_EQ(first.ClaimInstance(), Claim::Primary);
  EXPECT_EQ(second.ClaimInstance(), Claim::Primary);
  EXPECT_EQ(second.ListenError(), QString());
  // Were the names alike, the second copy could not listen beside the first.
  EXPECT_NE(first.SocketName(), second.SocketName());
}

TEST(SingleInstance, OneFolderByAnotherSpellingIsTheSameCopy) {
  orbisal::testing::TempDir dir;
  const QString folder = Folder(dir, "run");
  orbisal::SingleInstance first(folder);
  ASSERT_EQ(first.ClaimInstance(), Claim::Primary);
  // For a folder /t/run this asks for /t/run/../run/, which has to be reduced to one spelling
  // before the name is formed.
  EXPECT_EQ(orbisal::SingleInstance::SocketName(folder + "/../run/"), first.SocketName());
}

TEST(SingleInstance, ANameAlreadyTakenIsReportedAndTheCopyStillStarts) {
  orbisal::testing::TempDir dir;
  const QString folder = Folder(dir);
  QLocalServer squatter;
#ifdef Q_OS_LINUX
  // Abstract socket names are kept apart from socket files, so the squatter has to listen among
  // them to be in the way there.
  squatter.setSocketOptions(QLocalServer::AbstractNamespaceOption);
#endif
  // The squatter holds the name but not the lock, which is why the claim below still gives
  // Primary.
  ASSERT_TRUE(squatter.listen(orbisal::SingleInstance::SocketName(folder)));

  orbisal::SingleInstance first(folder);
  EXPECT_EQ(first.ClaimInstance(), Claim::Primary);
  EXPECT_TRUE(first.ListenError().contains(first.SocketName())) << first.ListenError().toStdString();
}

TEST(SingleInstance, LockIsFreeAgainWhenTheFirstCopyEnds) {
  orbisal::testing::TempDir dir;
  const QString folder = Folder(dir);
  {
    // The inner scope destroys the first copy, and its lock must go with it before the next claim.
    orbisal::SingleInstance first(folder);
    ASSERT_EQ(first.ClaimInstance(), Claim::Primary);
  }
  orbisal::SingleInstance next(folder);
  EXPECT_EQ(next.ClaimInstance(), Claim::Primary);
  EXPECT_EQ(next.ListenError(), QString());
}

TEST(SingleInstance, ALockFileLeftBehindDoesNotStopTheNextCopy) {
  // A copy that was killed, or one of an older build that wrote its process
  // id into the file, leaves the file; only a lock held on it counts.
  orbisal::testing::TempDir dir;
  const QString folder = Folder(dir);
  {
    // The stream closes at the end of this scope, so the text is in the file before the claim.
    std::ofstream left(dir.path() / "orbisal.lock");
    left << "4242\norbisal\nhost\n";
  }
  orbisal::SingleInstance next(folder);
  EXPECT_EQ(next.ClaimInstance(), Claim::Primary);
  EXPECT_EQ(next.ListenError(), QString());
  // The lock taken on the leftover file must also keep out a further copy.
  EXPECT_EQ(ClaimFromAnotherThread(folder), Claim::OtherAnswered);
}

}  // namespace
