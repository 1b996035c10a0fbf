/*
 * Holds the table of the Options tab's check boxes and the handlers of its lists and buttons. A
 * click on a check box goes through `SwitchClicked`, which stores the setting, runs the switch's
 * action if it has one, and then calls `Changed`. The other handlers store their value themselves,
 * tell the effects where something must be redrawn, and call `Changed` last or just before saving.
 * Lists are stored by position, so the order of their items is part of the settings' meaning.
 */
#include "core/options/OptionsTab.h"

#include "core/texts/NameTexts.h"
#include "platform/AsciiCase.h"
#include "platform/DateTimeFormat.h"

#include <filesystem>

namespace orbisal {

namespace {

// A switch that only stores its setting.
OptionSwitch Plain(const char* control, const char* caption, OptionGroup group, bool Settings::*field) {
  // The pointer to the member is captured by value, so one pair of small functions reads and
  // writes whichever setting was named. The empty last field means no action, which
  // `SwitchClicked` tests for.
  return {control, caption, group, [field](const Settings& s) { return s.*field; },
          [field](Settings& s, bool on) { s.*field = on; }, {}};
}

// The action runs after the setting is stored, so an action that only asks for a refresh, such as
// that of the 24 hour clock, can ignore its `bool`.
OptionSwitch Acting(const char* control, const char* caption, OptionGroup group, bool Settings::*field,
                    std::function<void(OptionsTab&, bool)> apply) {
  OptionSwitch option = Plain(control, caption, group, field);
  option.apply = std::move(apply);
  return option;
}

// The control names are the keys for `FindOptionSwitch`, which returns the first match, so each
// must be unique and spelt as the caller spells it.
std::vector<OptionSwitch> BuildSwitches() {
  using G = OptionGroup;
  using S = Settings;
  std::vector<OptionSwitch> t;
  // Calendar Settings.
  t.push_back(Acting("OnTopCheckBox", "Always On Top", G::Calendar, &S::AlwaysOnTop,
                     [](OptionsTab& tab, bool on) { tab.OnTopCheckBoxClick(on); }));
  t.push_back(Acting("Hour24CheckBox", "24 Hour Clock", G::Calendar, &S::Hour24Clock,
                     [](OptionsTab& tab, bool) { tab.effects().ForceRefresh(); }));
  t.push_back(Acting("SunMonCheckBox", "Week Start: Sunday", G::Calendar, &S::WeekStartsSunday,
                     [](OptionsTab& tab, bool on) { tab.SunMonCheckBoxClick(on); }));
  t.push_back(Plain("CheckBox16", "Show Saints", G::Calendar, &S::ShowSaints));
  t.push_back(Plain("CheckBox17", "Show Quotations", G::Calendar, &S::ShowQuotations));
  // The notice follows the setting both ways, so it never claims a feature is
  // off while it is on.
  t.push_back(Acting("CheckBox13", "Disable Currencies", G::Calendar, &S::PreventCurrencies,
                     [](OptionsTab& tab, bool on) {
                       tab.effects().SetCurrencyNotice(on ? kCurrencyDisabledNotice : "");
                     }));
  t.push_back(Acting("CheckBox14", "Use Enlarged Sundial", G::Calendar, &S::EnlargedSundial,
                     [](OptionsTab& tab, bool on) { tab.effects().SetEnlargedSundialButton(on); }));
  t.push_back(Plain("CheckBox15", "Countdown Solar Event", G::Calendar, &S::CountdownSolarEvent));
  t.push_back(Acting("CheckBox21", "Disable RSS", G::Calendar, &S::PreventRss,
                     [](OptionsTab& tab, bool on) { tab.effects().SetRssNotice(on ? kRssDisabledNotice : ""); }));
  t.push_back(Acting("CheckBox22", "AD 1752 Changeover", G::Calendar, &S::Changeover1752,
                     [](OptionsTab& tab, bool on) {
                       // The month sent is the one in which the Gregorian calendar takes over:
                       // September 1752 in Britain, where the 2nd was followed by the 14th, or
                       // October 1582, where the 4th was followed by the 15th.
                       if (on) {
                         tab.effects().SetJulianMonth(9, 1752);
                       } else {
                         tab.effects().SetJulianMonth(10, 1582);
                       }
                     }));
  t.push_back(Plain("OutLook_Checkbox", "Disable Weather", G::Calendar, &S::PreventWeather));
  // General Settings.
  t.push_back(Acting("CheckBox1", "Hide Desk Icons", G::General, &S::DesktopIconsHidden,
                     [](OptionsTab& tab, bool on) { tab.effects().SetDesktopIconsHidden(on); }));
  t.push_back(Plain("CheckBox2", "Prompt On Restart", G::General, &S::PromptOnRestart));
  t.push_back(Plain("CheckBox4", "Run at Startup", G::General, &S::RunAtStartup));
  t.push_back(Plain("CheckBox3", "Show at Startup", G::General, &S::ShowAtStartup));
  t.push_back(Plain("CheckBox5", "Full Screen Internet", G::General, &S::FullScreenInternet));
  t.push_back(Plain("CheckBox6", "One Click To Open", G::General, &S::OneClickOpen));
  t.push_back(Plain("CheckBox10", "Auto-Centre View", G::General, &S::AutoCentre));
  t.push_back(Plain("CheckBox11", "Disable Update Reminders", G::General, &S::DisableUpdateReminders));
  OptionSwitch titleBar = Acting("CheckBox19", "Hide Title Bar", G::General, &S::HideTitleBar,
                                 [](OptionsTab& tab, bool on) { tab.effects().SetTitleBarHidden(on); });
  // The switch stays in the table, so it can still be found by name. The flag must be set before
  // `push_back`, which stores a copy.
  titleBar.visible = false;
  t.push_back(titleBar);
  OptionSwitch realTime = Plain("CheckBox20", "Real-Time Astronomy", G::General, &S::RealTimeAstronomy);
  realTime.set = [](Settings&, bool) {};  // the action below stores it
  // `Now()` is read at each click; taken outside the lambda, it would stay at the moment the table
  // was built.
  realTime.apply = [](OptionsTab& tab, bool on) { tab.CheckBox20Click(on, Now()); };
  t.push_back(realTime);
  t.push_back(Plain("SynchCheckBox", "Synchronize PC Clock", G::General, &S::SyncPcClock));
  t.push_back(Plain("AutoBackCheckBox", "Automatic Backups", G::General, &S::AutomaticBackups));
  // This setting is a number, not a `bool`, so `Plain` cannot take it. Any value but 0 reads as
  // on, while ticking the box stores 1.
  t.push_back({"AutomaticUpdatesCheckBox", "Automatic Data Updates", G::General,
               [](const Settings& s) { return s.AutomaticDataUpdates != 0; },
               [](Settings& s, bool on) { s.AutomaticDataUpdates = on ? 1 : 0; }, {}});
  // Clock Faces.
  t.push_back(Acting("CheckBox12", "Show Digits", G::ClockFaces, &S::ClockDigits,
                     [](OptionsTab& tab, bool on) { tab.effects().SetClockDigits(on); }));
  // White is 0xFFFFFF and black is 0, the same in either byte order.
  t.push_back(Acting("CheckBox18", "White Text", G::ClockFaces, &S::ClockWhiteText,
                     [](OptionsTab& tab, bool on) { tab.effects().SetClockTextColour(on ? 0xFFFFFF : 0); }));
  return t;
}

}  // namespace

const std::vector<OptionSwitch>& OptionSwitches() {
  // Built at the first call and never changed afterwards, so the pointers that `FindOptionSwitch`
  // returns stay valid while the program runs.
  static const std::vector<OptionSwitch> table = BuildSwitches();
  return table;
}

const OptionSwitch* FindOptionSwitch(const std::string& control) {
  for (const OptionSwitch& option : OptionSwitches()) {
    if (control == option.control) return &option;
  }
  // Callers must be ready for null: a name that is not in the table, or differs in letter case,
  // ends here.
  return nullptr;
}

// `ChimeChoice` is a position in this list, and `SoundButtonClick` sets 3 for "User Sound"; a new
// item must not move that one.
const std::vector<std::string>& ChimeItems() {
  static const std::vector<std::string> items = {"Chime", "Cuckoo", "None", "User Sound", "Random Chime"};
  return items;
}
// The list starts with Capricorn, not Aries, so a `StarSign` of 3 means Aries.
const std::vector<std::string>& HoroscopeItems() {
  static const std::vector<std::string> items = {"Capricorn", "Aquarius", "Pisces", "Aries",
                                                 "Taurus",    "Gemini",   "Cancer", "Leo",
                                                 "Virgo",     "Libra",    "Scorpio", "Sagittarius"};
  return items;
}
const std::vector<std::string>& MiniCalendarItems() {
  static const std::vector<std::string> items = {"Moon Phases", "Previous Month", "Next Two Months", "Daily Diary",
                                                 "Weekly Diary"};
  return items;
}
// `DistanceBoxChange` has the last position, 3, written in as a number, so a longer list needs a
// change there too.
const std::vector<std::string>& DistanceItems() {
  static const std::vector<std::string> items = {"Miles", "Kilometres", "Earth Radii", "Astronomical Units"};
  return items;
}
// `TwilightBoxChange` likewise accepts just 0 to 2.
const std::vector<std::string>& TwilightItems() {
  static const std::vector<std::string> items = {"Civil", "Nautical", "Astronomical"};
  return items;
}

// The order matters: actions may read the settings, so the new value has to be in place first, and
// `Changed` follows when both are done.
void OptionsTab::SwitchClicked(const OptionSwitch& option, bool checked) {
  option.set(settings_, checked);
  if (option.apply) option.apply(*this, checked);
  Changed();
}

// Stores the setting itself as well, so a direct call works without the table; `Changed` is then
// left to the caller.
void OptionsTab::OnTopCheckBoxClick(bool checked) {
  settings_.AlwaysOnTop = checked;
  effects_.SetAlwaysOnTop(checked);
}

void OptionsTab::SunMonCheckBoxClick(bool checked) {
  settings_.WeekStartsSunday = checked;
  effects_.WeekStartChanged();
}

// With Sunday first, column 0 gives (0 + 6) % 7 = 6, which is Sunday, and column 1 gives 7 % 7 =
// 0, Monday. With Monday first the column is the weekday number already.
std::array<std::string, 7> OptionsTab::WeekdayHeadings() const {
  std::array<std::string, 7> headings;
  for (int k = 0; k < 7; ++k) {
    // TwoLetterWeekdayName counts from Monday.
    const int monday = settings_.WeekStartsSunday ? (k + 6) % 7 : k;
    TwoLetterWeekdayName(monday, headings[static_cast<std::size_t>(k)]);
  }
  return headings;
}

// The table's own setter for this switch is empty, so this is the one place where a click stores
// the value.
void OptionsTab::CheckBox20Click(bool checked, DateTime now) {
  settings_.RealTimeAstronomy = checked;
  effects_.ForceRefresh();
  // The date text is written only when real time is switched off, from the moment handed in.
  if (!checked) effects_.SetAstronomyDateText(FormatDateTime("dddd, d mmmm yyyy \"at\" h:mm am/pm", now));
  effects_.SetWindowCaption(windowCaption);
  // The moon's own real-time switch is enabled only while this one is off.
  effects_.SetMoonRealTimeSwitchEnabled(!checked);
}

void OptionsTab::ChimeComboBoxChange(int index) {
  settings_.ChimeChoice = index;
  Changed();
}

bool OptionsTab::SoundButtonClick(const std::string& chosenFile) {
  const std::string extension = AsciiLowered(std::filesystem::path(chosenFile).extension().string());
  // The extension was lowered first, so "BELL.WAV" passes. A refused file leaves the chime and its
  // path untouched.
  if (extension != ".wav" && extension != ".mid") return false;
  // Choosing a file also selects "User Sound", position 3 in `ChimeItems`.
  settings_.ChimeChoice = 3;
  settings_.ChimeSoundPath = CutToCapacity(chosenFile, 255);
  Changed();
  return true;
}

void OptionsTab::PageSelectorChange(int index) {
  settings_.StartPageIndex = index;
  Changed();
}

void OptionsTab::HoroscopeListChange(int index) {
  settings_.StarSign = index;
  Changed();
}

void OptionsTab::MiniCalendarBoxChange(int index) {
  // The limit follows the list's length, so added modes are accepted without a change here; a
  // negative index is dropped.
  if (index < 0 || index >= static_cast<int>(MiniCalendarItems().size())) return;
  settings_.MiniCalendarMode = index;
  effects_.MiniCalendarModeChanged(index);
  Changed();
}

void OptionsTab::DistanceBoxChange(int index) {
  if (index < 0 || index > 3) return;
  settings_.DistanceUnit = index;
  // The new unit must be stored before the refresh, which is given no value of its own; the
  // twilight handler keeps the same order.
  effects_.ForceRefresh();
  Changed();
}

void OptionsTab::TwilightBoxChange(int index) {
  if (index < 0 || index > 2) return;
  settings_.TwilightKind = index;
  effects_.ForceRefresh();
  Changed();
}

// The chosen date stays stored, unused or not, while the flag says to count from today.
void OptionsTab::CurrentdateButton1Click() {
  settings_.StatisticsFromToday = true;
  Changed();
}

void OptionsTab::CurrentDateButton2Click(DateTime pickerDate) {
  settings_.StatisticsFromToday = false;
  settings_.StatisticsChosenDate = DateOf(pickerDate);
  Changed();
}

// Moving the picker stores the date but leaves `StatisticsFromToday` alone;
// `CurrentDateButton2Click` is what switches over to the chosen date.
void OptionsTab::DateTimePicker2Change(DateTime pickerDate) {
  settings_.StatisticsChosenDate = DateOf(pickerDate);
  Changed();
}

// A right click flips between running once and running at every start, without touching
// `RunAtStartup` itself. The caption has to be read again from `RunAtStartupCaption`, since the
// one in the table is fixed.
void OptionsTab::CheckBox4RightClick() {
  settings_.RunOnceAtStartup = !settings_.RunOnceAtStartup;
  Changed();
}

std::string OptionsTab::RunAtStartupCaption() const {
  return settings_.RunOnceAtStartup ? "Run Once at Startup" : "Run at Startup";
}

bool OptionsTab::SunriseStatus1Click() {
  settings_.SunriseStatus = !settings_.SunriseStatus;
  Changed();
  // Saved at once, with the result handed to the caller. On failure the flag keeps its new value
  // in memory.
  return effects_.SaveAllSettings(true);
}

bool OptionsTab::MoonriseStatus1Click() {
  settings_.MoonriseStatus = !settings_.MoonriseStatus;
  Changed();
  return effects_.SaveAllSettings(true);
}

// The name holds the day but no time, so two copies made on one day get the same folder. The path
// is relative, and with the day first the names do not sort by date.
std::string DataCopyFolderName(DateTime now) { return "Data Copy\\" + FormatDateTime("dd_mm_yyyy", now); }

}  // namespace orbisal
