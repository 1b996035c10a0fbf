#include "core/gui/MainTimerHost.h"

#include "core/gui/FormTimerServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace orbisal {
namespace {

constexpr long long kLateMs = 5;
// Never longer than a minute and a little: a longer gap would look like a
// jump of the PC clock.
constexpr long long kMaxWaitMs = 61000;

// Calls `changed` when the window is shown or hidden (to the tray or back).
class ShownWatch final : public QObject {
 public:
  ShownWatch(QWidget& window, std::function<void()> changed) : QObject(&window), changed_(std::move(changed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) changed_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> changed_;
};

}  // namespace

MainTimerHost::MainTimerHost() = default;
MainTimerHost::~MainTimerHost() = default;

void MainTimerHost::Start(TForm1& window, ProgramCore& core, const std::filesystem::path& programFolder,
                          const std::array<AlarmClockSlot, 4>& alarms) {
  window_ = &window;
  services_ = std::make_unique<FormTimerServices>(window, core, programFolder);
  schedule_ = std::make_unique<MainTimerSchedule>(*services_, settings);
  schedule_->alarms = alarms;
  schedule_->Start();
  schedule_->Tick();
  timer1_ = new QTimer(&window);
  timer1_->setObjectName("Timer1");
  timer1_->setSingleShot(true);
  // Aimed at an instant of the clock: a coarse timer may come up to 5 % of
  // its wait late, a minute's 3 s.
  timer1_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer1_, &QTimer::timeout, &window, [this] { Timer1Fired(); });
  QObject::connect(&window, &TForm1::TimersStopping, timer1_, [this] {
    stopped_ = true;
    timer1_->stop();
  });
  // What is shown decides between every second and the next instant due.
  QObject::connect(&window, &TForm1::CurrentPageChanged, &window, [this] { Poke(); });
  window.installEventFilter(new ShownWatch(window, [this] { Poke(); }));
  Aim();
}

void MainTimerHost::Aim() {
  if (!schedule_ || !window_ || stopped_ || window_->ProgramStopping()) return;
  const DateTime now = services_->Now();
  aimedAt_ = schedule_->NextTickDue(now, SecondsShown());
  // A little after the instant, so that the tick reads its second.
  const long long wait =
      std::llround(aimedAt_ * kMillisecondsPerDay) - std::llround(now * kMillisecondsPerDay) + kLateMs;
  timer1_->start(static_cast<int>(std::clamp<long long>(wait, 0, kMaxWaitMs)));
}

void MainTimerHost::Timer1Fired() {
  if (!schedule_ || !window_ || window_->ProgramStopping()) return;
  // The clock went back a little behind the timer's own: the instant is
  // not here yet (a clock set back further is seen by the tick at the next
  // instant due from now).
  const DateTime now = services_->Now();
  if (now < aimedAt_ && aimedAt_ - now < 1.0 / kSecondsPerDay) {
    Aim();
    return;
  }
  Timer1Timer();
  Aim();
}

void MainTimerHost::Poke() {
  if (pokeQueued_ || !timer1_ || !timer1_->isActive()) return;
  pokeQueued_ = true;
  QTimer::singleShot(0, timer1_, [this] {
    pokeQueued_ = false;
    if (timer1_->isActive()) Aim();
  });
}

bool MainTimerHost::SecondsShown() const {
  if (!window_ || !window_->isVisible()) return false;
  // Real-time astronomy writes its seconds on the astronomy texts of the
  // pages and on the Planets tab.
  if (statusSettings.realTimeAstronomy) return true;
  for (const auto& shown : links.secondsShown)
    if (shown && shown()) return true;
  return false;
}

void MainTimerHost::Timer1Timer() {
  // The schedule itself refuses a tick inside a tick (an alarm box or a slow
  // download lets the event loop run meanwhile).
  if (schedule_ && window_ && !window_->ProgramStopping()) schedule_->Tick();
}

void MainTimerHost::ShowMinuteStatus() const {
  for (const auto& follower : links.minuteStatusShown) follower(status);
}

}  // namespace orbisal
