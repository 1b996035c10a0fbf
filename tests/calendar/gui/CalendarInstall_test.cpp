#include "calendar/gui/CalendarInstall.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/startup/StartupSequence.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// The main window with the Calendar tab and a stand-in for the quotation
// editor: its Random shows the next quotation, or nothing when the book is empty.
struct QuotationWindow {
  testing::TempDir dir;
  TForm1 form;
  QPlainTextEdit* memo = nullptr;
  QLineEdit* author = nullptr;
  int draws = 0;
  bool empty = false;

  QuotationWindow() {
    StartupResult started;
    started.selected = {2026, 3, 10};
    InstallCalendarTabs(form, started, dir.path(), {});
    memo = new QPlainTextEdit(&form);
    memo->setObjectName("Memo3");
    author = new QLineEdit(&form);
    author->setObjectName("AuthorEdit");
    auto* random = new QPushButton(&form);
    random->setObjectName("RandomButton");
    QObject::connect(random, &QPushButton::clicked, [this] {
      if (empty) return;
      ++draws;
      memo->setPlainText(QString("Quotation %1").arg(draws));
      author->setText("Anonymous");
    });
    InstallCalendarQuotations(form);
  }
  CalendarController& Calendar() { return *CalendarTabsOf(form)->calendar; }
  QLabel* Line(const char* name) { return form.findChild<QLabel*>(name); }
  void Press(QLabel* label) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &event);
  }
};

TEST(CalendarQuotations, TheStatisticsLinesShowTheEditorsQuotation) {
  QuotationWindow w;
  QLabel* quotation = w.Line("Label109");
  QLabel* author = w.Line("Label102");
  ASSERT_NE(quotation, nullptr);
  ASSERT_NE(author, nullptr);
  // One is drawn as the program starts.
  EXPECT_EQ(w.draws, 1);
  EXPECT_EQ(quotation->text(), "\"Quotation 1\"");
  EXPECT_EQ(author->text(), "Anonymous");

  // The next date change shows its statistics there again; a press on
  // either line draws a new quotation.
  w.Calendar().DateTimePicker1Change({2026, 3, 11});
  EXPECT_TRUE(author->text().startsWith("Days: ")) << author->text().toStdString();
  w.Press(author);
  EXPECT_EQ(w.draws, 2);
  EXPECT_EQ(quotation->text(), "\"Quotation 2\"");

  // The return to today shows the editor's quotation while "Show Quotations" is on.
  w.Calendar().RightButtonCal();
  EXPECT_TRUE(author->text().startsWith("Days: "));
  w.Calendar().Options().ShowQuotations = true;
  w.Calendar().RightButtonCal();
  EXPECT_EQ(quotation->text(), "\"Quotation 2\"");
  EXPECT_EQ(w.draws, 2);
}

TEST(CalendarQuotations, AnEmptyQuotationsFileChangesNothing) {
  QuotationWindow w;
  w.Calendar().DateTimePicker1Change({2026, 3, 11});
  const QString statistics = w.Line("Label102")->text();
  w.empty = true;
  w.memo->clear();
  w.author->clear();
  w.Press(w.Line("Label109"));
  EXPECT_EQ(w.Line("Label102")->text(), statistics);
}

}  // namespace
}  // namespace orbisal
