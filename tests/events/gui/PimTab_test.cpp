#include "events/gui/PimTab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "core/gui/PagesF.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

void Press(QWidget* w, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

TEST(PimTab, TheLabelsSwitchBetweenContactsAndDiallingCodes) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  TForm1 form;
  new PimTab(form, dir.path(), ContactKindFilter::kAll);
  auto* toCodes = form.findChild<QLabel*>("Label62");
  auto* toContacts = form.findChild<QLabel*>("Label61");
  auto* panel = form.findChild<QWidget*>("Panel4");
  ASSERT_TRUE(toCodes && toContacts && panel);
  EXPECT_TRUE(panel->isHidden());
  Press(toCodes, Qt::RightButton);  // any button
  EXPECT_FALSE(panel->isHidden());
  auto* byCode = form.findChild<QComboBox*>("DiallingByCode");
  auto* byName = form.findChild<QComboBox*>("DiallingByName");
  ASSERT_TRUE(byCode && byName);
  EXPECT_EQ(byCode->count(), byName->count());
  EXPECT_GT(byCode->count(), 200);
  EXPECT_EQ(byName->currentText(), "93 - Afghanistan");
  Press(toContacts, Qt::LeftButton);
  EXPECT_TRUE(panel->isHidden());
}

}  // namespace
}  // namespace orbisal
