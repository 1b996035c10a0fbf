/*
 * Checks the contacts page of a real main window on a temporary copy of the shipped data: its
 * switch to the dialling codes, its stored filter, its captions and its refusal to change a
 * damaged contacts file. The widgets are there as soon as the tab is constructed, so tests of
 * layout and switching do without Start, while those of the filter and the contacts file call it.
 * Widgets are found by object name and driven by clicks or sent mouse events.
 */
#include "events/gui/PimTab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <set>

#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// Sends only the press, without a release, and the event is handled before this returns. The
// global position merely repeats the local one.
void Press(QWidget* w, Qt::MouseButton button) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}

TEST(PimTab, TheLabelsSwitchBetweenContactsAndDiallingCodes) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  ProgramCore core;
  TForm1 form;
  new PimTab(form, core, dir.path(), ContactKindFilter::kAll);
  auto* toCodes = form.findChild<QLabel*>("Label62");
  auto* toContacts = form.findChild<QLabel*>("Label61");
  auto* panel = form.findChild<QWidget*>("Panel4");
  ASSERT_TRUE(toCodes && toContacts && panel);
  // The window is never shown, so isVisible would be false in either state; isHidden tells whether
  // the panel itself was hidden.
  EXPECT_TRUE(panel->isHidden());
  Press(toCodes, Qt::RightButton);  // any button
  EXPECT_FALSE(panel->isHidden());
  auto* byCode = form.findChild<QComboBox*>("DiallingByCode");
  auto* byName = form.findChild<QComboBox*>("DiallingByName");
  ASSERT_TRUE(byCode && byName);
  // Both boxes list the same entries, one ordered by code and one by name, so their lengths must
  // agree.
  EXPECT_EQ(byCode->count(), byName->count());
  EXPECT_GT(byCode->count(), 200);
  EXPECT_EQ(byName->currentText(), "93 - Afghanistan");
  Press(toContacts, Qt::LeftButton);
  EXPECT_TRUE(panel->isHidden());
}

// The view chosen is the one the settings keep for the next start.
TEST(PimTab, TheFilterButtonsSetTheStoredView) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  ProgramCore core;
  TForm1 form;
  auto* pim = new PimTab(form, core, dir.path(), ContactKindFilter::kAll);
  pim->Start();
  form.findChild<QPushButton*>("RxBusinessBut")->click();
  EXPECT_EQ(pim->Filter(), ContactKindFilter::kBusiness);
  EXPECT_EQ(core.settings.FavouriteContact, 1);
  // Pressed after Business has stored 1, so the 0 must come from this button and cannot be a value
  // left from the start.
  form.findChild<QPushButton*>("RxPersonalBut")->click();
  EXPECT_EQ(core.settings.FavouriteContact, 0);
}

// Each field says what it holds; no caption is cut.
TEST(PimTab, TheFieldsCarryTheirCaptionsWhole) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  ProgramCore core;
  TForm1 form;
  new PimTab(form, core, dir.path(), ContactKindFilter::kAll);
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Pim));
  // As sets, these answer only whether a text occurs; the same caption on several labels counts
  // once.
  std::set<std::string> captions, hints;
  for (const QLabel* label : sheet->findChildren<QLabel*>()) {
    captions.insert(label->text().toStdString());
    // A label narrower than its size hint would cut its text in the font in use.
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  for (const QLineEdit* edit : sheet->findChildren<QLineEdit*>()) hints.insert(edit->toolTip().toStdString());
  for (const char* text : {"Home Telephone Number", "Mobile Phone Number", "Work Telephone Number"}) {
    EXPECT_TRUE(captions.count(text)) << text;
    EXPECT_TRUE(hints.count(text)) << text;
  }
  // The caption has a leading "@ " that the field's hint does not, so this pair is checked apart
  // from the loop.
  EXPECT_TRUE(captions.count("@ E-Mail Addresses"));
  EXPECT_TRUE(hints.count("E-Mail Addresses"));
}

// A contacts file that holds more than the book reads: no box at start (the
// start-up's box named it), and no form opens for a change it would refuse.
TEST(PimTab, ADamagedContactsFileIsShownAndNotChanged) {
  testing::TempDir dir;
  fs::copy(ORBISAL_SHIPPED_DATA, dir.path(), fs::copy_options::recursive);
  const fs::path file = dir.path() / "Data/CONTACTS.TXT";
  // One record whose fifth line is 300 characters long, more than the book reads.
  const std::string damaged = "1\r\n\r\nMr\r\nLong\r\n" + std::string(300, 'x') + "\r\n";
  // Binary mode keeps the line ends exact for the final comparison, and the temporary stream
  // closes at the end of the statement, so the file is complete before the tab is constructed.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
  ProgramCore core;
  TForm1 form;
  auto* pim = new PimTab(form, core, dir.path(), ContactKindFilter::kAll);
  std::vector<std::string> boxes;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back(box->text().toStdString());
      box->done(0);
    }
  });
  // Started ahead of Start, so that an unwanted box there would be recorded and closed instead of
  // blocking the test.
  closer.start(10);
  pim->Start();
  EXPECT_TRUE(boxes.empty());
  form.findChild<QPushButton*>("NewContactButton2010")->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("could not be read whole"), std::string::npos) << boxes[0];
  // The unchanged caption shows that the button did not go over to entering a contact.
  EXPECT_EQ(form.findChild<QPushButton*>("NewContactButton2010")->text(), "New Contact");
  EXPECT_EQ(testing::ReadFile(file), damaged);
}

}  // namespace
}  // namespace orbisal
