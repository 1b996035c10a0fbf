#include "locations/gui/NewCityForm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "locations/FavouritesStore.h"
#include "support/TempDir.h"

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
  form.StartNew();
  form.NewCityEdit->setText("Tromso");
  form.NewCountryEdit->setText("Norway");
  form.LatitudeEdit->setText("96.5");
  form.LongitudeEdit->setText("18.96");
  form.BearingWECombo->setCurrentIndex(1);
  EXPECT_EQ(form.Button2Click().toStdString(), "Latitude must be between 0 and 90");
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

}  // namespace
}  // namespace orbisal
