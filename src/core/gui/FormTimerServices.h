#pragma once

// What the main timer's schedule does through the main window: the tray
// picture, sounds, the alarm box and the session-ending alarm actions. The
// downloads, weather and feeds come from the feeds subsystem, the clock
// texts and the per-minute status from the tabs that show them; until they
// are linked in, their calls keep the defaults of MainTimerServices (nothing
// connected, nothing to show), so the schedule runs idle for them.

#include "core/pages/TabPages.h"
#include "core/timer/MainTimer.h"
#include "platform/qt/SoundPlayer.h"

#include <QPointer>

#include <filesystem>
#include <memory>


namespace orbisal {

class MainTimerHost;
struct ProgramCore;
class TForm1;

class FormTimerServices : public MainTimerServices {
 public:
  FormTimerServices(TForm1& form, ProgramCore& core, std::filesystem::path programFolder);
  ~FormTimerServices() override;

  DateTime Now() override;
  void RunLog(const char* marker) override;
  DateTime UtcNow() override;
  void AddTrayIcon() override;
  void UpdateAboutCountdown() override;
  void UpdateScreenLayout() override;
  void MinuteStatus(DateTime now, bool minuteTick, bool forceRefresh) override;
  void SetTrayPicture(const std::string& name) override;
  std::string LastBackupText() override;
  bool SoundExists(const std::string& path) override;
  void PlaySound(const std::string& path, bool loop) override;
  void StopLoopingSound() override;
  int Random(int n) override;
  void BringWindowForward() override;
  AlarmAnswer AskAlarm(const std::string& note, bool withSnooze) override;
  void EndSession(AlarmAction action) override;
  void ReturnToToday() override;
  void DayChanged() override;
  // The network steps go to the feeds' services when they are installed.
  std::string InternetConnectionKind() override;
  bool InternetConnected() override;
  void PingWebsiteThen(std::function<void(bool)> done) override;
  void DownloadNewsFileThen(std::function<void(bool)> done) override;
  void SetDownloadStatus(const std::string& help526) override;
  std::string LocationsReleaseDate() override;
  void UpdateExchangeRates() override;
  void DownloadFeeds() override;
  void RefreshFeed() override;
  NewsState ReadNews() override;
  void RecordPendingLocationUpdate() override;
  bool LocationUpdateHeldBack() override;
  void UpdateCheck(bool fromTimer) override;
  bool WriteNewsletterDate(int day, int month, int year) override;
  void DownloadNewsletterThen(std::function<void(bool)> done) override;
  void ShowNewsletter(const NewsState& news, bool autoDetect) override;
  void OfferLocationUpdate() override;
  std::string YahooLocationCode(int slot) override;
  void AlarmSwitchedOff(int slot) override;
  void AlarmSnoozed(int slot) override;
  void ReadWeatherSlots(bool yahooFirst, std::function<void(int failedSlot)> done) override;
  void WeatherSucceeded(DateTime when, double elapsedMs) override;
  void WeatherFailed(int failedSlot, bool firstFetch) override;
  void TickDueSoon() override;
  void DaylightStatesChanged(const std::array<bool, 8>& favourites, bool home) override;
  std::string SynchronisePcClock() override;

 private:
  std::filesystem::path Resolve(const std::string& path) const;
  bool PageShown(TabPageIndex page) const;

  TForm1& form_;
  ProgramCore& core_;
  MainTimerHost& timer_;
  std::filesystem::path folder_;
  SoundPlayer sound_;
};

}  // namespace orbisal
