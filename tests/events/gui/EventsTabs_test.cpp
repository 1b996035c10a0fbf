/*
 * Drives the Events and Event Editor pages of a real main window on a temporary copy of the
 * shipped data. The editor tests share a fixture that builds both pages, presses buttons by object
 * name and lets a timer answer the modal boxes, because a click does not return while its box is
 * open. The picture and row tests make their own window, since they need a setting or a date
 * callback in place before the tabs are constructed. The order is the same throughout: copy the
 * data, set the selected date, construct, call Start, have the page built, and only then look
 * widgets up.
 */
#include "events/gui/EventsTabs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "events/gui/Cp1252Text.h"
#include "events/gui/NewEventForm.h"
#include "platform/qt/ShadowedTexts.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// The Event Editor on a copy of the shipped program folder, with the boxes
// it shows answered and recorded.
struct Editor {
  // Members are destroyed in reverse order, so the window goes before the core it was given, and
  // the folder object goes last.
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  EventsTabs* tabs = nullptr;
  QListWidget* list = nullptr;
  // The texts of the boxes in the order they appeared; a test clears it to count from a known
  // point.
  std::vector<std::string> boxes;
  QTimer closer;

  Editor() {
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    core.selected = {2026, 3, 10};
    tabs = new EventsTabs(form, core, dir.path(), EventsHome{}, {});
    tabs->Start();
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Events));
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::EventEditor));
    list = form.findChild<QListWidget*>("EventEditorListBox");
    // Runs inside the event loop of the open box, so the press that raised the box can finish and
    // the test can go on.
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes.push_back(box->text().toStdString());
        // A box with a Yes button is a question and gets a yes, so a deletion really happens; any
        // other box is just closed.
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
          yes->click();
        } else {
          box->done(0);
        }
      }
    });
    closer.start(10);
  }
  fs::path Scheme(int n) const { return SchemeFilePath(dir.path(), n); }
  // The editor list's row of the first event that is (or is not) calculated.
  int RowOf(bool calculated) const {
    // The record index is used as the list row, which holds as long as the list shows the records
    // in model order. Without a match the result is -1, which would select no row.
    const auto& records = tabs->Model().Records();
    for (std::size_t k = 0; k < records.size(); ++k)
      if ((records[k].Computed == "True") == calculated) return static_cast<int>(k);
    return -1;
  }
  // The press is handled before this returns, including any box it opens, so results can be
  // checked on the next line.
  void Click(const char* button) { form.findChild<QPushButton*>(button)->click(); }
  bool FormShown() const {
    // The form may not exist until an event is first opened; that counts as not shown.
    const auto* form2 = form.findChild<TForm2*>();
    return form2 && form2->isVisible();
  }
};

TEST(EventsTabs, ACalculatedEventIsRefusedForDeletingAndNeverOpened) {
  Editor e;
  ASSERT_EQ(e.tabs->Model().Schemes().chosen, 1);  // a user scheme: its dated events may change
  // The whole file is kept, so that a refusal which still rewrote the scheme would show.
  const std::string before = testing::ReadFile(e.Scheme(1));
  const int calculated = e.RowOf(true);
  ASSERT_GE(calculated, 0);
  e.list->setCurrentRow(calculated);
  e.Click("DeleteEventButton2010");
  EXPECT_EQ(e.boxes, std::vector<std::string>{"You cannot delete an Orbisal calculated event!"});
  e.Click("EditEventButton2010");
  // A double click is a second way to open an event, apart from the Edit button, and has to be
  // refused too.
  emit e.list->itemDoubleClicked(e.list->currentItem());
  EXPECT_FALSE(e.FormShown());
  EXPECT_EQ(e.boxes.size(), 1u);  // opening one says nothing
  EXPECT_EQ(testing::ReadFile(e.Scheme(1)), before);

  // A dated event opens for editing and is deleted after its question.
  const int dated = e.RowOf(false);
  ASSERT_GE(dated, 0);
  const std::size_t count = e.tabs->Model().Records().size();
  e.list->setCurrentRow(dated);
  e.Click("EditEventButton2010");
  EXPECT_TRUE(e.FormShown());
  // Drops the earlier refusal, so the size check below counts the question alone.
  e.boxes.clear();
  e.Click("DeleteEventButton2010");
  ASSERT_EQ(e.boxes.size(), 1u);
  // Finding the text at position 0 is a prefix test; the rest of the question may vary.
  EXPECT_EQ(e.boxes[0].rfind("Delete Event?", 0), 0u) << e.boxes[0];
  // The edit form opened above has to be gone once its event is deleted.
  EXPECT_FALSE(e.FormShown());
  EXPECT_EQ(e.tabs->Model().Records().size(), count - 1);
}

TEST(EventsTabs, OnTheMasterSchemeACalculatedEventGetsItsOwnRefusal) {
  Editor e;
  e.form.findChild<QComboBox*>("SchemeBox")->setCurrentIndex(0);
  ASSERT_EQ(e.tabs->Model().Schemes().chosen, 0);
  // The row is looked up after the scheme changed, as the records may differ from those of the
  // scheme before.
  e.list->setCurrentRow(e.RowOf(true));
  e.Click("DeleteEventButton2010");
  e.list->setCurrentRow(e.RowOf(false));
  e.Click("DeleteEventButton2010");
  // The first text shows that being calculated is tested ahead of being on the master scheme,
  // where both reasons apply.
  EXPECT_EQ(e.boxes, (std::vector<std::string>{"You cannot delete an Orbisal calculated event!",
                                               "You cannot delete an event from the Master Event File !!"}));
}

// Once built, the Events tab shows the chosen picture (read and decoded
// beside the making of the page); a file that does not read leaves none.
TEST(EventsTabs, ShowsItsPictureOnceBuilt) {
  for (const bool readable : {true, false}) {
    SCOPED_TRACE(readable ? "a picture" : "no picture");
    testing::TempDir dir;
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(QColor(100, 150, 200));
    // In the second pass the path is set but no file is written there, so reading it fails.
    const fs::path file = dir.path() / "Beach.png";
    if (readable) {
      ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
    }
    ProgramCore core;
    core.selected = {2026, 3, 10};
    core.settings.EventsImagePath = file.string();
    // The comparison below is exact, so the contrast setting must leave the pixels as they are.
    core.settings.EventsContrast = 0;
    TForm1 form;
    auto* tabs = new EventsTabs(form, core, dir.path(), EventsHome{}, {});
    tabs->Start();
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Events));
    auto* shown = form.findChild<QLabel*>("EventsImage");
    ASSERT_NE(shown, nullptr);
    if (readable) {
      // Converting both sides to one format compares size and colours, not how each image happens
      // to be stored.
      EXPECT_EQ(shown->pixmap().toImage().convertToFormat(QImage::Format_RGB888),
                picture.convertToFormat(QImage::Format_RGB888));
    } else {
      EXPECT_TRUE(shown->pixmap().isNull());
    }
  }
}

// The rows show the year's events in date order, each name whole in its tip;
// a left press on any of a row's texts takes the calendar to its date.
TEST(EventsTabs, RowsShowTheEventsAndAPressSelectsTheirDate) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  ProgramCore core;
  core.selected = {2026, 3, 10};
  TForm1 form;
  std::vector<CivilDate> selected;
  auto* tabs = new EventsTabs(form, core, dir.path(), EventsHome{}, [&selected](CivilDate d) { selected.push_back(d); });
  tabs->Start();
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Events));
  auto* rows = form.findChild<ShadowedTexts*>("EventRows");
  ASSERT_NE(rows, nullptr);
  const MonthEventLines& sorted = tabs->Model().SortedSlots();
  const struct {
    int slot;
    const char* name;  // the name's, the weekday's and the date's places
    const char* weekday;
    const char* date;
  } cases[] = {{1, "Label85", "Label127", "Label142"}, {26, "Label113", "Label158", "Label173"},
               {40, "Label187", "Label188", "Label189"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const ActiveEventSlot& s = sorted[static_cast<std::size_t>(c.slot)];
    // An empty slot would let the text checks pass without showing anything.
    ASSERT_FALSE(s.name.empty());
    const EventRowTexts texts = EventRow(s);
    const int name = rows->Find(c.name);
    EXPECT_EQ(rows->ToolTip(name), Show(texts.name));
    // The expected text is cut with the widget's own font and width, so the check holds whatever
    // font the machine has.
    EXPECT_EQ(rows->Text(name), rows->Look().fontMetrics().elidedText(Show(texts.name), Qt::ElideMiddle,
                                                                        rows->TextRect(name).width()));
    EXPECT_EQ(rows->Text(rows->Find(c.weekday)), Show(texts.weekday));
    EXPECT_EQ(rows->Text(rows->Find(c.date)), Show(texts.date));
    for (const char* place : {c.name, c.weekday, c.date}) {
      // Cleared for each place, so the comparison also proves that one press reports exactly one
      // date.
      selected.clear();
      const QPoint at = rows->TextRect(rows->Find(place)).center();
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), rows->mapToGlobal(QPointF(at)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(rows, &press);
      // The slot gives only month and day; the year is that of the selected date, 10 March 2026.
      EXPECT_EQ(selected, (std::vector<CivilDate>{{2026, s.month, s.day}}));
    }
  }
}

}  // namespace
}  // namespace orbisal
