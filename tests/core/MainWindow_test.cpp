#include "core/gui/PagesF.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

namespace {

TEST(MainWindow, OpensAndClosesCleanly) {
  auto* form = new orbisal::TForm1;
  form->show();
  QApplication::processEvents();
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(form->findChild<QTabWidget*>("PageControl1"), nullptr);
  EXPECT_TRUE(form->close());
  delete form;
}

}  // namespace
