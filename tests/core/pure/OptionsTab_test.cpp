#include "core/options/OptionsTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal {
namespace {

class RecordingEffects : public OptionsEffects {
 public:
  void SettingsChanged(const Settings&) override { ++changes; }
  void ForceRefresh() override { ++refreshes; }
  void SetAlwaysOnTop(bool onTop) override { calls.push_back(std::string("onTop ") + (onTop ? "1" : "0")); }
  void SetRssNotice(const std::string& text) override { rssNotice = text; }
  void SetCurrencyNotice(const std::string& text) override { currencyNotice = text; }
  void SetJulianMonth(int month, int year) override { julian = {month, year}; }
  void SetWindowCaption(const std::string& caption) override { this->caption = caption; }
  void SetMoonRealTimeSwitchEnabled(bool enabled) override { moonSwitch = enabled; }
  void SetClockTextColour(std::int32_t colour) override { clockText = colour; }
  bool SaveAllSettings(bool silent) override {
    saves.push_back(silent);
    return true;
  }
  int changes = 0, refreshes = 0;
  std::vector<std::string> calls;
  std::string rssNotice = "unset", currencyNotice = "unset", caption;
  std::pair<int, int> julian{0, 0};
  bool moonSwitch = true;
  std::int32_t clockText = -1;
  std::vector<bool> saves;
};

// Every switch of the table writes its own setting and nothing else; it never saves.
TEST(OptionsTab, EachSwitchChangesItsSettingOnly) {
  for (const OptionSwitch& option : OptionSwitches()) {
    SCOPED_TRACE(option.control);
    Settings settings;
    RecordingEffects effects;
    OptionsTab tab(settings, effects);
    tab.SwitchClicked(option, true);
    EXPECT_TRUE(tab.SwitchChecked(option));
    for (const OptionSwitch& other : OptionSwitches()) {
      if (&other != &option) {
        EXPECT_FALSE(other.get(settings)) << other.control;
      }
    }
    tab.SwitchClicked(option, false);
    EXPECT_FALSE(tab.SwitchChecked(option));
    EXPECT_EQ(effects.changes, 2);
    EXPECT_TRUE(effects.saves.empty());
  }
}

TEST(OptionsTab, NoticesFollowTheDisableSwitchesBothWays) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  const OptionSwitch& currencies = *FindOptionSwitch("CheckBox13");
  const OptionSwitch& rss = *FindOptionSwitch("CheckBox21");
  tab.SwitchClicked(currencies, true);
  tab.SwitchClicked(rss, true);
  EXPECT_EQ(effects.currencyNotice, kCurrencyDisabledNotice);
  EXPECT_EQ(effects.rssNotice, kRssDisabledNotice);
  // Enabled again: the notice must not say the feature is off.
  tab.SwitchClicked(currencies, false);
  tab.SwitchClicked(rss, false);
  EXPECT_EQ(effects.currencyNotice, "");
  EXPECT_EQ(effects.rssNotice, "");
}

TEST(OptionsTab, SwitchesThatActAtOnce) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  tab.windowCaption = "Orbisal 2019 - London, United Kingdom";
  tab.SwitchClicked(*FindOptionSwitch("CheckBox22"), true);
  EXPECT_EQ(effects.julian, std::make_pair(9, 1752));
  tab.SwitchClicked(*FindOptionSwitch("CheckBox22"), false);
  EXPECT_EQ(effects.julian, std::make_pair(10, 1582));

  tab.SwitchClicked(*FindOptionSwitch("OnTopCheckBox"), true);
  EXPECT_EQ(effects.calls, std::vector<std::string>{"onTop 1"});

  tab.SwitchClicked(*FindOptionSwitch("CheckBox20"), true);
  EXPECT_TRUE(settings.RealTimeAstronomy);
  EXPECT_EQ(effects.caption, "Orbisal 2019 - London, United Kingdom");
  EXPECT_FALSE(effects.moonSwitch);
  tab.SwitchClicked(*FindOptionSwitch("Hour24CheckBox"), true);
  EXPECT_EQ(effects.refreshes, 2);

  tab.SwitchClicked(*FindOptionSwitch("CheckBox18"), true);
  EXPECT_EQ(effects.clockText, 0xFFFFFF);
}

TEST(OptionsTab, ListBoxesIgnoreNoSelection) {
  Settings settings;
  settings.DistanceUnit = 1;
  settings.TwilightKind = 2;
  settings.MiniCalendarMode = 3;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  tab.DistanceBoxChange(-1);
  tab.TwilightBoxChange(-1);
  tab.MiniCalendarBoxChange(-1);
  EXPECT_EQ(settings.DistanceUnit, 1);
  EXPECT_EQ(settings.TwilightKind, 2);
  EXPECT_EQ(settings.MiniCalendarMode, 3);
  EXPECT_EQ(effects.refreshes, 0);
  tab.DistanceBoxChange(3);
  tab.TwilightBoxChange(0);
  EXPECT_EQ(settings.DistanceUnit, 3);
  EXPECT_EQ(settings.TwilightKind, 0);
  EXPECT_EQ(effects.refreshes, 2);
}

TEST(OptionsTab, UserChimeTakesOnlySoundFiles) {
  Settings settings;
  settings.ChimeChoice = 1;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  EXPECT_FALSE(tab.SoundButtonEnabled());
  EXPECT_FALSE(tab.SoundButtonClick("/home/me/notes.txt"));
  EXPECT_EQ(settings.ChimeChoice, 1);
  EXPECT_TRUE(settings.ChimeSoundPath.empty());
  EXPECT_TRUE(tab.SoundButtonClick("/home/me/Sounds/Gong.WAV"));
  EXPECT_EQ(settings.ChimeChoice, 3);
  EXPECT_EQ(settings.ChimeSoundPath, "/home/me/Sounds/Gong.WAV");
  EXPECT_TRUE(tab.SoundButtonEnabled());
}

TEST(OptionsTab, StatisticsFromTodayOrThePickedDate) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  tab.CurrentDateButton2Click(EncodeDate(2026, 12, 11) + 0.75);
  EXPECT_FALSE(settings.StatisticsFromToday);
  EXPECT_EQ(settings.StatisticsChosenDate, EncodeDate(2026, 12, 11));
  EXPECT_TRUE(tab.StatisticsPickerEnabled());
  tab.CurrentdateButton1Click();
  EXPECT_TRUE(settings.StatisticsFromToday);
  EXPECT_FALSE(tab.StatisticsPickerEnabled());
}

TEST(OptionsTab, StatusMenuItemsToggleAndSaveSilently) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  EXPECT_TRUE(tab.SunriseStatus1Click());
  EXPECT_TRUE(tab.MoonriseStatus1Click());
  EXPECT_TRUE(settings.SunriseStatus);
  EXPECT_TRUE(settings.MoonriseStatus);
  EXPECT_EQ(effects.saves, (std::vector<bool>{true, true}));
  tab.SunriseStatus1Click();
  EXPECT_FALSE(settings.SunriseStatus);
}

TEST(OptionsTab, RightClickSwitchesRunAtStartToOnce) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  EXPECT_EQ(tab.RunAtStartupCaption(), "Run at Startup");
  tab.CheckBox4RightClick();
  EXPECT_TRUE(settings.RunOnceAtStartup);
  EXPECT_EQ(tab.RunAtStartupCaption(), "Run Once at Startup");
  tab.CheckBox4RightClick();
  EXPECT_FALSE(settings.RunOnceAtStartup);
}

TEST(OptionsTab, WeekdayHeadingsFollowTheWeekStart) {
  Settings settings;
  RecordingEffects effects;
  OptionsTab tab(settings, effects);
  EXPECT_EQ(tab.WeekdayHeadings()[0], "Mo");
  EXPECT_EQ(tab.WeekdayHeadings()[6], "Su");
  tab.SwitchClicked(*FindOptionSwitch("SunMonCheckBox"), true);
  EXPECT_EQ(tab.WeekdayHeadings()[0], "Su");
  EXPECT_EQ(tab.WeekdayHeadings()[1], "Mo");
}

TEST(OptionsTab, DataCopyFolderIsNamedByTheDay) {
  EXPECT_EQ(DataCopyFolderName(EncodeDate(2026, 12, 11) + 0.5), "Data Copy\\11_12_2026");
}

}  // namespace
}  // namespace orbisal
