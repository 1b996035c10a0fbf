#include "events/gui/AlarmClockGroup.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeEdit>

#include "support/TempDir.h"

namespace orbisal {
namespace {

// Four live alarms (the timer's), their stored copy (the settings') and the
// older file's single alarm, in a program folder with some of the optional
// sounds missing.
struct Alarms {
  testing::TempDir dir;
  std::array<AlarmClockSlot, 4> live{};
  std::array<AlarmClockSlot, 5> stored{};
  std::unique_ptr<AlarmClockGroup> group;
  std::vector<std::string> played;

  explicit Alarms(std::initializer_list<const char*> sounds = {"Sounds/HONK.WAV"}) {
    for (const char* s : sounds) dir.Write(s, "RIFF");
    live[0] = {true, false, true, 2026, 12, 29, 7, 30, 0, "Wake up", "", 1};
    live[1] = {false, true, false, 2027, 1, 5, 0, 0, 0, "", "", static_cast<int>(AlarmAction::Honk)};
    live[2].action = static_cast<int>(AlarmAction::HibernatePc);
    AlarmClockPlaces places;
    places.live = [this](int k) { return &live[static_cast<std::size_t>(k - 1)]; };
    places.stored = [this](int k) { return &stored[static_cast<std::size_t>(k)]; };
    places.single = &stored[0];
    group = std::make_unique<AlarmClockGroup>(std::move(places), dir.path());
    group->playPreview = [this](const std::string& f) { played.push_back(f); };
    group->SelectAlarm(1);
  }
  QString Shown() const { return group->ComboBox9->currentText(); }
  void Choose(const char* text) {
    const int index = group->ComboBox9->findText(text);
    ASSERT_GE(index, 0) << text;
    group->ComboBox9->setCurrentIndex(index);
    emit group->ComboBox9->activated(index);
  }
};

TEST(AlarmClockGroup, EachSelectorShowsItsOwnAlarm) {
  Alarms a;
  EXPECT_TRUE(a.group->RxAlarmButtons[0]->isChecked());
  EXPECT_EQ(a.group->DateTimePicker17->time(), QTime(7, 30, 0));
  EXPECT_EQ(a.Shown(), "Drum Roll");
  EXPECT_TRUE(a.group->RxToolButton54->isChecked());
  EXPECT_TRUE(a.group->DateTimePicker17->isEnabled());
  EXPECT_FALSE(a.group->DateTimePicker4->isEnabled());  // date not checked

  a.group->RxAlarmButtons[1]->click();
  EXPECT_EQ(a.group->Selected(), 2);
  EXPECT_EQ(a.group->DateTimePicker4->date(), QDate(2027, 1, 5));
  EXPECT_EQ(a.Shown(), "Honk");
  EXPECT_FALSE(a.group->RxToolButton54->isChecked());
  // Switched off: both controls rest whatever the check boxes say.
  EXPECT_FALSE(a.group->DateTimePicker4->isEnabled());
  EXPECT_FALSE(a.group->DateTimePicker17->isEnabled());

  // Stored by identifier, shown by entry: with "Alarm", "Laser Beam" and
  // "Rooster" missing, alarm 3 still shows hibernation.
  a.group->SelectAlarm(3);
  EXPECT_EQ(a.Shown(), "Hibernate PC");
}

TEST(AlarmClockGroup, ChangesReachTheTimersAlarmAndTheSettings) {
  Alarms a;
  a.group->SelectAlarm(2);
  a.group->RxToolButton54->click();
  EXPECT_TRUE(a.live[1].on);
  EXPECT_TRUE(a.stored[2].on);
  EXPECT_TRUE(a.stored[0].on);  // the older file's alarm follows the button
  EXPECT_TRUE(a.group->DateTimePicker4->isEnabled());

  a.group->DateTimePicker4->setDate(QDate(2027, 2, 14));
  EXPECT_EQ((std::array{a.live[1].year, a.live[1].month, a.live[1].day}), (std::array{2027, 2, 14}));
  EXPECT_EQ(a.stored[2].day, 14);

  a.Choose("Log Off PC");
  EXPECT_EQ(a.live[1].action, static_cast<int>(AlarmAction::LogOffPc));
  EXPECT_EQ(a.stored[0].action, static_cast<int>(AlarmAction::LogOffPc));
  EXPECT_FALSE(a.group->RxToolButton59->isEnabled());
  a.Choose("User Sound");
  EXPECT_TRUE(a.group->RxToolButton59->isEnabled());

  // The first alarm was left as it was.
  EXPECT_EQ(a.live[0].action, 1);
  EXPECT_EQ(a.live[0].hour, 7);
}

TEST(AlarmClockGroup, LabelsTakeNowAndTheDialogsMayBeCancelled) {
  Alarms a;
  a.group->SelectAlarm(2);  // switched off: the press still takes today
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  const QDate before = QDate::currentDate();
  QCoreApplication::sendEvent(a.group->Label345, &press);
  const QDate taken(a.live[1].year, a.live[1].month, a.live[1].day);
  EXPECT_TRUE(taken == before || taken == QDate::currentDate());  // midnight may pass

  a.group->chooseSoundFile = [] { return std::string(); };
  a.group->RxToolButton59->setEnabled(true);
  a.group->RxToolButton59->click();
  EXPECT_EQ(a.live[1].action, static_cast<int>(AlarmAction::Honk));
  a.group->chooseSoundFile = [] { return std::string("/home/me/bell.wav"); };
  a.group->RxToolButton59->click();
  EXPECT_EQ(a.live[1].action, static_cast<int>(AlarmAction::UserSound));
  EXPECT_EQ(a.stored[2].soundPath, "/home/me/bell.wav");

  a.group->editNote = [](std::string& note) {
    note = "ignored";
    return false;
  };
  a.group->JvBitBtn22->click();
  EXPECT_EQ(a.live[1].note, "");
  a.group->editNote = [](std::string& note) {
    note = "Call the garage";
    return true;
  };
  a.group->JvBitBtn22->click();
  EXPECT_EQ(a.stored[2].note, "Call the garage");
}

TEST(AlarmClockGroup, PreviewPlaysTheChosenEntrysSound) {
  Alarms a({"Sounds/ALARM.WAV"});
  struct Case {
    const char* entry;
    std::vector<std::string> played;
  } const cases[] = {
      {"Notify", {"Sounds\\NOTIFY.WAV"}}, {"Alarm", {"Sounds\\ALARM.WAV"}}, {"None", {}},
      {"Shut Down PC", {}},                {"User Sound", {}},  // no file chosen: silent
  };
  for (const Case& c : cases) {
    a.played.clear();
    a.Choose(c.entry);
    a.group->JvBitBtn23->click();
    EXPECT_EQ(a.played, c.played) << c.entry;
  }
}

TEST(AlarmClockGroup, TheTimersChangeIsShownAndStored) {
  Alarms a;
  a.live[0].hour = 7;
  a.live[0].minute = 40;  // snoozed by the timer
  a.group->AlarmChanged(1);
  EXPECT_EQ(a.group->DateTimePicker17->time(), QTime(7, 40, 0));
  EXPECT_EQ(a.stored[1].minute, 40);
}

}  // namespace
}  // namespace orbisal
