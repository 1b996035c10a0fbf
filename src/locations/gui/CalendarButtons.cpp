/*
 * Adds the clock and home buttons to the Calendar tab, each placed just after a given widget in
 * its row, or in the tab's top right corner when there is no such row. Left clicks go on to the
 * LocationsLinks object. A right press on the home button is caught by an event filter, which
 * opens or closes a small panel listing the drive lines. Buttons, panel and filter all have Qt
 * parents and are deleted with the tab.
 */
#include "locations/gui/LocationsLinks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orbisal {

namespace {

// Finds the row layout that holds `button` under `root`.
QBoxLayout* RowOf(QWidget& root, QWidget* button) {
  for (QBoxLayout* row : root.findChildren<QBoxLayout*>()) {
    // indexOf() sees only a layout's direct items, so the row found is the one actually holding
    // the button and not a layout around it.
    if (row->indexOf(button) >= 0) return row;
  }
  return nullptr;
}

class HomeChooserFilter : public QObject {
 public:
  HomeChooserFilter(QToolButton* button, QWidget* panel, QListWidget* list,
                    std::function<std::vector<std::string>()> driveLines)
      : QObject(button), button_(button), panel_(panel), list_(list), driveLines_(std::move(driveLines)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == button_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      JvToolButton52MouseDown();
      // Consumes the right press so that the button does not act on it; left presses fall through
      // and still end in clicked.
      return true;
    }
    return false;
  }

  // The right button shows the disk-space panel, filled afresh, or hides it.
  void JvToolButton52MouseDown() {
    if (panel_->isVisible()) {
      panel_->hide();
      return;
    }
    list_->clear();
    // The function may be empty; the panel then opens with an empty list.
    if (driveLines_) {
      for (const std::string& line : driveLines_()) list_->addItem(QString::fromStdString(line));
    }
    if (list_->count() > 0) list_->setCurrentRow(0);
    // Prefers 355 pixels down but stays inside the tab: for a panel 90 high, a tab of 600 gives
    // 355, one of 400 gives 310, and one of 60 gives 0 instead of -30.
    panel_->move(0, std::max(0, std::min(355, panel_->parentWidget()->height() - panel_->height())));
    panel_->show();
    panel_->raise();
  }

 private:
  QToolButton* button_;
  QWidget* panel_;
  QListWidget* list_;
  std::function<std::vector<std::string>()> driveLines_;
};

}  // namespace

QToolButton* InstallDeskClockOpener(QWidget& calendarTab, QWidget* beside, LocationsLinks& locations) {
  auto* button = new QToolButton(&calendarTab);
  button->setObjectName("Image3");
  button->setText("Clock");
  button->setToolTip("Clock Control Panel");
  if (QBoxLayout* row = beside ? RowOf(calendarTab, beside) : nullptr) {
    row->insertWidget(row->indexOf(beside) + 1, button);
  } else {
    // Four pixels from the right edge: a tab 500 wide and a button 40 wide give x = 456. The lower
    // bound keeps the button visible on a tab that is narrow or not yet sized.
    button->move(std::max(0, calendarTab.width() - button->sizeHint().width() - 4), 4);
    button->raise();
  }
  QObject::connect(button, &QToolButton::clicked, &locations, [&locations] { locations.OpenDeskClock(); });
  return button;
}

QToolButton* InstallHomeChooser(QWidget& calendarTab, QWidget* beside, LocationsLinks& locations,
                                std::function<std::vector<std::string>()> driveLines) {
  auto* button = new QToolButton(&calendarTab);
  button->setObjectName("JvToolButton52");
  button->setText("Home");
  button->setToolTip("Select Home Location");
  if (QBoxLayout* row = beside ? RowOf(calendarTab, beside) : nullptr) {
    row->insertWidget(row->indexOf(beside) + 1, button);
  } else {
    button->move(std::max(0, calendarTab.width() - button->sizeHint().width() - 4), 4);
    button->raise();
  }

  auto* panel = new QFrame(&calendarTab);
  panel->setObjectName("Panel21");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(2, 2, 2, 2);
  auto* list = new QListWidget(panel);
  list->setObjectName("ListBox1");
  panelLayout->addWidget(list);
  // At most 520 wide and no wider than the tab: a tab of 400 gives 400, and one with no width yet
  // counts as 520.
  panel->resize(std::min(calendarTab.width() > 0 ? calendarTab.width() : 520, 520), 90);
  panel->hide();
  auto* filter = new HomeChooserFilter(button, panel, list, std::move(driveLines));
  button->installEventFilter(filter);

  QObject::connect(button, &QToolButton::clicked, &locations, [&locations, button] {
    // The remembered city is selected before the menu is fetched and opened, so the menu comes up
    // after that change. It drops from the button's lower left corner, and a null menu is simply
    // not shown.
    locations.SelectRememberedCity();
    if (QMenu* menu = locations.FavouritesMenu()) menu->popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  return button;
}

}  // namespace orbisal
