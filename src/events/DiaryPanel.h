#pragma once

// What the Calendar tab's diary side panel shows and keeps: the note of the
// selected day (daily view) or of the seven days Monday to Sunday of its
// week (weekly view), with their captions and read-only states.
//
// Typing is never dropped: before the panel shows other dates (a date
// change, a view switch, the return to today, the day change at midnight)
// every memo the user changed goes into the store, where it waits for the
// next save; the store's Dirty() tells the window to save or ask at exit.

#include <functional>
#include <string>
#include <vector>

#include "events/DiaryStore.h"

namespace orbisal {

enum class DiaryView { kDaily, kWeekly };

struct DiaryMemo {
  CivilDate date;
  std::string caption;  // "Tuesday 5 January 2010" (daily), "Monday, 28 December 2009" (weekly)
  std::string text;     // as shown, "\n" line breaks, Windows-1252
  bool editable = false;
  bool changed = false;  // typed since it was filled
};

// "Tuesday 5 January 2010": the weekday word, the day, the locale's long
// month name and the year.
std::string DiaryDayCaption(const CivilDate& date);
// "Monday, 28 December 2009".
std::string DiaryWeekdayCaption(const CivilDate& date);
// The daily heading while typing: caption + " (" + characters + "/255)",
// line breaks counting two (the text in Windows-1252, one byte a character).
std::string DiaryCounterCaption(const std::string& caption, const std::string& text);

class DiaryPanel {
 public:
  // `today` gives the PC's date for the return to today.
  DiaryPanel(DiaryStore& store, std::function<CivilDate()> today);

  // Shows the date in the view, first keeping what was typed.
  void Show(const CivilDate& selected, DiaryView view);
  void ReturnToToday() { Show(today_(), view_); }
  void SetView(DiaryView view) { Show(selected_, view); }

  // One memo for the daily view, seven (Monday first) for the weekly one.
  const std::vector<DiaryMemo>& Memos() const { return memos_; }
  CivilDate Selected() const { return selected_; }
  DiaryView View() const { return view_; }

  // The user typed in memo `index`; false for a read-only memo.
  bool Edit(std::size_t index, std::string text);

  // Keeps the changed memos in the store and writes the changed files.
  DiaryStore::SaveReport Save();
  // Whether anything typed is not on disk yet.
  bool Unsaved() const;
  // The store the memos keep their text in (the printed diary reads it).
  const DiaryStore& Store() const { return store_; }

 private:
  void KeepEdits();

  DiaryStore& store_;
  std::function<CivilDate()> today_;
  CivilDate selected_{};
  DiaryView view_ = DiaryView::kDaily;
  std::vector<DiaryMemo> memos_;
};

}  // namespace orbisal
