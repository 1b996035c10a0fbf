#include "events/gui/OnThisDayTab.h"

#include <gtest/gtest.h>

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <optional>
#include <utility>
#include <vector>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "events/TextLines.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// The tab on a copy of the shipped program folder.
struct Tab {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  OnThisDayTab* tab = nullptr;

  explicit Tab(bool editorHidden) {
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    core.selected.year = 2026;
    core.selected.month = 12;
    core.selected.day = 29;
    core.settings.QuoteEditorHidden = editorHidden;
    tab = new OnThisDayTab(form, core, dir.path());
    tab->Start();
    form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
  }
  template <class T>
  T* Find(const char* name) const { return form.findChild<T*>(name); }
};

TEST(OnThisDayTab, QShowsTheEditorOverThePictureAndTheSettingFollows) {
  for (const bool hidden : {true, false}) {
    Tab t(hidden);
    auto* q = t.Find<QPushButton>("RxQuoteBut2010");
    auto* panel = t.Find<QGroupBox>("QuotePanel");
    auto* picture = t.Find<QLabel>("OnThisDayImg");
    ASSERT_TRUE(q && panel && picture);
    EXPECT_EQ(q->isChecked(), !hidden);
    EXPECT_EQ(panel->isHidden(), hidden);
    EXPECT_EQ(picture->isHidden(), !hidden);
    q->click();
    EXPECT_EQ(t.core.settings.QuoteEditorHidden, !hidden);
    EXPECT_EQ(panel->isHidden(), !hidden);
    EXPECT_EQ(picture->isHidden(), hidden);
  }
}

// Every shipped day file, shown and saved unchanged, is the same bytes.
TEST(OnThisDayTab, EachShippedDayFileSavesBackToTheSameBytes) {
  Tab t(true);
  auto* picker = t.Find<QDateEdit>("OnThisDayPicker");
  auto* save = t.Find<QPushButton>("JvImgBtn33");
  ASSERT_TRUE(picker && save);
  const fs::path shipped = fs::path(ORBISAL_SHIPPED_DATA) / "On This Day";
  int checked = 0;
  for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
    picker->setDate(date);
    save->click();
    ++checked;
  }
  EXPECT_EQ(checked, 366);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".TXT") continue;
    const fs::path copy = t.dir.path() / "On This Day" / fs::relative(entry.path(), shipped);
    EXPECT_EQ(testing::ReadFile(copy), testing::ReadFile(entry.path())) << entry.path().filename();
    // The save went through: its first backup is there.
    EXPECT_TRUE(fs::exists(fs::path(copy).replace_extension(".BAK"))) << entry.path().filename();
    ++files;
  }
  EXPECT_EQ(files, 366);
}

TEST(OnThisDayTab, PressingTheOptionsSaveButtonShowsTheQuotationEditor) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  ProgramCore core;
  TForm1 form;
  core.settings.QuoteEditorHidden = true;
  auto* tab = new OnThisDayTab(form, core, dir.path());
  tab->Start();
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
  auto* q = form.findChild<QPushButton*>("RxQuoteBut2010");
  auto* panel = form.findChild<QGroupBox*>("QuotePanel");
  ASSERT_TRUE(q && panel);
  ASSERT_FALSE(q->isChecked());
  // As the Options page's Save Settings button's press tells its followers.
  for (const auto& pressed : core.options.savePressed) pressed();
  EXPECT_TRUE(q->isChecked());
  EXPECT_FALSE(panel->isHidden());
  EXPECT_FALSE(core.settings.QuoteEditorHidden);
  for (const auto& pressed : core.options.savePressed) pressed();  // already down: stays so
  EXPECT_TRUE(q->isChecked());
}

TEST(OnThisDayTab, TheRebuildOverwritesEditedDaysOnlyWhenConfirmedAndKeepsTheText) {
  Tab t(true);
  auto* memo = t.Find<QPlainTextEdit>("Memo1");
  ASSERT_NE(memo, nullptr);
  EXPECT_TRUE(memo->toPlainText().contains("Becket"));
  const fs::path day = t.dir.path() / "On This Day/336 - 366 December/364DEC29.TXT";
  const fs::path backup = t.dir.path() / "On This Day/336 - 366 December/364DEC29.BAK";
  t.dir.Write("On This Day/336 - 366 December/364DEC29.TXT", "my own words\r\n");
  t.dir.Write("On This Day/336 - 366 December/364DEC29.BAK", "kept\r\n");
  memo->setPlainText("typed");
  auto* today = t.Find<QPushButton>("Button13");
  ASSERT_NE(today, nullptr);
  for (const bool yes : {false, true}) {
    t.tab->confirmRebuild = [yes] { return yes; };
    emit today->customContextMenuRequested({1, 1});
    EXPECT_EQ(testing::ReadFile(day).find("my own words") == std::string::npos, yes);
  }
  EXPECT_EQ(testing::ReadFile(backup), "kept\r\n");
  EXPECT_EQ(memo->toPlainText(), "typed");
}

// The tab before its page is built: no widgets, and the page built late
// shows what one built at the start shows.
struct LateTab {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  OnThisDayTab* tab = nullptr;

  explicit LateTab(bool editorHidden) {
    fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
    core.selected = {2026, 12, 29};
    core.settings.QuoteEditorHidden = editorHidden;
    tab = new OnThisDayTab(form, core, dir.path());
    tab->Start();
  }
  // What the page shows: the date, the day's text, the quotation and its
  // author, the counter, the Q button and which of the editor and picture is up.
  std::vector<QString> Shown() const {
    auto* q = form.findChild<QPushButton*>("RxQuoteBut2010");
    return {form.findChild<QDateEdit*>("OnThisDayPicker")->date().toString(Qt::ISODate),
            form.findChild<QPlainTextEdit*>("Memo1")->toPlainText(),
            form.findChild<QPlainTextEdit*>("Memo3")->toPlainText(),
            form.findChild<QLabel*>("Label333")->text(),
            q->isChecked() ? "Q down" : "Q up",
            form.findChild<QGroupBox*>("QuotePanel")->isHidden() ? "editor hidden" : "editor shown",
            form.findChild<QLabel*>("OnThisDayImg")->isHidden() ? "picture hidden" : "picture shown"};
  }
};

TEST(OnThisDayTab, APageBuiltAtItsFirstVisitShowsWhatOneBuiltAtTheStartShows) {
  for (const bool hidden : {true, false}) {
    LateTab early(hidden), late(hidden);
    early.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
    EXPECT_EQ(late.form.findChild<QPlainTextEdit*>("Memo1"), nullptr);
    // The quotation the Calendar tab reads is the editor's, built or not.
    const auto quotation = late.tab->EditorQuotation();
    ASSERT_TRUE(quotation.has_value());
    EXPECT_EQ(quotation, early.tab->EditorQuotation());
    // The selected date follows the tab's date at the start, built or not.
    EXPECT_EQ(late.core.selected.year, 2026);
    late.core.selected = {2027, 1, 2};
    early.core.selected = {2027, 1, 2};
    late.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
    EXPECT_EQ(late.Shown(), early.Shown());
    EXPECT_EQ(late.tab->EditorQuotation(), quotation);
    // Built once: a second call makes nothing more.
    const auto count = late.form.findChildren<QObject*>().size();
    late.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
    EXPECT_EQ(late.form.findChildren<QObject*>().size(), count);
  }
}

// The Calendar tab's Random and the Options tab's Save Settings act on the
// tab before its page is built as on the page; the page then shows their
// outcome.
TEST(OnThisDayTab, TheOtherTabsActOnThePageBeforeItIsBuilt) {
  LateTab t(true);
  int shown = 0;
  std::optional<std::pair<QString, QString>> drawn;
  t.tab->OnQuotationShown([&] {
    ++shown;
    drawn = t.tab->EditorQuotation();
  });
  for (int draw = 0; draw < 5; ++draw) t.tab->RandomButtonClick();
  EXPECT_EQ(shown, 5);
  ASSERT_TRUE(drawn.has_value());
  for (const auto& pressed : t.core.options.savePressed) pressed();
  EXPECT_FALSE(t.core.settings.QuoteEditorHidden);
  EXPECT_EQ(t.form.findChild<QPlainTextEdit*>("Memo3"), nullptr);
  t.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::OnThisDay));
  EXPECT_EQ(t.tab->EditorQuotation(), drawn);
  EXPECT_EQ(t.form.findChild<QPlainTextEdit*>("Memo3")->toPlainText(), drawn->first);
  EXPECT_TRUE(t.form.findChild<QPushButton*>("RxQuoteBut2010")->isChecked());
  EXPECT_FALSE(t.form.findChild<QGroupBox*>("QuotePanel")->isHidden());
  // The hook now follows the page's own buttons.
  t.form.findChild<QPushButton*>("RandomButton")->click();
  EXPECT_EQ(shown, 6);
  t.tab->RandomButtonClick();
  EXPECT_EQ(shown, 7);
}

}  // namespace
}  // namespace orbisal
