#pragma once

// The diary memos of the Calendar tab's side panel: the daily page (the
// selected day's note under its date and character count) and the weekly
// view (Monday to Friday over the month picture, Saturday and Sunday in
// the side panel).
// They show what the DiaryPanel holds and hand every keystroke to it.
//
// Before the memos show other dates the date change asks whether text is
// unsaved and saves it to disk; a failed save keeps the memos as they are,
// so nothing typed is refilled away.
//
// The week's seven memos are made when the week is first filled or shown,
// or just after the tab's first paint, whichever comes first: the daily
// view is the one a start usually needs.

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "calendar/CalendarServices.h"
#include "events/DiaryPanel.h"

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

namespace orbisal {

class CalendarDiaryPages : public QObject, public CalendarDiary {
  Q_OBJECT
 public:
  // The pages are made as children of `parent` (the Calendar tab).
  CalendarDiaryPages(DiaryStore& store, std::function<CivilDate()> today, QWidget* parent);
  ~CalendarDiaryPages() override;

  QWidget* DailyPage() const { return daily_; }
  // The weekly view's two halves: Monday to Friday, Saturday and Sunday.
  QWidget* WeeklyPage() const { return weekly_; }
  QWidget* WeekendPage() const { return weekend_; }
  QPlainTextEdit* DailyMemo() const { return dailyMemo_; }
  QPlainTextEdit* WeeklyMemo(int weekday) {
    BuildWeek();
    return weekMemos_[static_cast<std::size_t>(weekday)];
  }
  QLabel* DailyHeading() const { return dailyHeading_; }
  const DiaryPanel& Panel() const { return panel_; }

  // CalendarDiary
  bool HasUnsavedText() override { return panel_.Unsaved(); }
  bool SaveUnsavedText() override;
  void ShowDiaryForSelectedDate(CivilDate date, int miniCalendarMode) override;
  void SetMemosEditable(bool daily, bool weekly) override;
  void ClearDailyMemo() override;

  // The save button: writes what changed. The result lists the files that
  // kept their old content.
  DiaryStore::SaveReport Save() { return panel_.Save(); }
  // The errors of the last save that failed (for its message).
  const std::vector<std::string>& LastSaveErrors() const { return lastErrors_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes the seven memos of the week (once), filled when a fill waits.
  void BuildWeek();
  void Fill();
  void ApplyEditable();
  void Typed(std::size_t memo, QPlainTextEdit* edit);

  DiaryPanel panel_;
  QPointer<QWidget> tab_;
  QWidget* daily_ = nullptr;
  QWidget* weekly_ = nullptr;
  QWidget* weekend_ = nullptr;
  QLabel* dailyHeading_ = nullptr;  // Label347_2010: the date, then the count while typing
  QPlainTextEdit* dailyMemo_ = nullptr;  // TransMemo2_2010
  std::array<QVBoxLayout*, 2> weekColumns_{};
  bool weekBuilt_ = false, weekQueued_ = false, weekFillWaits_ = false;
  std::array<QLabel*, 7> weekLabels_{};
  std::array<QPlainTextEdit*, 7> weekMemos_{};
  bool dailyAllowed_ = true, weeklyAllowed_ = true;
  bool filling_ = false;
  std::vector<std::string> lastErrors_;
};

}  // namespace orbisal
