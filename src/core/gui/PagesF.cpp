#include "core/gui/PagesF.h"

#include "platform/Version.h"

#include <QLabel>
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

}  // namespace orbisal
