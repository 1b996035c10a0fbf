#pragma once

// The "Alarm Clock" group of the Options tab: four selector buttons share one
// set of controls, which always edit the alarm whose button is down. Every
// change goes at once to the alarms the main timer checks and to the
// settings that the next save writes, so the two never disagree.
//
// The sound list carries each entry's fixed action identifier; the stored
// "Sound: " value is that identifier, never a list position, so a missing
// optional sound file shifts no alarm onto another action.

#include <QGroupBox>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "core/timer/AlarmClocks.h"
#include "platform/qt/SoundPlayer.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

namespace orbisal {

class OptionsSections;
struct ProgramCore;

// Where the group reads and writes alarm k (1 to 4); `single` is the
// one-alarm section of the older settings file, whose sound and on/off
// follow every choice made here.
struct AlarmClockPlaces {
  std::function<AlarmClockSlot*(int k)> live;    // the alarms the main timer checks
  std::function<AlarmClockSlot*(int k)> stored;  // the settings' copy
  AlarmClockSlot* single = nullptr;
};

class AlarmClockGroup : public QGroupBox {
  Q_OBJECT
 public:
  AlarmClockGroup(AlarmClockPlaces places, std::filesystem::path programFolder, QWidget* parent = nullptr);
  ~AlarmClockGroup() override;

  // Shows alarm k (1 to 4) in the controls and presses its button.
  void SelectAlarm(int k);
  int Selected() const { return selected_; }
  // The main timer changed alarm k (snoozed, switched off, note filled):
  // the settings take it over and the controls show it when it is selected.
  void AlarmChanged(int k);

  // Dialogs, replaceable by tests: the sound file ("" when cancelled) and
  // the note (false when cancelled).
  std::function<std::string()> chooseSoundFile;
  std::function<bool(std::string& note)> editNote;
  // The preview's sound (a program-relative or full path) and whether it
  // loops; the default plays it through QSoundEffect.
  std::function<void(const std::string& file)> playPreview;

  QPushButton* RxToolButton54 = nullptr;  // on/off
  QPushButton* RxToolButton59 = nullptr;  // choose the user sound
  QComboBox* ComboBox9 = nullptr;         // sound list
  QPushButton* JvBitBtn22 = nullptr;      // note
  QPushButton* JvBitBtn23 = nullptr;      // preview
  std::array<QPushButton*, 4> RxAlarmButtons{};
  QLabel* Label345 = nullptr;  // "Date"
  QCheckBox* DateCheck = nullptr;
  QDateEdit* DateTimePicker4 = nullptr;
  QLabel* Label344 = nullptr;  // "Time"
  QCheckBox* TimeCheck = nullptr;
  QTimeEdit* DateTimePicker17 = nullptr;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  AlarmClockSlot* Live() const;
  // Copies the selected alarm's live record into the settings.
  void Store();
  void EnableControls();
  void SoundChosen(int index);
  void ChooseSoundFile();
  void EditNote();
  void Preview();

  AlarmClockPlaces places_;
  std::filesystem::path folder_;
  std::vector<AlarmSoundEntry> sounds_;
  int selected_ = 1;
  SoundPlayer preview_;
};

// Builds the group into the Options tab (after the tab is installed and the
// main timer runs) and keeps it in step with the timer's own changes.
void InstallAlarmClockGroup(ProgramCore& core, OptionsSections& options, const std::filesystem::path& programFolder);

}  // namespace orbisal
