#include "platform/qt/QuietWidgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "support/Flush.h"

namespace orbisal {
namespace {

// Counts the paints a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& w) { w.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

using testing::Flush;

struct TextControl {
  const char* kind;
  std::function<QWidget*(QWidget* parent)> make;
  std::function<bool(QWidget*, const QString&)> set;
  std::function<QString(QWidget*)> text;
};

const TextControl kControls[] = {
    {"label", [](QWidget* p) -> QWidget* { return new QLabel("12:00", p); },
     [](QWidget* w, const QString& t) { return SetTextIfChanged(static_cast<QLabel*>(w), t); },
     [](QWidget* w) { return static_cast<QLabel*>(w)->text(); }},
    {"line edit", [](QWidget* p) -> QWidget* { return new QLineEdit("12:00", p); },
     [](QWidget* w, const QString& t) { return SetTextIfChanged(static_cast<QLineEdit*>(w), t); },
     [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
    {"button", [](QWidget* p) -> QWidget* { return new QPushButton("12:00", p); },
     [](QWidget* w, const QString& t) { return SetTextIfChanged(static_cast<QAbstractButton*>(w), t); },
     [](QWidget* w) { return static_cast<QAbstractButton*>(w)->text(); }},
};

TEST(SetTextIfChanged, TheTextAlreadyShownPaintsNothingANewOnePaints) {
  for (const TextControl& c : kControls) {
    SCOPED_TRACE(c.kind);
    QWidget window;
    window.resize(200, 60);
    QWidget* control = c.make(&window);
    control->resize(180, 30);
    window.show();
    Flush();
    PaintCounter counter(*control);
    EXPECT_FALSE(c.set(control, "12:00"));
    Flush();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(c.set(control, "12:01"));
    Flush();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(c.text(control), "12:01");
  }
}

TEST(SetTextIfChanged, ALineEditGivenItsOwnTextKeepsItsCursorAndSignalsNothing) {
  QLineEdit edit("Sunrise: 07:12");
  edit.setCursorPosition(3);
  QSignalSpy edited(&edit, &QLineEdit::textChanged);
  QSignalSpy moved(&edit, &QLineEdit::cursorPositionChanged);
  EXPECT_FALSE(SetTextIfChanged(&edit, "Sunrise: 07:12"));
  EXPECT_EQ(edit.cursorPosition(), 3);
  EXPECT_EQ(edited.count(), 0);
  EXPECT_EQ(moved.count(), 0);
  EXPECT_FALSE(SetTextIfChanged(static_cast<QLineEdit*>(nullptr), "x"));
}

// A window with two pages, the timer's widget on the second; the timer's
// interval is always over by the next show (0 ms), so each show catches up.
TEST(RunWhileShown, TheTimerRunsOnlyWhileItsWidgetIsShownAndCatchesUpAtEachShow) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* pages = new QStackedWidget(&window);
  layout->addWidget(pages);
  pages->addWidget(new QWidget);
  auto* page = new QWidget;
  pages->addWidget(page);
  auto* clock = new QLabel("12:00", page);
  auto* timer = new QTimer(clock);
  timer->setInterval(0);
  int catchUps = 0;
  RunWhileShown(*clock, *timer, [&] {
    // The catch-up comes before the timer runs again.
    EXPECT_FALSE(timer->isActive());
    ++catchUps;
  });
  EXPECT_FALSE(timer->isActive());  // not shown yet

  window.show();
  Flush();
  EXPECT_FALSE(timer->isActive());  // another page is current
  EXPECT_EQ(catchUps, 0);

  pages->setCurrentIndex(1);
  Flush();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(catchUps, 1);

  window.hide();  // to the tray
  Flush();
  EXPECT_FALSE(timer->isActive());
  window.show();
  Flush();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(catchUps, 2);

  pages->setCurrentIndex(0);
  Flush();
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(catchUps, 2);
}

// Shown again before its interval is over, a page is still current: no
// catch-up, and the timer runs when the interval that began at the last run
// ends, the interval itself unchanged.
TEST(RunWhileShown, AShowWithinTheIntervalWaitsForTheRestOfIt) {
  QWidget window;
  auto* globe = new QLabel("globe", &window);
  QTimer timer;
  timer.setInterval(40000);
  int catchUps = 0;
  RunWhileShown(*globe, timer, [&] { ++catchUps; });
  window.show();
  Flush();
  window.hide();
  window.show();
  Flush();
  EXPECT_EQ(catchUps, 0);
  EXPECT_TRUE(timer.isActive());
  EXPECT_LE(timer.interval(), 40000);
  window.hide();
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(timer.interval(), 40000);
}

TEST(RunWhileShown, StartOnShowCatchesUpOnlyOnceTheIntervalIsOver) {
  struct Case {
    int interval;
    long long since;
    bool catchUp;
    int firstDelay;
  };
  const Case cases[] = {
      {1000, 0, false, 1000},       // shown again at once
      {1000, 400, false, 600},      // the rest of the second
      {1000, 1000, true, 1000},     // just over
      {40000, 39999, false, 1},     //
      {40000, 600000, true, 40000}, // hidden ten minutes
      {60000, -5, true, 60000},     // a clock that went back: catch up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.interval << " " << c.since);
    const ShownTimerStart start = StartOnShow(c.interval, c.since);
    EXPECT_EQ(start.catchUp, c.catchUp);
    EXPECT_EQ(start.firstDelayMs, c.firstDelay);
  }
}

TEST(RunWhileShown, AWidgetAlreadyShownStartsItsTimerAtOnce) {
  QLabel clock("12:00");
  clock.show();
  Flush();
  QTimer timer;
  RunWhileShown(clock, timer);
  EXPECT_TRUE(timer.isActive());
  clock.hide();
  EXPECT_FALSE(timer.isActive());
}

}  // namespace
}  // namespace orbisal
