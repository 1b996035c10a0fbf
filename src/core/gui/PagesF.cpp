#include "core/gui/PagesF.h"

#include "platform/Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

namespace orbisal {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(QString("%1 %2").arg(kProductName, kVersionText));
  auto* pages = new QTabWidget(this);
  pages->setObjectName("PageControl1");
  auto* calendar = new QLabel(tr("Calendar"), pages);
  calendar->setAlignment(Qt::AlignCenter);
  pages->addTab(calendar, tr("Calendar"));
  setCentralWidget(pages);
  resize(960, 640);
}

void TForm1::Details1Click() {
  if (programStopping) return;
  if (tabShowGuard) {
    // The form goes through its show events without appearing.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    tabShowGuard = false;
    return;
  }
  showNormal();
  raise();
  activateWindow();
}

void TForm1::ShowFromOtherInstance() {
  if (programStopping) return;
  Details1Click();
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 576) / 2, area.y() + (area.height() - 480) / 2);
  }
}

}  // namespace orbisal
