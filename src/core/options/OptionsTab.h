#pragma once

// The Options tab's decisions: each control writes its setting at once and
// applies what must change at once (the window, the clocks, the calendar,
// the next tick's texts); nothing reaches a file until the save. The window
// and the main timer keep copies of some settings; OptionsEffects::
// SettingsChanged hands them the new values after every change, so an
// option takes effect without a restart.
//
// The switches are one table (OptionSwitches): the page builds its check
// boxes from it and the tests walk it.

#include "core/options/Appearance.h"
#include "core/settings/Settings.h"
#include "platform/DateTime.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orbisal {

// What an option changes outside the settings. The defaults do nothing.
class OptionsEffects {
 public:
  virtual ~OptionsEffects() = default;
  // Every handler ends here: the copies kept by the window and the timer.
  virtual void SettingsChanged(const Settings& /*settings*/) {}
  virtual void ForceRefresh() {}
  virtual void SetAlwaysOnTop(bool /*onTop*/) {}
  virtual void SetTitleBarHidden(bool /*hidden*/) {}
  // False where the desktop offers no setting for its icons.
  virtual bool DesktopIconsSupported() { return false; }
  virtual void SetDesktopIconsHidden(bool /*hidden*/) {}
  virtual void SetRssNotice(const std::string& /*text*/) {}
  virtual void SetCurrencyNotice(const std::string& /*text*/) {}
  virtual void SetEnlargedSundialButton(bool /*down*/) {}
  virtual void SetJulianMonth(int /*month*/, int /*year*/) {}
  // The week start changed: the mini calendar is rebuilt, the displays go back to today.
  virtual void WeekStartChanged() {}
  virtual void SetWindowCaption(const std::string& /*caption*/) {}
  virtual void SetMoonRealTimeSwitchEnabled(bool /*enabled*/) {}
  virtual void SetAstronomyDateText(const std::string& /*text*/) {}
  virtual void SetClockDigits(bool /*shown*/) {}
  virtual void SetClockTextColour(std::int32_t /*colour 0x00BBGGRR*/) {}
  virtual void MiniCalendarModeChanged(int /*mode*/) {}
  // SaveAllSettings; false when a file could not be written (it said so).
  virtual bool SaveAllSettings(bool /*silent*/) { return false; }
};

enum class OptionGroup { Calendar, General, ClockFaces };

class OptionsTab;

// One check box of the tab.
struct OptionSwitch {
  const char* control;  // the control's name
  const char* caption;
  OptionGroup group;
  std::function<bool(const Settings&)> get;
  std::function<void(Settings&, bool)> set;
  // What changes at once besides the setting (may be empty).
  std::function<void(OptionsTab&, bool)> apply;
  bool visible = true;  // "Hide Title Bar" is set from the setting only
};

// Every check box, in the order the page shows them.
const std::vector<OptionSwitch>& OptionSwitches();
const OptionSwitch* FindOptionSwitch(const std::string& control);

inline constexpr const char* kRssDisabledNotice =
    ">> RSS Reader disabled! Click here with your mouse to enable the feature again. <<";
inline constexpr const char* kCurrencyDisabledNotice =
    ">> Currency function disabled! Click here with your mouse to enable feature again. <<";
inline constexpr const char* kNotASoundFileText = kUnrecognisedFileText;

// Item lists of the tab's drop-down boxes.
const std::vector<std::string>& ChimeItems();         // the first five; the start-up adds up to three
const std::vector<std::string>& HoroscopeItems();
const std::vector<std::string>& MiniCalendarItems();
const std::vector<std::string>& DistanceItems();
const std::vector<std::string>& TwilightItems();

class OptionsTab {
 public:
  OptionsTab(Settings& settings, OptionsEffects& effects) : settings_(settings), effects_(effects) {}

  Settings& settings() { return settings_; }
  OptionsEffects& effects() { return effects_; }
  // The window's caption that the real-time switch puts back
  // ("Orbisal 2019 - London, United Kingdom").
  std::string windowCaption;

  // A check box of the table changed.
  void SwitchClicked(const OptionSwitch& option, bool checked);
  bool SwitchChecked(const OptionSwitch& option) const { return option.get(settings_); }

  // Drop-down boxes: the index they report (-1: no selection).
  void ChimeComboBoxChange(int index);
  bool SoundButtonEnabled() const { return settings_.ChimeChoice == 3; }
  // The user's own chime: the file chosen in the dialog. A file that is not
  // a .wav or .mid sound changes nothing and returns false (the page shows
  // kNotASoundFileText). Otherwise the chime becomes "User Sound", and the
  // box must show it (ChimeChoice).
  bool SoundButtonClick(const std::string& chosenFile);
  void PageSelectorChange(int index);
  void HoroscopeListChange(int index);
  void MiniCalendarBoxChange(int index);
  void DistanceBoxChange(int index);
  void TwilightBoxChange(int index);

  // "Calendar Stats": from today, or from the picker's date.
  void CurrentdateButton1Click();
  void CurrentDateButton2Click(DateTime pickerDate);
  void DateTimePicker2Change(DateTime pickerDate);
  bool StatisticsPickerEnabled() const { return !settings_.StatisticsFromToday; }

  // A right click on the run-at-start box switches between every start and
  // the next start only; the caption says which.
  void CheckBox4RightClick();
  std::string RunAtStartupCaption() const;

  // The Calendar tab's status menu: toggles and saves at once (silently).
  bool SunriseStatus1Click();
  bool MoonriseStatus1Click();

  // The seven weekday headings of the preview month, left to right: the
  // first two letters of the locale's short day names.
  std::array<std::string, 7> WeekdayHeadings() const;

  // The switches' own handlers, by their controls (each one row of the table).
  void Hour24CheckBoxClick(bool checked) { SwitchClicked(*FindOptionSwitch("Hour24CheckBox"), checked); }
  void CheckBox16Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox16"), checked); }
  void CheckBox17Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox17"), checked); }
  void CheckBox13Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox13"), checked); }
  void CheckBox14Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox14"), checked); }
  void CheckBox15Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox15"), checked); }
  void CheckBox21Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox21"), checked); }
  void CheckBox22Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox22"), checked); }
  void OutLook_CheckboxClick(bool checked) { SwitchClicked(*FindOptionSwitch("OutLook_Checkbox"), checked); }
  void CheckBox1Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox1"), checked); }
  void CheckBox2Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox2"), checked); }
  void CheckBox4Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox4"), checked); }
  void CheckBox3Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox3"), checked); }
  void CheckBox5Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox5"), checked); }
  void CheckBox6Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox6"), checked); }
  void CheckBox10Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox10"), checked); }
  void CheckBox11Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox11"), checked); }
  void CheckBox19Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox19"), checked); }
  void SynchCheckBoxClick(bool checked) { SwitchClicked(*FindOptionSwitch("SynchCheckBox"), checked); }
  void AutoBackCheckBoxClick(bool checked) { SwitchClicked(*FindOptionSwitch("AutoBackCheckBox"), checked); }
  void AutomaticUpdatesCheckBoxClick(bool checked) {
    SwitchClicked(*FindOptionSwitch("AutomaticUpdatesCheckBox"), checked);
  }
  void CheckBox12Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox12"), checked); }
  void CheckBox18Click(bool checked) { SwitchClicked(*FindOptionSwitch("CheckBox18"), checked); }

  // The at-once actions of the switches (also run by other tabs).
  void OnTopCheckBoxClick(bool checked);
  void SunMonCheckBoxClick(bool checked);
  void CheckBox20Click(bool checked, DateTime now);

 private:
  friend const std::vector<OptionSwitch>& OptionSwitches();
  void Changed() { effects_.SettingsChanged(settings_); }

  Settings& settings_;
  OptionsEffects& effects_;
};

// The work-folder copy's target below the program folder: "Data Copy\dd_mm_yyyy".
std::string DataCopyFolderName(DateTime now);

}  // namespace orbisal
