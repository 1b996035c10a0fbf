/*
 * Shows the diary as one daily memo or seven weekly ones, with panel_ holding the texts behind
 * them. A date change goes through panel_.Show() to Fill(), which writes captions and texts into
 * the memos and ends in ApplyEditable(). Typing runs the other way, from textChanged through
 * Typed() into panel_.Edit(), and filling_ keeps the two directions apart. The weekly memos are
 * null until BuildWeek() has run, so code that touches them checks weekBuilt_ or the pointer
 * first.
 */
#include "events/gui/CalendarDiaryPages.h"

#include <algorithm>
#include <utility>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include "calendar/CalendarController.h"
#include "events/gui/Cp1252Text.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {

namespace {

QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  // The Tab key moves on to the next control instead of putting a tab character into the note.
  memo->setTabChangesFocus(true);
  return memo;
}

QLabel* Caption(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Without this QLabel would guess the format and could take a caption containing markup
  // characters for rich text.
  label->setTextFormat(Qt::PlainText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// Setting the same text again would move the cursor of someone typing.
void ShowText(QPlainTextEdit* memo, const QString& text) {
  if (memo->toPlainText() == text) return;
  // Keeps textChanged from firing, so a text shown by the program does not come back through Typed
  // as an edit.
  const QSignalBlocker block(memo);
  memo->setPlainText(text);
}

}  // namespace

// parent must not be null, because the event filter is installed on it at the end. The week's
// pages are made here as empty scroll areas; only their columns are kept for BuildWeek to fill.
CalendarDiaryPages::CalendarDiaryPages(DiaryStore& store, std::function<CivilDate()> today, QWidget* parent)
    : panel_(store, std::move(today)), tab_(parent) {
  daily_ = new QWidget(parent);
  auto* dailyLayout = new QVBoxLayout(daily_);
  dailyLayout->setContentsMargins(0, 0, 0, 0);
  dailyHeading_ = Caption(daily_);
  dailyHeading_->setObjectName("Label347_2010");
  dailyMemo_ = Memo(daily_, "TransMemo2_2010");
  dailyLayout->addWidget(dailyHeading_);
  dailyLayout->addWidget(dailyMemo_, 1);
  // The first argument of Typed is the position in panel_.Memos(): 0 for the daily memo, 0 to 6
  // for the weekly ones.
  connect(dailyMemo_, &QPlainTextEdit::textChanged, this, [this] { Typed(0, dailyMemo_); });

  // Monday to Friday lie over the month picture, Saturday and Sunday over
  // the side panel; each memo keeps room for two lines and a page scrolls
  // where its place is smaller than that.
  QVBoxLayout* columns[2] = {};
  QWidget* pages[2] = {};
  const char* panelNames[2] = {"Diary_Panel_Left_2010", "Diary_Panel_Right_2010"};
  for (int side = 0; side < 2; ++side) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(panelNames[side]);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    scroll->setWidget(column);
    columns[side] = new QVBoxLayout(column);
    columns[side]->setContentsMargins(0, 0, 0, 0);
    columns[side]->setSpacing(2);
    pages[side] = scroll;
  }
  weekly_ = pages[0];
  weekend_ = pages[1];
  weekColumns_ = {columns[0], columns[1]};
  // The seven memos wait until the week is filled or the tab has painted:
  // hidden at a start in another view, they and their smaller fonts would
  // only delay the window's first picture.
  for (QWidget* page : {weekly_, weekend_}) page->installEventFilter(this);
  tab_->installEventFilter(this);
}

// Only watches and never consumes an event, hence false on every path. A week page being shown
// needs its memos at once; the tab's paint merely queues the work, so that the picture comes out
// first. weekQueued_ keeps repeated paints from queuing it again.
bool CalendarDiaryPages::eventFilter(QObject* watched, QEvent* event) {
  if (weekBuilt_) return false;
  if (event->type() == QEvent::Show && (watched == weekly_ || watched == weekend_)) {
    BuildWeek();
  } else if (event->type() == QEvent::Paint && watched == tab_ && !weekQueued_) {
    weekQueued_ = true;
    QTimer::singleShot(0, this, [this] { BuildWeek(); });
  }
  return false;
}

void CalendarDiaryPages::BuildWeek() {
  // The flag is set before the work starts: Fill, called at the end, would otherwise find the week
  // unbuilt and come back here. It also makes the queued call harmless when a shown page was
  // quicker.
  if (std::exchange(weekBuilt_, true)) return;
  for (QWidget* page : {weekly_, weekend_}) page->removeEventFilter(this);
  if (tab_) tab_->removeEventFilter(this);
  static constexpr const char* kNames[7] = {"Memo5_2010", "Memo6_2010", "Memo7_2010", "Memo8_2010",
                                            "Memo9_2010", "Memo10_2010", "Memo11_2010"};
  for (int k = 0; k < 7; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Positions 0 to 4, Monday to Friday, go to the first column; 5 and 6 go to the second.
    QVBoxLayout* column = weekColumns_[k < 5 ? 0 : 1];
    QWidget* owner = column->parentWidget();
    weekLabels_[i] = Caption(owner);
    weekLabels_[i]->setWordWrap(true);  // the long date in a narrow column
    QFont small = ScaledFont(weekLabels_[i]->font(), 0.85);
    weekLabels_[i]->setFont(small);
    weekMemos_[i] = Memo(owner, kNames[k]);
    small.setBold(false);
    weekMemos_[i]->setFont(small);
    weekMemos_[i]->document()->setDocumentMargin(2);
    const QFontMetrics metrics(small);
    // Room for two lines, the frame on both sides, and 6 pixels that cover the document margin of
    // 2 above and below. With a line spacing of 14 and a frame of 1 that makes 28 + 2 + 6 = 36.
    weekMemos_[i]->setMinimumHeight(2 * metrics.lineSpacing() + 2 * weekMemos_[i]->frameWidth() + 6);
    // The memos share what height there is; their large default height
    // would push the page into scrolling.
    weekMemos_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    column->addWidget(weekLabels_[i]);
    column->addWidget(weekMemos_[i], 1);
    // Made while their page shows, they would otherwise wait for a later
    // turn of the event loop to appear.
    if (owner->isVisible()) {
      weekLabels_[i]->show();
      weekMemos_[i]->show();
    }
    connect(weekMemos_[i], &QPlainTextEdit::textChanged, this, [this, i] { Typed(i, weekMemos_[i]); });
  }
  // Fill ends in ApplyEditable itself, so the new memos get their read-only state on either path.
  if (std::exchange(weekFillWaits_, false)) Fill();
  else ApplyEditable();
}

CalendarDiaryPages::~CalendarDiaryPages() = default;

// The text is converted to the diary's single-byte form before the panel gets it. If Edit returns
// false, the heading stays too; otherwise the daily heading is made again from the caption and the
// text just typed.
void CalendarDiaryPages::Typed(std::size_t memo, QPlainTextEdit* edit) {
  if (filling_) return;
  const std::string text = Store(edit->toPlainText());
  if (!panel_.Edit(memo, text)) return;
  if (panel_.View() == DiaryView::kDaily && !panel_.Memos().empty()) {
    dailyHeading_->setText(Show(DiaryCounterCaption(panel_.Memos()[0].caption, text)));
  }
}

bool CalendarDiaryPages::SaveUnsavedText() {
  const DiaryStore::SaveReport report = panel_.Save();
  // A later successful save does not clear these errors; they are replaced only when this method
  // fails again.
  if (!report.ok) lastErrors_ = report.errors;
  return report.ok;
}

void CalendarDiaryPages::ShowDiaryForSelectedDate(CivilDate date, int miniCalendarMode) {
  // Every mode other than the weekly diary counts as daily.
  panel_.Show(date, miniCalendarMode == kViewWeeklyDiary ? DiaryView::kWeekly : DiaryView::kDaily);
  Fill();
}

void CalendarDiaryPages::Fill() {
  if (panel_.View() == DiaryView::kWeekly && !weekBuilt_) {
    // BuildWeek sees this flag and calls Fill again, now with the memos in place. That inner call
    // does the whole job, so this one returns.
    weekFillWaits_ = true;
    BuildWeek();
    return;
  }
  filling_ = true;
  const std::vector<DiaryMemo>& memos = panel_.Memos();
  if (panel_.View() == DiaryView::kDaily) {
    const QString text = memos.empty() ? QString() : Show(memos[0].text);
    dailyHeading_->setText(memos.empty() ? QString() : Show(memos[0].caption));
    ShowText(dailyMemo_, text);
  } else if (weekBuilt_) {
    for (std::size_t k = 0; k < 7; ++k) {
      // If the panel holds fewer than seven memos, the remaining labels and memos are emptied
      // rather than left with the previous week's text.
      const bool have = k < memos.size();
      weekLabels_[k]->setText(have ? Show(memos[k].caption) : QString());
      ShowText(weekMemos_[k], have ? Show(memos[k].text) : QString());
    }
  }
  filling_ = false;
  ApplyEditable();
}

// A memo is writable only if its view is the current one, that view is allowed, and the panel has
// an editable entry for it. In an allowed week where only memos[2] is not editable, just the third
// memo is locked.
void CalendarDiaryPages::ApplyEditable() {
  const std::vector<DiaryMemo>& memos = panel_.Memos();
  const bool daily = panel_.View() == DiaryView::kDaily;
  dailyMemo_->setReadOnly(!(daily && dailyAllowed_ && !memos.empty() && memos[0].editable));
  for (std::size_t k = 0; k < 7 && weekBuilt_; ++k) {
    weekMemos_[k]->setReadOnly(!(!daily && weeklyAllowed_ && k < memos.size() && memos[k].editable));
  }
}

// Both permissions are remembered, so they also hold for later fills and for weekly memos not yet
// made.
void CalendarDiaryPages::SetMemosEditable(bool daily, bool weekly) {
  dailyAllowed_ = daily;
  weeklyAllowed_ = weekly;
  ApplyEditable();
}

// Empties the weekly memos as well as the daily one, and drops a waiting fill so that it cannot
// bring text back. Only the display is cleared: with signals blocked, the panel's texts are not
// edited.
void CalendarDiaryPages::ClearDailyMemo() {
  weekFillWaits_ = false;
  filling_ = true;
  {
    const QSignalBlocker block(dailyMemo_);
    dailyMemo_->clear();
  }
  for (QPlainTextEdit* memo : weekMemos_) {
    if (!memo) continue;
    const QSignalBlocker block(memo);
    memo->clear();
  }
  filling_ = false;
}

}  // namespace orbisal
