#include "core/gui/MainTimerHost.h"

#include "core/gui/FormTimerServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"

#include <QTimer>

namespace orbisal {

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
  timer1_->setInterval(1000);
  timer1_->setTimerType(Qt::CoarseTimer);
  QObject::connect(timer1_, &QTimer::timeout, &window, [this] { Timer1Timer(); });
  timer1_->start();
  QObject::connect(&window, &TForm1::TimersStopping, timer1_, &QTimer::stop);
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
