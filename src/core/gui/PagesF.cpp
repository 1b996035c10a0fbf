#include "core/gui/PagesF.h"

#include "core/gui/DesktopServices.h"
#include "core/gui/TabStrip.h"
#include "core/gui/TrayPictures.h"
#include "core/texts/NameTexts.h"
#include "locations/CityLists.h"
#include "platform/Version.h"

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
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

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
  // The application's icon, when the program's entry gave it one, is the
  // same picture: taken rather than drawn and looked up again.
  const QIcon programIcon = QGuiApplication::windowIcon();
  programIcon_ = programIcon.isNull() ? DrawnTrayPicture("NADICON") : programIcon;
  setWindowIcon(programIcon_);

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

  tray_ = new QSystemTrayIcon(TrayPictureOf(trayPictureName_), this);
  tray_->setObjectName("TrayIcon");
  tray_->setToolTip(windowTitle());
  tray_->setContextMenu(trayMenu_);
  connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (programStopping_) return;
    if (reason == (oneClickOpen_ ? QSystemTrayIcon::Trigger : QSystemTrayIcon::DoubleClick)) Details1Click();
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
  // The home's clock was the program's (the locations set it): with the
  // window gone, the system's zone is the civil time again.
  SetCivilZone(nullptr);
  RemoveUpdateTrayIcon();
  if (tray_) tray_->hide();
  // The subsystems' controllers are plain QObject children of the form and
  // reach the window (its pages, its menus, its tray) as they go; QObject
  // would delete them only after the window's own parts are gone, so they go
  // first. The widgets and the window's own layout stay for QMainWindow to
  // take down. A child may take another with it, hence the guarded pointers.
  QList<QPointer<QObject>> controllers;
  for (QObject* child : children())
    if (!child->isWidgetType() && !qobject_cast<QLayout*>(child)) controllers.append(child);
  for (const QPointer<QObject>& controller : controllers) delete controller.data();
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
  connect(pages_, &QStackedWidget::currentChanged, this, &TForm1::CurrentPageChanged);
  connect(tabs_, &TabStrip::CurrentChanged, this, [this](int index) {
    EnsurePageBuilt(index);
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
  preventScreenSaver1_ = trayMenu_->addAction("Prevent Screen Saver", this, &TForm1::PreventScreenSaver1Click);
  preventScreenSaver1_->setObjectName("PreventScreenSaver1");
  preventScreenSaver1_->setCheckable(true);
  preventScreenSaver1_->setVisible(screenSaverService);
  trayMenu_->addSeparator()->setVisible(screenSaverService);
  QAction* show = trayMenu_->addAction(kProgramTitle, this, &TForm1::Details1Click);
  trayMenu_->setDefaultAction(show);
  trayMenu_->addAction("About Orbisal ...", this, &TForm1::Close1Click);
  trayMenu_->addSeparator();
  trayMenu_->addAction("Exit", this, &TForm1::About1Click);
  connect(trayMenu_, &QMenu::aboutToShow, this, [this] { trayMenu_->setEnabled(!programStopping_); });

  // The main menu, reached from the window's context menu.
  mainMenu_ = new QMenu(this);
  mainMenu_->setObjectName("MainMenu1");
  preventScreenSaver2_ = mainMenu_->addAction("Prevent Screen Saver", this, &TForm1::PreventScreenSaver1Click);
  preventScreenSaver2_->setObjectName("PreventScreenSaver2");
  preventScreenSaver2_->setCheckable(true);
  preventScreenSaver2_->setVisible(screenSaverService);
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
  trayIconName_.clear();  // drawn afresh
  ShowTrayPicture();
  tray_->setToolTip(windowTitle());
  if (!tray_->isVisible()) tray_->show();
  return TrayAvailable();
}

bool TForm1::KeepTrayIcon() {
  if (trayIconName_ != trayPictureName_ || tray_->icon().cacheKey() != trayIcon_.cacheKey()) ShowTrayPicture();
  if (tray_->toolTip() != windowTitle()) tray_->setToolTip(windowTitle());
  if (!tray_->isVisible()) tray_->show();
  return TrayAvailable();
}

void TForm1::UseThemedProgramIcon() {
  if (std::exchange(themedIconAsked_, true)) return;
  const QIcon themed = TrayPicture("NADICON");
  if (themed.name().isEmpty()) return;
  programIcon_ = themed;
  QGuiApplication::setWindowIcon(themed);
  setWindowIcon(themed);
  if (trayPictureName_ == "NADICON") ShowTrayPicture();
}

void TForm1::AfterFirstPaint(std::function<void()> step) {
  if (!step) return;
  afterFirstPaint_.push_back(std::move(step));
  if (firstPainted_ && afterFirstPaint_.size() == 1) QTimer::singleShot(0, this, [this] { RunAfterFirstPaint(); });
}

void TForm1::RunAfterFirstPaint() {
  firstPainted_ = true;
  // A step may add another: it runs in this same go.
  for (std::size_t i = 0; i < afterFirstPaint_.size(); ++i) {
    const std::function<void()> step = std::move(afterFirstPaint_[i]);
    step();
  }
  afterFirstPaint_.clear();
}

void TForm1::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!std::exchange(firstPainted_, true) && !afterFirstPaint_.empty())
    QTimer::singleShot(0, this, [this] { RunAfterFirstPaint(); });
  if (!themedIconAsked_) QTimer::singleShot(0, this, [this] { UseThemedProgramIcon(); });
}

QIcon TForm1::TrayPictureOf(const QString& name) const {
  return name == "NADICON" ? programIcon_ : TrayPicture(name);
}

void TForm1::ShowTrayPicture() {
  trayIcon_ = TrayPictureOf(trayPictureName_);
  trayIconName_ = trayPictureName_;
  tray_->setIcon(trayIcon_);
}

void TForm1::ResetTaskBarIcon1Click() { AddTrayIcon(); }

void TForm1::PreventScreenSaver1Click() { emit ScreenSaverClicked(); }

void TForm1::ShowScreenSaverChecks(bool checked) {
  for (QAction* item : {preventScreenSaver1_, preventScreenSaver2_}) {
    if (!item) continue;
    const QSignalBlocker blocker(item);
    item->setChecked(checked);
  }
}

void TForm1::SetUpdateTrayIcon(QSystemTrayIcon* icon) { updateTrayIcon_ = icon; }

QSystemTrayIcon* TForm1::UpdateTrayIcon() const { return updateTrayIcon_.data(); }

void TForm1::RemoveUpdateTrayIcon() {
  if (!updateTrayIcon_) return;
  updateTrayIcon_->hide();
  delete updateTrayIcon_.data();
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
    ShowTrayPicture();
  }
  if (tray_->toolTip() != windowTitle()) tray_->setToolTip(windowTitle());
}

int TForm1::ActivePageIndex() const { return tabs_->Current(); }

TTabSheet* TForm1::Sheet(int index) const {
  return index >= 0 && index < kTabPageCount ? sheets_[index] : nullptr;
}

void TForm1::PutOnSheet(int index, QWidget* page) {
  TTabSheet* sheet = Sheet(index);
  if (!sheet->layout()) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  sheet->layout()->addWidget(page);
}

void TForm1::SetPageShowHook(int index, std::function<void()> hook) {
  if (index >= 0 && index < kTabPageCount) showHooks_[index] = std::move(hook);
}

void TForm1::AddPageBuilder(int index, std::function<void()> builder) {
  if (index < 0 || index >= kTabPageCount || !builder) return;
  if (built_[index]) {
    RunBuilders(index, {std::move(builder)});
    return;
  }
  builders_[index].push_back(std::move(builder));
}

void TForm1::EnsurePageBuilt(int index) {
  if (index < 0 || index >= kTabPageCount || built_[index]) return;
  // Marked first: a builder that asks for its own page again finds it built,
  // and one that adds another part to it has that part built at once.
  built_[index] = true;
  std::vector<std::function<void()>> builders = std::move(builders_[index]);
  builders_[index].clear();
  RunBuilders(index, builders);
  emit PageBuilt(index);
}

void TForm1::RunBuilders(int index, const std::vector<std::function<void()>>& builders) {
  // Children made on a hidden page appear with it; on a page already on the
  // screen they would stay hidden, so such a page is hidden while it is built.
  TTabSheet* sheet = sheets_[index];
  const bool onScreen = sheet->isVisible();
  if (onScreen) sheet->hide();
  for (const std::function<void()>& build : builders) build();
  if (onScreen) sheet->show();
}

void TForm1::setVisible(bool visible) {
  if (visible) EnsurePageBuilt(pages_->currentIndex());
  QMainWindow::setVisible(visible);
}

void TForm1::SetPageCaption(int index, std::function<QString()> caption) {
  if (index >= 0 && index < kTabPageCount) pageCaptions_[index] = std::move(caption);
}

void TForm1::SetActivePage(int index) {
  if (index < 0 || index >= kTabPageCount) return;
  EnsurePageBuilt(index);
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
  return area.y() + (area.height() - 480 + screenYOffset_) / 2;
}

int TForm1::HiddenStartTop() const {
  const QRect area = ScreenArea(*this);
  return area.y() + area.height() + 1;
}

QString TForm1::DefaultCaption() const {
  return homeCountryText_.isEmpty() ? QString(kProgramTitle) : QString("%1 - %2").arg(kProgramTitle, homeCountryText_);
}

void TForm1::Details1Click() {
  if (programStopping_) return;
  if (tabShowGuard_) {
    // The form goes through its show events without appearing.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    TabSheetShow(ActivePageIndex());
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
    tabShowGuard_ = false;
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
  if (programStopping_) return;
  Details1Click();
  const QRect area = ScreenArea(*this);
  PlaceWindow(area.x() + (area.width() - 576) / 2, area.y() + (area.height() - 480) / 2);
}

void TForm1::Close1Click() {
  if (aboutBox_) return aboutBox_();
  QMessageBox::about(this, "About Orbisal",
                     QString("%1, v%2 (Build %3)\n\n%4").arg(kProgramTitle, kVersionText, kBuildText, kCityListsCredit));
}

void TForm1::StopTimers() {
  if (timersStopped_) return;
  timersStopped_ = true;
  emit TimersStopping();
}

void TForm1::Stop() {
  programStopping_ = true;
  StopTimers();
}

void TForm1::About1Click() {
  Stop();
  const ExitRule& r = exitRule_;
  if (RunValueDueAtExit(r.startCount, r.runAtStartup, r.windowsVersionIndex) && r.writeRunAtStartValue) {
    r.writeRunAtStartValue();
  }
  QCoreApplication::exit(1);
}

void TForm1::WMQueryEndSession(QSessionManager& manager) {
  // The session may end; the program keeps running until it really does (a
  // cancelled logout leaves it as it was).
  Q_UNUSED(manager);
  sessionEnding_ = true;
  const ExitRule& r = exitRule_;
  if (RunValueDueAtExit(r.startCount, r.runAtStartup, r.windowsVersionIndex) && r.writeRunAtStartValue) {
    r.writeRunAtStartValue();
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
  if (!programStopping_) mainMenu_->popup(event->globalPos());
}

void TForm1::PageControl1Changing(int from, int to) {
  Q_UNUSED(from);
  Q_UNUSED(to);
  // Leaving a page switches the Julian display off (the Julian page keeps
  // it); the calendar follows this.
  emit PageChanging(from, to);
}

void TForm1::TabSheetShow(int index) {
  TTabSheet* sheet = Sheet(index);
  if (!sheet) return;
  EnsurePageBuilt(index);
  const TabPage& page = kTabPages[index];
  // 1. The page's own background while it is shown.
  if (page.background == TabBackground::Colour) sheet->SetBackColor(FromBgr(page.colour));
  // 3. Centre the window when the user asked for it; a hidden start puts it
  // below the screen instead. The Nature page always centres normally.
  if (autoCentre_ && isVisible()) {
    if (index == static_cast<int>(TabPageIndex::Nature)) {
      PlaceWindow(CentredLeft(), CentredTop());
    } else {
      PlaceWindow(CentredLeft(), tabShowGuard_ ? HiddenStartTop() : CentredTop());
      tabShowGuard_ = false;
    }
  }
  // 6. Only this page's tab is highlighted.
  UnhighlightTabs();
  tabs_->SetHighlighted(index, true);
  // 7. The page's own steps, ending with the Julian display switched off
  // (by the calendar, which follows PageShown).
  if (showHooks_[index]) showHooks_[index]();
  emit PageShown(index);
}

void TForm1::PageControl1Change(int index) {
  // The window's caption follows the page; the Events tab's is its show
  // handler's.
  if (index >= 0 && index < kTabPageCount && pageCaptions_[index]) {
    setWindowTitle(pageCaptions_[index]());
  } else if (index != static_cast<int>(TabPageIndex::Events)) {
    setWindowTitle(DefaultCaption());
  }
  tray_->setToolTip(windowTitle());
  emit PageChosen(index);
}

}  // namespace orbisal
