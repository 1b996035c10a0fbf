#include "locations/gui/NewCityForm.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimeEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "locations/FavouritesStore.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

TEST(TNewCityForm, RefusesBadInputKeepingItAndSavesAGoodCity) {
  testing::TempDir dir;
  const fs::path data = fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data";
  fs::copy_file(data / "TimeZones.TXT", dir.path() / "TimeZones.TXT");
  fs::copy_file(data / "User Defined_4.TXT", dir.path() / "User Defined_4.TXT");
  const std::string before = testing::ReadFile(dir.path() / "User Defined_4.TXT");
  TNewCityForm form(dir.path());
  std::vector<std::string> errors;
  form.showError = [&errors](const QString& text) { errors.push_back(text.toStdString()); };
  form.StartNew();
  form.NewCityEdit->setText("Tromso");
  form.NewCountryEdit->setText("Norway");
  form.LatitudeEdit->setText("96.5");
  form.LongitudeEdit->setText("18.96");
  form.BearingWECombo->setCurrentIndex(1);
  EXPECT_EQ(form.Button2Click().toStdString(), "Latitude must be between 0 and 90");
  EXPECT_EQ(errors, std::vector<std::string>{"Latitude must be between 0 and 90"});  // in a box
  EXPECT_EQ(form.LatitudeEdit->text().toStdString(), "96.5");  // the input stays for correcting
  EXPECT_EQ(testing::ReadFile(dir.path() / "User Defined_4.TXT"), before);
  form.LatitudeEdit->setText("69.65");
  form.DSTRuleRadio->setChecked(true);
  form.ApplyPreset(3);  // EU
  EXPECT_EQ(form.Button2Click().toStdString(), "");
  const UserDefinedFile u = ReadUserDefinedFile(dir.path() / "User Defined_4.TXT");
  ASSERT_EQ(u.records.size(), 8u);
  const auto it = std::find_if(u.records.begin(), u.records.end(),
                               [](const LocationRecord& r) { return Line(r, kLocCity) == "Tromso"; });
  ASSERT_NE(it, u.records.end());
  EXPECT_EQ(Line(*it, kLocRank), "8");
  EXPECT_EQ(Line(*it, kLocEastWest), "E");
  EXPECT_EQ(Line(*it, kLocEndTime), "02:00");
  EXPECT_EQ(Line(*it, kLocZone), "16");
}

// Each coloured box fills in its region's whole rule while "Daylight Saving
// As Per Rule" is chosen, and does nothing otherwise; both boxes of a pair
// give the same rule.
TEST(TNewCityForm, TheColouredBoxesFillInTheirRegionsRule) {
  testing::TempDir dir;
  fs::copy_file(fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data" / "TimeZones.TXT",
                dir.path() / "TimeZones.TXT");
  TNewCityForm form(dir.path());
  const auto click = [&form](const char* name) {
    auto* label = form.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(label, &press);
  };
  const auto rule = [&form] {
    std::string text;
    for (const char* name : {"DSTStartDayCombo", "DSTStartWeekDayCombo", "DSTStartMonthCombo", "DSTEndDayCombo",
                             "DSTEndWeekDayCombo", "DSTEndMonthCombo"})
      text += form.findChild<QComboBox*>(name)->currentText().toStdString() + " ";
    for (const char* name : {"DSTStartTimeCombo", "DSTEndTimeCombo"})
      text += form.findChild<QTimeEdit*>(name)->time().toString("hh:mm").toStdString() + " ";
    return text;
  };
  const std::string untouched = rule();
  click("Label3");  // no rule chosen: nothing
  EXPECT_EQ(rule(), untouched);
  form.DSTRuleRadio->setChecked(true);
  // The record keeps standard time: the ends at 2 am and 3 am of summer
  // time are 01:00 and 02:00.
  struct Case {
    const char *first, *second, *rule;
    const char *startCaption, *endCaption;
  };
  const Case cases[] = {
      {"Label3", "Label9", "Last Sunday March Last Sunday October 01:00 01:00 ",
       "UK DST Begins: Last Sunday in March at 1 am", "UK DST Ends: Last Sunday in October at 2 am"},
      {"Label10", "Label11", "2nd Sunday March 1st Sunday November 02:00 01:00 ",
       "US/CAN DST Begins: 2nd Sunday in March at 2 am", "US/CAN DST Ends:1st Sunday in November at 2 am"},
      {"Label12", "Label13", "1st Sunday October 1st Sunday April 02:00 02:00 ",
       "Aus DST Begins: 1st Sunday in October at 2 am", "Aus DST Ends: 1st Sunday in April at 3 am"},
      {"Label16", "Label17", "Last Sunday March Last Sunday October 02:00 02:00 ",
       "EU DST Begins: Last Sunday in March at 2 am", "EU DST Ends: Last Sunday in October at 3 am"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form.findChild<QLabel*>(c.first)->text().toStdString(), c.startCaption);
    EXPECT_EQ(form.findChild<QLabel*>(c.second)->text().toStdString(), c.endCaption);
    for (const char* box : {c.first, c.second}) {
      form.ApplyPreset(c.first == std::string("Label3") ? 3 : 0);  // another rule first
      click(box);
      EXPECT_EQ(rule(), c.rule) << box;
    }
  }
  const auto texts = form.findChildren<QLabel*>();
  const auto shows = [&texts](const char* text) {
    return std::any_of(texts.begin(), texts.end(), [text](QLabel* l) { return l->text() == text; });
  };
  EXPECT_TRUE(shows("Click the coloured boxes to pre-fill DST rule boxes."));
  EXPECT_TRUE(shows("Click the Save button when all fields completed!"));
}

// In degrees and minutes the decimal fields show what was read, to five
// decimals; minutes past 59 are refused.
TEST(TNewCityForm, DegreesAndMinutesFillTheDecimalFields) {
  testing::TempDir dir;
  const fs::path data = fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data";
  fs::copy_file(data / "TimeZones.TXT", dir.path() / "TimeZones.TXT");
  fs::copy_file(data / "User Defined_4.TXT", dir.path() / "User Defined_4.TXT");
  TNewCityForm form(dir.path());
  std::vector<std::string> errors;
  form.showError = [&errors](const QString& text) { errors.push_back(text.toStdString()); };
  form.askYesNo = [](const QString&, const QString&) { return true; };
  form.StartNew(true);
  EXPECT_TRUE(form.CheckBox1->isChecked());
  EXPECT_FALSE(form.LatDegEdit->isHidden());
  EXPECT_EQ(form.LatMinEdit->text().toStdString(), "00");
  form.NewCityEdit->setText("Galway");
  form.NewCountryEdit->setText("Ireland");
  form.LatDegEdit->setText("53");
  form.LatMinEdit->setText("60");
  form.LonDegEdit->setText("9");
  form.LonMinEdit->setText("3");
  EXPECT_EQ(form.Button2Click().toStdString(), "Latitude minutes must be in range 0 to 59!");
  form.LatMinEdit->setText("16");
  EXPECT_EQ(form.Button2Click().toStdString(), "");
  const UserDefinedFile u = ReadUserDefinedFile(dir.path() / "User Defined_4.TXT");
  const auto it = std::find_if(u.records.begin(), u.records.end(),
                               [](const LocationRecord& r) { return Line(r, kLocCity) == "Galway"; });
  ASSERT_NE(it, u.records.end());
  EXPECT_EQ(Line(*it, kLocLatitude), "53.26667");
  EXPECT_EQ(Line(*it, kLocLongitude), "9.05000");
  form.CheckBox1->setChecked(false);
  EXPECT_TRUE(form.LatDegEdit->isHidden());
}

// Without a rule the question comes first; "No" writes nothing.
TEST(TNewCityForm, NoRuleAsksFirstAndNoWritesNothing) {
  testing::TempDir dir;
  const fs::path data = fs::path(ORBISAL_SOURCE_DIR) / "data" / "program" / "Data";
  fs::copy_file(data / "TimeZones.TXT", dir.path() / "TimeZones.TXT");
  fs::copy_file(data / "User Defined_4.TXT", dir.path() / "User Defined_4.TXT");
  const std::string before = testing::ReadFile(dir.path() / "User Defined_4.TXT");
  TNewCityForm form(dir.path());
  QString title;
  form.askYesNo = [&title](const QString& t, const QString&) {
    title = t;
    return false;
  };
  form.StartNew();
  form.NewCityEdit->setText("Galway");
  form.NewCountryEdit->setText("Ireland");
  form.LatitudeEdit->setText("53.27");
  form.LongitudeEdit->setText("9.05");
  EXPECT_EQ(form.Button2Click().toStdString(), "");
  EXPECT_EQ(title.toStdString(), "Time Zone Difference");
  EXPECT_EQ(testing::ReadFile(dir.path() / "User Defined_4.TXT"), before);
}

}  // namespace
}  // namespace orbisal
