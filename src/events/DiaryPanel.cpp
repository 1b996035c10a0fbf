#include "events/DiaryPanel.h"

#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

constexpr const char* kWeekdayWords[7] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};

// 0 = Monday.
int WeekdayOf(const CivilDate& d) { return (DayOfWeek(EncodeDate(d.year, d.month, d.day)) + 5) % 7; }

std::string DayMonthYear(const CivilDate& d) {
  return std::to_string(d.day) + " " +
         CurrentFormatSettings().names.longMonthNames[static_cast<std::size_t>(d.month - 1)] + " " +
         std::to_string(d.year);
}

bool ValidDate(const CivilDate& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
}

}  // namespace

std::string DiaryDayCaption(const CivilDate& date) {
  return std::string(kWeekdayWords[WeekdayOf(date)]) + " " + DayMonthYear(date);
}

std::string DiaryWeekdayCaption(const CivilDate& date) {
  return std::string(kWeekdayWords[WeekdayOf(date)]) + ", " + DayMonthYear(date);
}

std::string DiaryCounterCaption(const std::string& caption, const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one break
    count += c == '\n' || c == '\r' ? 2 : 1;
  }
  return caption + " (" + std::to_string(count) + "/255)";
}

DiaryPanel::DiaryPanel(DiaryStore& store, std::function<CivilDate()> today)
    : store_(store), today_(std::move(today)) {}

void DiaryPanel::KeepEdits() {
  for (DiaryMemo& memo : memos_) {
    if (memo.changed && store_.SetNote(memo.date, memo.text)) memo.changed = false;
  }
}

void DiaryPanel::Show(const CivilDate& selected, DiaryView view) {
  KeepEdits();
  selected_ = selected;
  view_ = view;
  memos_.clear();
  if (!ValidDate(selected)) return;
  auto memoOf = [&](const CivilDate& d, std::string caption) {
    DiaryMemo memo;
    memo.date = d;
    memo.caption = std::move(caption);
    memo.editable = store_.Editable(d);
    memo.text = memo.editable || DiaryStore::InRange(d) ? store_.Note(d) : std::string();
    return memo;
  };
  if (view == DiaryView::kDaily) {
    memos_.push_back(memoOf(selected, DiaryDayCaption(selected)));
    return;
  }
  const DateTime day = EncodeDate(selected.year, selected.month, selected.day);
  const DateTime monday = day - WeekdayOf(selected);
  for (int k = 0; k < 7; ++k) {
    const CivilDate d = DecodeDate(monday + k);
    memos_.push_back(memoOf(d, DiaryWeekdayCaption(d)));
  }
}

bool DiaryPanel::Edit(std::size_t index, std::string text) {
  if (index >= memos_.size() || !memos_[index].editable) return false;
  memos_[index].text = std::move(text);
  memos_[index].changed = true;
  return true;
}

DiaryStore::SaveReport DiaryPanel::Save() {
  KeepEdits();
  return store_.Save();
}

bool DiaryPanel::Unsaved() const {
  if (store_.Dirty()) return true;
  for (const DiaryMemo& memo : memos_)
    if (memo.changed) return true;
  return false;
}

}  // namespace orbisal
