#include "events/gui/CalendarLink.h"
#include "platform/qt/CivilClock.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>

#include <algorithm>
#include <memory>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/pages/TabPages.h"
#include "events/DiaryStore.h"
#include "events/gui/CalendarDiaryPages.h"
#include "events/gui/Cp1252Text.h"
#include "events/gui/EventsTabs.h"
#include "events/gui/SaveSound.h"
#include "platform/texts/Utf8Text.h"

namespace orbisal {

namespace {

// This year's events and the day's event texts for the calendar.
class CalendarEventsLink : public CalendarEvents {
 public:
  CalendarEventsLink(ProgramCore& core, EventsTabs& events, CalendarTab& tab, CalendarController& calendar)
      : core_(core), events_(events), tab_(tab), calendar_(calendar) {}

  // The Events tab keeps the user's own order (its sort buttons), so both
  // sorts refresh in that order.
  void SortByNameButton2010Click() override { Refresh(); }
  void SortByDateButton2010Click() override { Refresh(); }
  void FillEventRows() override {}  // the refresh fills them

  void ShowDayInfo(CivilDate date) override {
    SyncSelected();
    if (events_.Model().Year() != date.year) events_.Refresh();
    const EventDayTexts texts = events_.Model().DayInfo(date.month, date.day, core_.settings.ShowSaints);
    tab_.ShowEventTexts(Show(texts.eventText), Show(texts.countdown));
    events_.ShowDayTexts(texts);
    if (core_.options.showPreviewSaint) core_.options.showPreviewSaint(Show(texts.saint));
  }

  // The grid's event marks: this year's active events of the month.
  std::vector<CalendarDayEvent> EventsOfMonth(int year, int month) override {
    if (events_.Model().Year() != year) Refresh();
    std::vector<CalendarDayEvent> days;
    if (events_.Model().Year() != year) return days;
    const ActiveEventsResult& active = events_.Model().Active();
    const int count = std::min(active.ActiveEventCount, kMaxActiveEvents);
    for (int slot = 1; slot <= count; ++slot) {
      const ActiveEventSlot& event = active.eventSlots[static_cast<std::size_t>(slot)];
      if (event.month != month || event.day < 1 || event.day > 31) continue;
      days.push_back({event.day, Cp1252ToUtf8(event.name)});
    }
    return days;
  }

  void Refresh() {
    SyncSelected();
    events_.Refresh();
  }

 private:
  void SyncSelected() { core_.selected = calendar_.Selected(); }

  ProgramCore& core_;
  EventsTabs& events_;
  CalendarTab& tab_;
  CalendarController& calendar_;
};

// Owns the diary and the links; lives as long as the window.
class CalendarLinks : public QObject {
 public:
  CalendarLinks(TForm1& form, ProgramCore& core, const std::filesystem::path& folder, EventsTabs& events,
                CalendarTabs& tabs)
      : QObject(&form),
        form_(&form),
        store_(folder),
        pages_(store_, [] {
                 const QDate d = CivilToday();
                 return CivilDate{d.year(), d.month(), d.day()};
               },
               tabs.calendarWidget),
        events_(core, events, *tabs.calendarWidget, *tabs.calendar),
        calendar_(*tabs.calendar),
        sound_(folder) {}

  DiaryStore& Store() { return store_; }
  CalendarDiaryPages& Pages() { return pages_; }
  CalendarEventsLink& Events() { return events_; }

  // The save button: the success sound only once every changed file is on disk.
  void SaveButton() {
    if (calendar_.SelectedYear() < kFirstDiaryYear) return;
    const DiaryStore::SaveReport report = pages_.Save();
    if (!report.ok) {
      Warn("The diary could not be saved; your notes stay in the memos and are saved again at the next try.",
           report.errors);
      return;
    }
    sound_.Play();
  }

  // Before the program ends: whatever is unsaved goes to disk, or the user
  // is told which file kept its old content.
  void SaveAtExit() {
    if (!pages_.HasUnsavedText()) return;
    const DiaryStore::SaveReport report = pages_.Save();
    if (!report.ok) Warn("The diary could not be saved before the program ended.", report.errors);
  }

 private:
  void Warn(const QString& text, const std::vector<std::string>& errors) {
    QString details;
    for (const std::string& e : errors) details += "\n" + QString::fromStdString(e);
    QWidget* owner = form_ && form_->isVisible() ? form_.data() : nullptr;
    QMessageBox::warning(owner, "Diary", text + details);
  }

  QPointer<TForm1> form_;
  DiaryStore store_;
  CalendarDiaryPages pages_;
  CalendarEventsLink events_;
  CalendarController& calendar_;
  SaveSound sound_;
};

}  // namespace

CalendarDiaryPages& LinkEventsAndDiaryToCalendar(TForm1& form, ProgramCore& core, CalendarTabs& tabs,
                                                 const std::filesystem::path& programFolder, EventsTabs& events,
                                                 std::function<void(const std::string&)> report) {
  auto* links = new CalendarLinks(form, core, programFolder, events, tabs);
  const DiaryStore::LoadReport loaded = links->Store().Load();
  // A file that could not be read whole was named in the start-up's one box
  // of damaged files; its days are read-only.
  if (report && loaded.diary2010Missing) report("The diary file \"DATA\\DIARY_2010.TXT\" is missing.");

  CalendarTab& tab = *tabs.calendarWidget;
  CalendarController& calendar = *tabs.calendar;
  tab.SetDiaryPages(links->Pages().DailyPage(), links->Pages().WeeklyPage(), links->Pages().WeekendPage());
  tab.saveDiary = [links] { links->SaveButton(); };
  QPointer<TForm1> window(&form);
  tab.countdownPressed = [window] {
    if (window) window->SetActivePage(static_cast<int>(TabPageIndex::Events));
  };
  events.SetDateChange([&calendar](CivilDate date) { calendar.DateTimePicker1Change(date); });
  // The Events tab's year up-down follows the calendar's year.
  QPointer<EventsTabs> eventsTab(&events);
  tabs.yearAndMonthShown.push_back([eventsTab](int year, int) {
    if (eventsTab) eventsTab->ShowYear(year);
  });
  MainTimerLinks& timer = core.timer.links;
  events.SetReturnToToday([&timer] {
    if (timer.returnToToday) timer.returnToToday();
  });

  // The day change at midnight: the events first, then the calendar's own
  // refresh (which keeps any typed diary text and shows the day's texts).
  auto calendarDayChanged = std::move(timer.dayChanged);
  timer.dayChanged = [links, calendarDayChanged] {
    links->Events().Refresh();
    if (calendarDayChanged) calendarDayChanged();
  };

  QObject::connect(qApp, &QCoreApplication::aboutToQuit, links, [links] { links->SaveAtExit(); });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, links,
                   [links](QSessionManager&) { links->SaveAtExit(); });

  CalendarCollaborators services;
  services.events = &links->Events();
  services.diary = &links->Pages();
  calendar.Connect(services);
  calendar.Refresh();
  return links->Pages();
}

}  // namespace orbisal
