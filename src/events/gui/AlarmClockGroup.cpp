/*
 * Lets the user edit four alarms through one set of controls, with selected_ saying which alarm
 * they show. A user's change goes from a control's signal into the record that Live() gives, and
 * Store() then copies the alarms to the settings. In the other direction SelectAlarm() fills the
 * controls from the live record, and AlarmChanged() brings in what the timer altered.
 * InstallAlarmClockGroup() supplies the access to timer and settings and leaves the widget itself
 * to be made by the Options section's callback.
 */
#include "events/gui/AlarmClockGroup.h"
#include "platform/qt/CivilClock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QUrl>

#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/timer/MainTimer.h"
#include "events/gui/Cp1252Text.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

// Gives an invalid QDate for a record without a real date, such as 0/0/0; SelectAlarm relies on
// that to show today instead.
QDate DateOf(const AlarmClockSlot& a) { return QDate(a.year, a.month, a.day); }

}  // namespace

// Builds and connects the controls but fills in no alarm: SelectAlarm must follow before the group
// shows anything meaningful. places.live has to be callable, since nearly every handler goes
// through it.
AlarmClockGroup::AlarmClockGroup(AlarmClockPlaces places, std::filesystem::path programFolder, QWidget* parent)
    : QGroupBox("Alarm Clock", parent), places_(std::move(places)), folder_(std::move(programFolder)) {
  setObjectName("GroupBox4");
  const PathResolver resolver(folder_);
  // The lambda borrows the local resolver, so it may be used only while the list is being built.
  sounds_ = AlarmSoundList([&resolver](const std::string& file) { return resolver.Exists(file); });

  auto* grid = new QGridLayout(this);
  auto* selectors = new QHBoxLayout;
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  for (int k = 0; k < 4; ++k) {
    auto* b = new QPushButton(QString::number(k + 1));
    b->setObjectName(QString("RxAlarm%1Button").arg(k + 1));
    b->setCheckable(true);
    b->setToolTip(QString("Alarm Clock %1").arg(k + 1));
    group->addButton(b);
    selectors->addWidget(b);
    RxAlarmButtons[static_cast<std::size_t>(k)] = b;
    // Buttons are indexed 0 to 3 while alarms are numbered 1 to 4, hence k + 1 here and k - 1 in
    // SelectAlarm.
    connect(b, &QPushButton::clicked, this, [this, k] { SelectAlarm(k + 1); });
  }
  RxToolButton54 = new QPushButton("Alarm On");
  RxToolButton54->setObjectName("RxToolButton54");
  RxToolButton54->setCheckable(true);
  selectors->addWidget(RxToolButton54);
  selectors->addStretch();
  grid->addLayout(selectors, 0, 0, 1, 4);

  Label345 = new QLabel("Date");
  Label345->setObjectName("Label345");
  Label345->setToolTip("Click to set today's date");
  // A QLabel has no clicked signal, so its mouse presses are caught in eventFilter.
  Label345->installEventFilter(this);
  DateCheck = new QCheckBox;
  DateCheck->setObjectName("DateCheck");
  DateTimePicker4 = new QDateEdit;
  DateTimePicker4->setObjectName("DateTimePicker4");
  DateTimePicker4->setToolTip("Alarm Date");
  DateTimePicker4->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  DateTimePicker4->setDisplayFormat("dd MMMM yyyy");
  DateTimePicker4->setCalendarPopup(true);
  Label344 = new QLabel("Time");
  Label344->setObjectName("Label344");
  Label344->setToolTip("Click to set the current time");
  Label344->installEventFilter(this);
  TimeCheck = new QCheckBox;
  TimeCheck->setObjectName("TimeCheck");
  DateTimePicker17 = new QTimeEdit;
  DateTimePicker17->setObjectName("DateTimePicker17");
  DateTimePicker17->setDisplayFormat("HH:mm:ss");
  grid->addWidget(DateCheck, 1, 0);
  grid->addWidget(Label345, 1, 1);
  grid->addWidget(DateTimePicker4, 1, 2, 1, 2);
  grid->addWidget(TimeCheck, 2, 0);
  grid->addWidget(Label344, 2, 1);
  grid->addWidget(DateTimePicker17, 2, 2, 1, 2);

  ComboBox9 = new QComboBox;
  ComboBox9->setObjectName("ComboBox9");
  ComboBox9->setMaxVisibleItems(11);
  // The action travels as the item's data; SoundChosen and Preview read it back from there,
  // because the position in the list depends on which entries it holds.
  for (const AlarmSoundEntry& e : sounds_) ComboBox9->addItem(e.text, static_cast<int>(e.action));
  RxToolButton59 = new QPushButton("Sound File...");
  RxToolButton59->setObjectName("RxToolButton59");
  JvBitBtn22 = new QPushButton("Note...");
  JvBitBtn22->setObjectName("JvBitBtn22");
  JvBitBtn23 = new QPushButton("Preview");
  JvBitBtn23->setObjectName("JvBitBtn23");
  auto* soundRow = new QHBoxLayout;
  soundRow->addWidget(ComboBox9, 1);
  soundRow->addWidget(RxToolButton59);
  soundRow->addWidget(JvBitBtn23);
  soundRow->addWidget(JvBitBtn22);
  grid->addLayout(soundRow, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);

  // clicked comes only from the user, not from setChecked, so SelectAlarm can set this button and
  // the two check boxes without these handlers writing anything back.
  connect(RxToolButton54, &QPushButton::clicked, this, [this](bool down) {
    Live()->on = down;
    if (places_.single) places_.single->on = down;
    Store();
    EnableControls();
  });
  connect(DateCheck, &QCheckBox::clicked, this, [this](bool on) {
    Live()->dateEnabled = on;
    Store();
    EnableControls();
  });
  connect(TimeCheck, &QCheckBox::clicked, this, [this](bool on) {
    Live()->timeEnabled = on;
    Store();
    EnableControls();
  });
  // dateChanged, unlike clicked, also fires when the program sets the date. SelectAlarm therefore
  // blocks it, while the click on the "Date" label depends on it to get today's date stored. The
  // time field works the same way.
  connect(DateTimePicker4, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    AlarmClockSlot* a = Live();
    a->year = d.year();
    a->month = d.month();
    a->day = d.day();
    Store();
  });
  connect(DateTimePicker17, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
    AlarmClockSlot* a = Live();
    a->hour = t.hour();
    a->minute = t.minute();
    a->second = t.second();
    Store();
  });
  // activated reports only the user's choice; setCurrentIndex in SelectAlarm does not raise it.
  connect(ComboBox9, &QComboBox::activated, this, &AlarmClockGroup::SoundChosen);
  connect(RxToolButton59, &QPushButton::clicked, this, &AlarmClockGroup::ChooseSoundFile);
  connect(JvBitBtn22, &QPushButton::clicked, this, &AlarmClockGroup::EditNote);
  connect(JvBitBtn23, &QPushButton::clicked, this, &AlarmClockGroup::Preview);

  chooseSoundFile = [this]() -> std::string {
    // The dialog opens in the Sounds folder when it can be resolved, otherwise in the program
    // folder.
    const auto sounds = PathResolver(folder_).Resolve("Sounds");
    const QString file = QFileDialog::getOpenFileName(
        this, "Alarm Sound", QString::fromStdString(sounds ? sounds->string() : folder_.string()),
        "Wave Files (*.wav *.WAV);;Midi Files (*.mid *.MID)", nullptr, QFileDialog::ReadOnly);
    return file.toStdString();
  };
  editNote = [this](std::string& note) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, "Alarm Note", "Please enter your alarm note.",
                                               QLineEdit::Normal, Show(note), &ok);
    // The namespace is needed: inside the class, plain Store would find the member function that
    // takes no text.
    if (ok) note = orbisal::Store(text);
    return ok;
  };
  playPreview = [this](const std::string& file) {
    // An absolute path, as the file dialog returns it, is used as it is; a relative one is looked
    // up under the program folder. A file that cannot be resolved is passed over silently.
    const auto path = std::filesystem::path(file).is_absolute() ? std::optional(std::filesystem::path(file))
                                                                : PathResolver(folder_).Resolve(file);
    if (!path) return;
    preview_.Play(*path, false);  // the looping "Alarm" sound plays once here
  };
}

AlarmClockGroup::~AlarmClockGroup() = default;

// The record is asked for anew at each use, so it follows selected_, and the supplied function
// learns of every access.
AlarmClockSlot* AlarmClockGroup::Live() const { return places_.live(selected_); }

void AlarmClockGroup::Store() {
  // All four: the timer may have filled a note or moved a time meanwhile.
  for (int k = 1; k <= 4; ++k) {
    // A null stored place is skipped, but live is dereferenced unchecked and must give a record
    // for each k from 1 to 4.
    if (AlarmClockSlot* to = places_.stored(k)) *to = *places_.live(k);
  }
}

// A number outside 1 to 4 leaves the selection and the controls as they are.
void AlarmClockGroup::SelectAlarm(int k) {
  if (k < 1 || k > 4) return;
  selected_ = k;
  RxAlarmButtons[static_cast<std::size_t>(k - 1)]->setChecked(true);
  const AlarmClockSlot& a = *Live();
  {
    // The program's own update: no handler writes back what it shows.
    const QSignalBlocker b1(DateTimePicker4), b2(DateTimePicker17), b3(ComboBox9);
    const QDate date = DateOf(a);
    // An alarm that never had a date shows today without taking it.
    DateTimePicker4->setDate(date.isValid() ? date : CivilToday());
    // A time that cannot exist, such as hour 24, is shown as 00:00:00; with the signals blocked
    // the record keeps its own values.
    DateTimePicker17->setTime(QTime(a.hour, a.minute, a.second).isValid() ? QTime(a.hour, a.minute, a.second)
                                                                          : QTime(0, 0, 0));
    ComboBox9->setCurrentIndex(AlarmListIndex(sounds_, a.action));
  }
  DateCheck->setChecked(a.dateEnabled);
  TimeCheck->setChecked(a.timeEnabled);
  RxToolButton54->setChecked(a.on);
  EnableControls();
}

// The settings are brought up to date even when another alarm is on show; only the refilling of
// the controls depends on the selection.
void AlarmClockGroup::AlarmChanged(int k) {
  Store();
  if (k == selected_) SelectAlarm(k);
}

// Date and time each need both the alarm and their own check box on. With the alarm on, the date
// unticked and the time ticked, only the time field can be edited; with the alarm off, neither
// can.
void AlarmClockGroup::EnableControls() {
  const AlarmClockSlot& a = *Live();
  DateTimePicker4->setEnabled(a.on && a.dateEnabled);
  DateTimePicker17->setEnabled(a.on && a.timeEnabled);
  RxToolButton59->setEnabled(a.action == static_cast<int>(AlarmAction::UserSound));
}

// Only the action changes here. The record's soundPath stays, so returning to the user's own sound
// finds the file chosen before.
void AlarmClockGroup::SoundChosen(int index) {
  if (index < 0) return;
  const int action = ComboBox9->itemData(index).toInt();
  Live()->action = action;
  if (places_.single) places_.single->action = action;
  Store();
  EnableControls();
}

void AlarmClockGroup::ChooseSoundFile() {
  const std::string file = chooseSoundFile ? chooseSoundFile() : std::string();
  if (file.empty()) return;  // cancelled: nothing changes
  AlarmClockSlot* a = Live();
  a->action = static_cast<int>(AlarmAction::UserSound);
  a->soundPath = file;
  Store();
}

void AlarmClockGroup::EditNote() {
  // The dialog works on a copy, so a cancelled edit leaves the alarm's note untouched.
  std::string note = Live()->note;
  if (editNote && editNote(note)) {
    Live()->note = note;
    Store();
  }
}

void AlarmClockGroup::Preview() {
  const int index = ComboBox9->currentIndex();
  if (index < 0 || !playPreview) return;
  const int action = ComboBox9->itemData(index).toInt();
  if (action == static_cast<int>(AlarmAction::UserSound)) {
    if (!Live()->soundPath.empty()) playPreview(Live()->soundPath);
    return;
  }
  // An action without a sound file gives null here and plays nothing.
  if (const char* file = AlarmSoundOf(action).file) playPreview(file);
}

bool AlarmClockGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // Any button on the labels takes now, enabled controls or not.
    if (watched == Label345) {
      // The date reaches the alarm through the field's dateChanged handler, not from here;
      // returning true ends the handling of the click.
      DateTimePicker4->setDate(CivilToday());
      return true;
    }
    if (watched == Label344) {
      DateTimePicker17->setTime(CivilTimeOfDay());
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

// Without a timer schedule no section is added at all. The callbacks keep references to the timer
// and the settings, and a pointer to the schedule, so all three must outlive them.
void InstallAlarmClockGroup(ProgramCore& core, OptionsSections& options, const std::filesystem::path& programFolder) {
  MainTimerSchedule* schedule = core.timer.Schedule();
  if (!schedule) return;
  AlarmClockPlaces places;
  // The controls write the alarm through the pointer: the main timer aims
  // again once they are done.
  places.live = [schedule, &timer = core.timer](int k) {
    timer.Poke();
    return &schedule->alarms[static_cast<std::size_t>(k - 1)];
  };
  Settings& settings = core.settings;
  // The settings keep the single alarm in slot 0 and the four alarms in 1 to 4, while the schedule
  // counts from 0: alarm 1 is alarms[0] there and AlarmClocks[1] here.
  places.stored = [&settings](int k) { return &settings.AlarmClocks[static_cast<std::size_t>(k)]; };
  places.single = &settings.AlarmClocks[0];
  // The group is made with the Options page; until then an alarm the timer
  // changed is stored all the same.
  auto group = std::make_shared<QPointer<AlarmClockGroup>>();
  // Both callbacks share one QPointer. It turns null when the widget is destroyed, and changes
  // then go straight to the settings again.
  core.timer.links.alarmChanged = [group, places](int k) {
    if (*group) {
      (*group)->AlarmChanged(k);
      return;
    }
    for (int n = 1; n <= 4; ++n) {
      if (AlarmClockSlot* to = places.stored(n)) *to = *places.live(n);
    }
  };
  options.AddSection([group, places, programFolder] {
    *group = new AlarmClockGroup(places, programFolder);
    (*group)->SelectAlarm(1);
    return group->data();
  });
}

}  // namespace orbisal
