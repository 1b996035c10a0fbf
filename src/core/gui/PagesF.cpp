#include "core/gui/PagesF.h"

#include "core/gui/DesktopServices.h"
#include "core/gui/FormTimerServices.h"
#include "core/gui/TabStrip.h"
#include "core/gui/TrayPictures.h"
#include "core/texts/NameTexts.h"
#include "locations/CityLists.h"
#include "platform/Version.h"
#include "printing/qt/ReportEngines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QMessageBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QScreen>
#include <QSessionManager>
#include <QStackedWidget>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace orbisal {

namespace {

QColor FromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

// The whole screen the window is on; a plain 1024 x 768 where it has none yet.
QRect ScreenArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {}

void TTabSheet::SetBackColor(const QColor& colour) {
  if (colour == backColor_) return;
  backColor_ = colour;
  update();
}

void TTabSheet::SetPaintsItself(bool paintsItself) {
  paintsItself_ = paintsItself;
  setAttribute(Qt::WA_OpaquePaintEvent, paintsItself);
}

void TTabSheet::paintEvent(QPaintEvent*) {
  if (paintsItself_ || !backColor_.isValid()) return;
  QPainter(this).fillRect(rect(), backColor_);
}

void TTabSheet::mousePressEvent(QMouseEvent* event) {
  // The window can be dragged by any bare part of a page.
  if (event->button() == Qt::LeftButton) {
    if (QWindow* handle = window()->windowHandle()) {
      // From here the user places the window.
      if (auto* form = qobject_cast<TForm1*>(window())) form->placePending_ = false;
      handle->startSystemMove();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void TTabSheet::mouseDoubleClickEvent(QMouseEvent* event) {
  // A bare part of a page is the window's own surface: the double click
  // goes on to the window.
  event->ignore();
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(kProgramTitle);
  setWindowIcon(TrayPicture("NADICON"));

  auto* client = new QWidget(this);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new TabStrip(client);
  pages_ = new QStackedWidget(client);
  pages_->setObjectName("PageControl1");
  layout->addWidget(tabs_);
  layout->addWidget(pages_, 1);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  BuildPages();
  BuildMenus();
  tabs_->SetHighlighted(static_cast<int>(TabPageIndex::OnThisDay), true);

  tray_ = new QSystemTrayIcon(TrayPicture(trayPictureName_), this);
  tray_->setObjectName("TrayIcon");
  tray_->setToolTip(windowTitle());
  tray_->setContextMenu(trayMenu_);
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (programStopping) return;
    if (reason == (oneClickOpen ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick)) Details1Click();
  });

  // The window is a fixed frame with a close button only; without a tray the
  // minimise button stays, since closing then minimises.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!TrayAvailable()) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);

  connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::WMQueryEndSession);
  connect(qApp, &QCoreApplication::aboutToQuit, this, &TForm1::WMEndSession);
}

TForm1::~TForm1() {
  if (Timer1) Timer1->stop();
  // The home's clock was the program's (the locations set it): with the
  // window gone, the system's zone is the civil time again.
  SetCivilZone(nullptr);
  RemoveUpdateTrayIcon();
  if (tray_) tray_->hide();
  // The subsystems' controllers are plain QObject children of the form and
  // reach its members (hooks, follower lists) as they go; QObject would
  // delete them only after those members are gone, so they go first. The
  // widgets and the window's own layout stay for QMainWindow to take down.
  // A child may take another with it, hence the guarded pointers.
  QList<QPointer<QObject>> controllers;
  for (QObject* child : children())
    if (!child->isWidgetType() && !qobject_cast<QLayout*>(child)) controllers.append(child);
  for (const QPointer<QObject>& controller : controllers) delete controller.data();
}

void TForm1::StartMainTimer(const std::filesystem::path& programFolder, const std::array<AlarmClockSlot, 4>& alarms) {
  timerServices_ = std::make_unique<FormTimerServices>(*this, programFolder);
  schedule_ = std::make_unique<MainTimerSchedule>(*timerServices_, timerSettings);
  schedule_->alarms = alarms;
  schedule_->Start();
  schedule_->Tick();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  Timer1->setTimerType(Qt::CoarseTimer);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  Timer1->start();
  stopTimers = [this] { Timer1->stop(); };
}

void TForm1::Timer1Timer() {
  // The schedule itself refuses a tick inside a tick (an alarm box or a slow
  // download lets the event loop run meanwhile).
  if (schedule_ && !programStopping) schedule_->Tick();
}

void TForm1::BuildPages() {
  QStringList captions;
  for (int i = 0; i < kTabPageCount; ++i) {
    const TabPage& page = kTabPages[i];
    auto* sheet = new TTabSheet(pages_);
    sheet->setObjectName(QString::fromUtf8(page.sheet.data(), static_cast<int>(page.sheet.size())));
    sheet->SetPaintsItself(page.background == TabBackground::None);
    sheets_[i] = sheet;
    pages_->addWidget(sheet);
    captions << QString::fromUtf8(page.caption.data(), static_cast<int>(page.caption.size()));
  }
  tabs_->SetCaptions(captions);
  connect(tabs_, &TabStrip::CurrentChanging, this, &TForm1::PageControl1Changing);
  connect(tabs_, &TabStrip::CurrentChanged, this, [this](int index) {
    pages_->setCurrentIndex(index);
    TabSheetShow(index);
    PageControl1Change(index);
  });
}

void TForm1::BuildMenus() {
  // The tray menu's program items; the desktop utility items are added by
  // the tools subsystem.
  trayMenu_ = new QMenu(this);
  trayMenu_->setObjectName("PopupMenu1");
  const bool screenSaverService = ScreenSaver::Available();
  PreventScreenSaver1 = trayMenu_->addAction("Prevent Screen Saver", this, &TForm1::PreventScreenSaver1Click);
  PreventScreenSaver1->setObjectName("PreventScreenSaver1");
  PreventScreenSaver1->setCheckable(true);
  PreventScreenSaver1->setVisible(screenSaverService);
  trayMenu_->addSeparator()->setVisible(screenSaverService);
  QAction* show = trayMenu_->addAction(kProgramTitle, this, &TForm1::Details1Click);
  trayMenu_->setDefaultAction(show);
  trayMenu_->addAction("About Orbisal ...", this, &TForm1::Close1Click);
  trayMenu_->addSeparator();
  trayMenu_->addAction("Exit", this, &TForm1::About1Click);
  connect(trayMenu_, &QMenu::aboutToShow, this, [this] { trayMenu_->setEnabled(!programStopping); });

  // The main menu, reached from the window's context menu.
  mainMenu_ = new QMenu(this);
  mainMenu_->setObjectName("MainMenu1");
  PreventScreenSaver2 = mainMenu_->addAction("Prevent Screen Saver", this, &TForm1::PreventScreenSaver1Click);
  PreventScreenSaver2->setObjectName("PreventScreenSaver2");
  PreventScreenSaver2->setCheckable(true);
  PreventScreenSaver2->setVisible(screenSaverService);
  mainMenu_->addSeparator()->setVisible(screenSaverService);
  mainMenu_->addAction("Reset TaskBar Icon", this, &TForm1::ResetTaskBarIcon1Click);
  mainMenu_->addSeparator();
  mainMenu_->addAction(kProgramTitle, this, &TForm1::Details1Click);
  mainMenu_->addAction("About Orbisal ...", this, &TForm1::Close1Click);
  mainMenu_->addSeparator();
  mainMenu_->addAction("Exit", this, &TForm1::About1Click);
}

bool TForm1::TrayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TForm1::AddTrayIcon() {
  tray_->setIcon(TrayPicture(trayPictureName_));
  tray_->setToolTip(windowTitle());
  if (!tray_->isVisible()) tray_->show();
  return TrayAvailable();
}

void TForm1::ResetTaskBarIcon1Click() { AddTrayIcon(); }

void TForm1::PreventScreenSaver1Click() {
  // The check mark shown before the click decides, not the action's own
  // toggle: both copies act alike.
  const bool prevent = minuteStatus.ScreenSaverEnabled == 1;
  if (prevent)
    screenSaver.Inhibit(QStringLiteral("Prevent Screen Saver is checked"));
  else
    screenSaver.UnInhibit();
  minuteStatus.ScreenSaverEnabled = prevent ? 0 : 1;
  minuteStatus.preventScreenSaverChecked = prevent;
  timerSettings.screenSaverPrevented = prevent;
  ShowScreenSaverChecks(prevent);
}

void TForm1::ShowScreenSaverChecks(bool checked) {
  for (QAction* item : {PreventScreenSaver1, PreventScreenSaver2}) {
    if (!item) continue;
    const QSignalBlocker blocker(item);
    item->setChecked(checked);
  }
}

void TForm1::RemoveUpdateTrayIcon() {
  if (!updateTrayIcon) return;
  updateTrayIcon->hide();
  delete updateTrayIcon.data();
}

void TForm1::UnhighlightTabs() {
  for (int i = 0; i < tabs_->Count(); ++i) tabs_->SetHighlighted(i, false);
}

void TForm1::FormDblClick() {
  const QWidget* client = centralWidget();
  PlaceWindow(client->width() / 2, client->height() / 2);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    FormDblClick();
    return;
  }
  QMainWindow::mouseDoubleClickEvent(event);
}

void TForm1::SetTrayPicture(const QString& name) {
  if (name != trayPictureName_) {
    trayPictureName_ = name;
    tray_->setIcon(TrayPicture(name));
  }
  if (tray_->toolTip() != windowTitle()) tray_->setToolTip(windowTitle());
}

int TForm1::ActivePageIndex() const { return tabs_->Current(); }

TTabSheet* TForm1::Sheet(int index) const {
  return index >= 0 && index < kTabPageCount ? sheets_[index] : nullptr;
}

void TForm1::SetPageShowHook(int index, std::function<void()> hook) {
  if (index >= 0 && index < kTabPageCount) showHooks_[index] = std::move(hook);
}

void TForm1::SetPageCaption(int index, std::function<QString()> caption) {
  if (index >= 0 && index < kTabPageCount) pageCaptions_[index] = std::move(caption);
}

void TForm1::SetActivePage(int index) {
  if (index < 0 || index >= kTabPageCount) return;
  if (index == tabs_->Current()) {
    // Already the current page: it is shown again all the same.
    pages_->setCurrentIndex(index);
    TabSheetShow(index);
    return;
  }
  // The program's own switch runs only the new page's show handler.
  QSignalBlocker blocker(tabs_);
  tabs_->SetCurrent(index);
  pages_->setCurrentIndex(index);
  TabSheetShow(index);
}

void TForm1::PlaceWindow(int left, int top) {
  // A window the desktop has not framed yet takes a plain move as its
  // client's place, and jumps by the frame at the next move; the frame
  // position says what every placement here means.
  if (!windowHandle()) winId();
  placed_ = QPoint(left, top);
  placePending_ = true;
  windowHandle()->setFramePosition(placed_);
}

int TForm1::FrameLeft() const { return placePending_ ? placed_.x() : frameGeometry().x(); }

void TForm1::moveEvent(QMoveEvent* event) {
  if (frameGeometry().topLeft() == placed_) placePending_ = false;
  QMainWindow::moveEvent(event);
}

int TForm1::CentredLeft() const {
  const QRect area = ScreenArea(*this);
  return area.x() + (area.width() - kClientWidth) / 2;
}

int TForm1::CentredTop() const {
  const QRect area = ScreenArea(*this);
  return area.y() + (area.height() - 480 + screenYOffset) / 2;
}

int TForm1::HiddenStartTop() const {
  const QRect area = ScreenArea(*this);
  return area.y() + area.height() + 1;
}

QString TForm1::DefaultCaption() const {
  return homeCountryText.isEmpty() ? QString(kProgramTitle) : QString("%1 - %2").arg(kProgramTitle, homeCountryText);
}

void TForm1::Details1Click() {
  if (programStopping) return;
  if (tabShowGuard) {
    // The form goes through its show events without appearing.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    TabSheetShow(ActivePageIndex());
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    tabShowGuard = false;
    return;
  }
  const bool wasVisible = isVisible();
  showNormal();
  if (!wasVisible) TabSheetShow(ActivePageIndex());
  PlaceWindow(FrameLeft(), CentredTop());
  raise();
  activateWindow();
}

void TForm1::ShowFromOtherInstance() {
  if (programStopping) return;
  Details1Click();
  const QRect area = ScreenArea(*this);
  PlaceWindow(area.x() + (area.width() - 576) / 2, area.y() + (area.height() - 480) / 2);
}

void TForm1::SetAboutPicture(const QImage& picture) {
  if (!aboutImg_) {
    aboutImg_ = new QLabel(Sheet(static_cast<int>(TabPageIndex::About)));
    aboutImg_->setObjectName("AboutImg");
    aboutImg_->move(4, 4);
    aboutImg_->lower();
  }
  aboutImg_->setProperty("picture", picture);
  aboutImg_->setPixmap(QPixmap::fromImage(picture));
  aboutImg_->adjustSize();
}

void TForm1::FadeOut() {
  if (!aboutImg_) return;
  const QImage picture = aboutImg_->property("picture").value<QImage>();
  if (picture.isNull()) return;
  if (!fade_) {
    fade_ = new QTimer(this);
    fade_->setInterval(3);
    connect(fade_, &QTimer::timeout, this, [this] {
      const QImage source = aboutImg_->property("picture").value<QImage>();
      // Each colour byte times step / 64: the picture over black at that opacity.
      QImage frame(source.size(), QImage::Format_RGB32);
      frame.fill(Qt::black);
      QPainter painter(&frame);
      painter.setOpacity(fadeStep_ / 64.0);
      painter.drawImage(0, 0, source);
      painter.end();
      aboutImg_->setPixmap(QPixmap::fromImage(frame));
      if (++fadeStep_ > 64) fade_->stop();
    });
  }
  fadeStep_ = 0;
  fade_->start();
}

void TForm1::SetVersionTexts(const QString& about83, const QString& help19) {
  auto place = [](QWidget* sheet, const char* name, const QString& text, int top) {
    auto* label = sheet->findChild<QLabel*>(name);
    if (!label) {
      label = new QLabel(sheet);
      label->setObjectName(name);
    }
    label->setText(text);
    label->adjustSize();
    // Right-aligned to end at x = 564.
    label->move(564 - label->width(), top);
  };
  place(Sheet(static_cast<int>(TabPageIndex::About)), "About83", about83, 360);
  place(Sheet(static_cast<int>(TabPageIndex::Help)), "Help19", help19, 360);
}

void TForm1::Close1Click() {
  if (aboutBox) return aboutBox();
  QMessageBox::about(this, "About Orbisal",
                     QString("%1, v%2 (Build %3)\n\n%4").arg(kProgramTitle, kVersionText, kBuildText, kCityListsCredit));
}

void TForm1::Stop() {
  programStopping = true;
  if (stopTimers) {
    auto stop = std::move(stopTimers);
    stopTimers = nullptr;
    stop();
  }
}

void TForm1::About1Click() {
  Stop();
  if (RunValueDueAtExit(startCount, runAtStartup, windowsVersionIndex) && writeRunAtStartValue) {
    writeRunAtStartValue();
  }
  QCoreApplication::exit(1);
}

void TForm1::WMQueryEndSession(QSessionManager& manager) {
  // The session may end; the program keeps running until it really does (a
  // cancelled logout leaves it as it was).
  Q_UNUSED(manager);
  sessionEnding_ = true;
  if (RunValueDueAtExit(startCount, runAtStartup, windowsVersionIndex) && writeRunAtStartValue) {
    writeRunAtStartValue();
  }
}

void TForm1::WMEndSession() { Stop(); }

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing only hides the window; the program ends by Exit or with the
  // session. Without a tray to come back from, it is minimised instead.
  // When the session really ends, the quit that follows closes the windows
  // itself (not spontaneously); that close is let through.
  if (sessionEnding_ && !event->spontaneous()) {
    event->accept();
    return;
  }
  event->ignore();
  if (TrayAvailable() && tray_->isVisible()) {
    hide();
  } else {
    showMinimized();
  }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  if (!programStopping) mainMenu_->popup(event->globalPos());
}

void TForm1::PageControl1Changing(int from, int to) {
  Q_UNUSED(from);
  Q_UNUSED(to);
  // Leaving a page switches the Julian display off (the Julian page keeps it).
  if (from != static_cast<int>(TabPageIndex::Julian) && clearJulianCalendar) clearJulianCalendar();
}

void TForm1::TabSheetShow(int index) {
  TTabSheet* sheet = Sheet(index);
  if (!sheet) return;
  const TabPage& page = kTabPages[index];
  // 1. The page's own background while it is shown.
  if (page.background == TabBackground::Colour) sheet->SetBackColor(FromBgr(page.colour));
  // 3. Centre the window when the user asked for it; a hidden start puts it
  // below the screen instead. The Nature page always centres normally.
  if (autoCentre && isVisible()) {
    if (index == static_cast<int>(TabPageIndex::Nature)) {
      PlaceWindow(CentredLeft(), CentredTop());
    } else {
      PlaceWindow(CentredLeft(), tabShowGuard ? HiddenStartTop() : CentredTop());
      tabShowGuard = false;
    }
  }
  // 6. Only this page's tab is highlighted.
  UnhighlightTabs();
  tabs_->SetHighlighted(index, true);
  // 7. The page's own steps, ending with the Julian display switched off.
  if (showHooks_[index]) showHooks_[index]();
  if (clearJulianCalendar) clearJulianCalendar();
  if (index == static_cast<int>(TabPageIndex::Events)) {
    std::string month;
    if (MonthName(selectedMonth, month)) {
      setWindowTitle(QString("Selected Date: %1 %2 %3")
                         .arg(selectedDay)
                         .arg(QString::fromStdString(month))
                         .arg(selectedYear));
    }
  }
}

void TForm1::PageControl1Change(int index) {
  // The window's caption follows the page; a weather tab without a forecast
  // yet names no provider.
  if (index >= 0 && index < kTabPageCount && pageCaptions_[index]) {
    setWindowTitle(pageCaptions_[index]());
  } else if (index == static_cast<int>(TabPageIndex::Weather)) {
    setWindowTitle(weatherProviderName.isEmpty() ? QString(kProgramTitle)
                                                 : QString("%1 - %2").arg(kProgramTitle, weatherProviderName));
  } else if (index != static_cast<int>(TabPageIndex::Events)) {
    setWindowTitle(DefaultCaption());
  }
  tray_->setToolTip(windowTitle());
  if (index == static_cast<int>(TabPageIndex::About) && screen() && screen()->depth() >= 8) FadeOut();
}

}  // namespace orbisal
