/*
 * Runs the time window against a fake NTP server on this machine and checks what it reports, logs
 * and stamps. Query presses one of the two buttons and waits for Finished; Answer builds the
 * server's reply, a chosen number of seconds ahead. The function that would set the PC clock is
 * passed to the form, so the tests put their own in its place and the real clock is left alone.
 * Each form works in its own temporary directory, and its ServerPort must be set to the fake
 * server's port before a query.
 */
#include "locations/gui/AtomicForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFontDatabase>
#include <QLabel>
#include <QTimer>

#include "platform/qt/WindowFont.h"
#include <memory>

#include "support/FakeTimeServer.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using testing::Bytes;

// A good answer from a server `ahead` seconds ahead of this machine.
Bytes Answer(const NtpPacket& request, double ahead) {
  // The originate field echoes the request's transmit time, by which an NTP client matches an
  // answer to its own question. A DateTime counts days, so seconds are divided by 86400. Receive
  // and transmit times are equal, as if the server took no time to answer, which leaves the offset
  // close to `ahead`.
  NtpPacket r{};
  r[0] = 0x1C;
  r[1] = 2;
  WriteTimestamp(r, kNtpOriginateByte, ReadTimestamp(request, kNtpTransmitByte));
  const DateTime now = SystemUtcDateTime() + ahead / 86400;
  WriteTimestamp(r, kNtpReceiveByte, EncodeTs(now));
  WriteTimestamp(r, kNtpTransmitByte, EncodeTs(now));
  return Bytes(r.begin(), r.end());
}

// What Finished reported; the defaults remain if the signal never came.
struct Outcome {
  bool accepted = false, clockSet = false;
  QString text;
};

Outcome Query(TAtomicForm& form, bool set) {
  Outcome o;
  // The loop is also the connection's context object, so the connection ends when Query returns
  // and a later Finished cannot write to the local outcome.
  QEventLoop loop;
  QObject::connect(&form, &TAtomicForm::Finished, &loop, [&](bool a, bool c, const QString& t) {
    o = {a, c, t};
    loop.quit();
  });
  set ? form.JvBitBtn2Click() : form.JvBitBtn1Click();
  // A query that is already over must not enter the loop: a quit() before exec() has no effect,
  // and the wait would not end.
  if (form.Busy()) loop.exec();
  return o;
}

TEST(TAtomicForm, ShowTimeLogsAndLeavesTheStampAlone) {
  testing::TempDir dir;
  dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
  testing::FakeTimeServer server([](const NtpPacket& q) { return Answer(q, 3.0); });
  bool setCalled = false;
  TAtomicForm form(dir.path(), nullptr, [&](DateTime, QObject*, ClockSetAnswer) { setCalled = true; });
  form.Client().ServerPort = server.port();
  const Outcome o = Query(form, false);
  EXPECT_TRUE(o.accepted) << o.text.toStdString();
  EXPECT_FALSE(setCalled);
  // The tolerance of 0.05 s leaves room for the round trip to the local server.
  EXPECT_NEAR(form.Client().OffsetSeconds, 3.0, 0.05);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TIMESTAMP.TXT"));
  const std::string log = testing::ReadFile(dir.path() / "TIMEMEMO.TXT");
  EXPECT_EQ(log.rfind("NTP Server : 127.0.0.1\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("|     3.00 |"), std::string::npos) << log;
}

// The server last typed, though not in the list, is the one the box shows
// when the window opens and the one a query asks, opened or not (the
// automatic synchronisation never opens it).
TEST(TAtomicForm, TheLastServerTypedIsShownAndAsked) {
  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened" : "closed");
    testing::TempDir dir;
    // The .invalid domain is reserved and does not resolve, so an accepted answer shows that the
    // remembered host was asked and not the listed one.
    dir.Write("TIMESERVER.TXT", "listed.invalid\r\n");
    dir.Write("TIMEMEMO.INI", "[Default]\r\nNTPhost=127.0.0.1\r\n");
    testing::FakeTimeServer server([](const NtpPacket& q) { return Answer(q, 1.0); });
    TAtomicForm form(dir.path(), nullptr, [](DateTime, QObject*, ClockSetAnswer) {});
    form.Client().ServerPort = server.port();
    if (opened) {
      form.show();
      const auto* box = form.findChild<QComboBox*>("ComboBox1");
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isEditable());
      EXPECT_EQ(box->currentText(), "127.0.0.1");
    }
    const Outcome o = Query(form, false);
    EXPECT_TRUE(o.accepted) << o.text.toStdString();
    const std::string log = testing::ReadFile(dir.path() / "TIMEMEMO.TXT");
    EXPECT_EQ(log.rfind("NTP Server : 127.0.0.1\r\n", 0), 0u) << log;
  }
}

// The log's column heading stands in the window in its fixed pitch, and the
// PC time the window shows is on the program's clock (the home's zone),
// not the system's.
TEST(TAtomicForm, TheHeadingAndThePcTimeOnTheHomesClock) {
  testing::TempDir dir;
  dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
  testing::FakeTimeServer server([](const NtpPacket& q) { return Answer(q, 0.0); });
  TAtomicForm form(dir.path(), nullptr, [](DateTime, QObject*, ClockSetAnswer) {});
  auto* heading = form.findChild<QLabel*>("Label8");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->text().toStdString(), "Local PC Time UT        | NTP Server Time UT      | Offset   | Delay | Sync. ");
  EXPECT_EQ(heading->font(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Offsets are fractions of a day, so 13 hours east is 13/24. The zone is put in force after the
  // form is built, so the window has to read it at the time of the query.
  struct ThirteenEast : CivilZone {
    double OffsetAt(DateTime) const override { return 13.0 / 24; }
  };
  ScopedCivilZone home(std::make_shared<ThirteenEast>());
  form.Client().ServerPort = server.port();
  const Outcome o = Query(form, false);
  ASSERT_TRUE(o.accepted) << o.text.toStdString();
  const QString shown = form.findChild<QLabel*>("Label3")->text();  // "PC Time: dd-mm-yyyy hh:nn:ss.zzz"
  ASSERT_TRUE(shown.startsWith("PC Time: ")) << shown.toStdString();
  // "PC Time: " takes 9 characters and the date and time to whole seconds the next 19; the
  // milliseconds are left off. QDateTime serves just to split the text into numbers, so the
  // system's zone does not shift the comparison.
  const QDateTime read = QDateTime::fromString(shown.mid(9, 19), "dd-MM-yyyy HH:mm:ss");
  ASSERT_TRUE(read.isValid()) << shown.toStdString();
  const DateTime expected = CivilFromUtc(SystemUtcDateTime());
  const DateTime got = EncodeDateTime(read.date().year(), read.date().month(), read.date().day(), read.time().hour(),
                                      read.time().minute(), read.time().second());
  EXPECT_NEAR((got - expected) * 86400, 0, 60);
}

TEST(TAtomicForm, SetTimeWithinTheLimitStampsAndBeyondItRefuses) {
  struct Case {
    double ahead;
    bool set;
    const char* logEnd;
  };
  // The setter agrees in both rows, so the refusal at 9000 s, two and a half hours, comes from the
  // program's own limit. The answer still counts as accepted; just the clock and the stamp are
  // left alone.
  for (const Case c : {Case{2.0, true, "OK!\r\n"}, Case{9000.0, false, "Failed!\r\n"}}) {
    testing::TempDir dir;
    dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
    testing::FakeTimeServer server([&](const NtpPacket& q) { return Answer(q, c.ahead); });
    TAtomicForm form(dir.path(), nullptr, [](DateTime, QObject*, ClockSetAnswer answer) { answer(true, {}); });
    form.Client().ServerPort = server.port();
    const Outcome o = Query(form, true);
    EXPECT_TRUE(o.accepted) << c.ahead;
    EXPECT_EQ(o.clockSet, c.set) << c.ahead << " " << o.text.toStdString();
    EXPECT_EQ(std::filesystem::exists(dir.path() / "TIMESTAMP.TXT"), c.set) << c.ahead;
    const std::string log = testing::ReadFile(dir.path() / "TIMEMEMO.TXT");
    // The size test comes first so that the subtraction cannot wrap below zero on a short log; the
    // longer ending has 9 characters.
    EXPECT_TRUE(log.size() > 12 && log.substr(log.size() - std::string(c.logEnd).size()) == c.logEnd) << log;
  }
}

TEST(TAtomicForm, ARefusalIsReportedAsItIsNotAsSuccess) {
  testing::TempDir dir;
  dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
  testing::FakeTimeServer server([](const NtpPacket& q) { return Answer(q, 1.0); });
  // The setter's refusal text must reach Finished word for word, with no stamp written.
  TAtomicForm form(dir.path(), nullptr, [](DateTime, QObject*, ClockSetAnswer answer) {
    answer(false, "An NTP service already keeps the PC clock; the offset is shown only.");
  });
  form.Client().ServerPort = server.port();
  const Outcome o = Query(form, true);
  EXPECT_TRUE(o.accepted);
  EXPECT_FALSE(o.clockSet);
  EXPECT_EQ(o.text.toStdString(), "An NTP service already keeps the PC clock; the offset is shown only.");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "TIMESTAMP.TXT"));
}

// The answer's line is whole the moment it is shown: the usual texts fit
// the window as it opened, a longer one widens it before it is seen.
TEST(TAtomicForm, TheDifferenceIsShownWholeTheMomentItArrives) {
  // In the program's own window font, whose labels and buttons leave the
  // window narrower than the result line.
  const QFont before = QApplication::font();
  // The font holds for the whole application and has to be set before the forms are built. The
  // loop uses EXPECT and not ASSERT, so a failed check cannot return before the old font is put
  // back.
  QApplication::setFont(ProgramWindowFont());
  for (const double ahead : {2.5, -2.5, -12345.678}) {
    testing::TempDir dir;
    dir.Write("TIMESERVER.TXT", "127.0.0.1\r\n");
    testing::FakeTimeServer server([&](const NtpPacket& q) { return Answer(q, ahead); });
    TAtomicForm form(dir.path(), nullptr, [](DateTime, QObject*, ClockSetAnswer) {});
    form.Client().ServerPort = server.port();
    form.show();
    const int openedWidth = form.width();
    int lineWidth = 0, textWidth = 0;
    QString text;
    // Widths are taken inside the signal, while it is being delivered; measured after Query, a
    // later layout pass could hide a line that was first shown cut off.
    QObject::connect(&form, &TAtomicForm::Finished, &form, [&] {
      const QLabel* line = form.ServerTimeLine();
      text = line->text();
      lineWidth = line->width();
      textWidth = line->fontMetrics().horizontalAdvance(text);
    });
    Query(form, false);
    EXPECT_NE(text.indexOf("Difference: "), -1) << ahead;
    EXPECT_GE(lineWidth, textWidth) << text.toStdString();
    // Just the two short differences must leave the width alone; -12345.678 may widen the window.
    if (ahead > -100) {
      EXPECT_EQ(form.width(), openedWidth) << text.toStdString();
    }
  }
  QApplication::setFont(before);
}

}  // namespace
}  // namespace orbisal
