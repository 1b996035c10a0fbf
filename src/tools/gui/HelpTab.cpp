#include "tools/gui/HelpTab.h"
#include "platform/qt/CivilClock.h"

#include <algorithm>

#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QDir>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStorageInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/settings/Settings.h"
#include "feeds/net/ConnectionCheck.h"
#include "core/pages/TabPages.h"
#include "platform/Version.h"
#include "tools/DiagnosticsReport.h"
#include "tools/HelpTopics.h"
#include "tools/Launchers.h"
#include "tools/LinksBackup.h"
#include "tools/SystemRoutines.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/RunAtStart.h"
#include "core/system/Autostart.h"
#include "tools/gui/HelpWindows.h"
#include "tools/gui/ToolsInstall.h"

namespace orbisal::tools {

namespace {

std::filesystem::path& ManualPath() {
  static std::filesystem::path path;
  return path;
}

QPointer<HelpWindow>& TheHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// The facts of this machine the report shows; the connection check is the
// feeds' and reads "not responding" until they give one.
DiagnosticFacts GatherFacts(QWidget& window) {
  DiagnosticFacts f;
  f.versionText = GetWindowsVersionText("/", KernelRelease());
  f.is64Bit = sizeof(void*) == 8;
  f.memoryText = FormatMemorySize(GetTotalMemory());
  f.systemFolder = GetWindowsFolder();
  f.tempFolder = GetTempFolder();
  f.installPath = QCoreApplication::applicationFilePath().toStdString();
  f.drives = FixedDrives();
  f.browserFound = GetIEVersionText(f.browserText);
  f.mouse = HasMouse();
  f.soundCard = HasSoundCard();
  f.printer = GetDefaultPrinterName();
  if (const QScreen* screen = window.screen()) {
    f.bitsPerPixel = screen->depth();
    // In the screen's own pixels, whatever the scale the program draws at.
    f.width = qRound(screen->size().width() * screen->devicePixelRatio());
    f.height = qRound(screen->size().height() * screen->devicePixelRatio());
  }
  const QLocale locale;
  f.locale.languageId = GetLocaleText(0x1001);
  f.locale.dateSeparator = "/";
  f.locale.shortDateFormat = locale.dateFormat(QLocale::ShortFormat).toStdString();
  f.locale.longDateFormat = locale.dateFormat(QLocale::LongFormat).toStdString();
  f.locale.timeSeparator = ":";
  f.locale.shortTimeFormat = locale.timeFormat(QLocale::ShortFormat).toStdString();
  f.locale.longTimeFormat = locale.timeFormat(QLocale::LongFormat).toStdString();
  f.locale.currencyString = locale.currencySymbol().toStdString();
  f.locale.thousandSeparator = QString(locale.groupSeparator()).toStdString();
  f.locale.decimalSeparator = ".";
  f.installValues = {kBuildText, kReleaseDateText, "26", "11", f.installPath, "2019", std::string("v") + kVersionText,
                     "2018"};
  return f;
}

QString Boxed(const std::string& text) { return QString::fromStdString(text).replace('\r', '\n'); }

// Offline as the system's network state tells it (there is no browser
// offline mode to ask here).
bool NetworkOffline() {
  std::string kind;
  return !feeds::GetInternetConnectionState(kind);
}

// A push button whose other mouse buttons have an action of their own.
class TwoButtonPush final : public QPushButton {
 public:
  using QPushButton::QPushButton;
  std::function<void()> anyPress;    // every press, before anything else
  std::function<void()> otherPress;  // a press of any button but the left

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (anyPress) anyPress();
    if (event->button() != Qt::LeftButton && otherPress) {
      otherPress();
      event->accept();
      return;
    }
    QPushButton::mousePressEvent(event);
  }
};

// Presses of any button but the left on a button made elsewhere.
class OtherPressFilter final : public QObject {
 public:
  OtherPressFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
      action_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> action_;
};

// Presses on a page's own background (not on its controls).
class BackgroundPressFilter final : public QObject {
 public:
  BackgroundPressFilter(QObject* parent, std::function<void(bool right)> action)
      : QObject(parent), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A right press here is the tidy view's, not the window menu's.
    if (event->type() == QEvent::ContextMenu) return true;
    if (event->type() == QEvent::MouseButtonPress) {
      action_(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(bool)> action_;
};

// The news pane keeps its place and width and ends inside the sheet,
// which is shorter here than the pane's 247 pixels allow (and shorter
// still with multi-line tabs); its "Close Window" button sits in the
// pane's lower right corner, over the pane's margin.
void FitNewsPane(QWidget& sheet) {
  auto* pane = sheet.findChild<QWidget*>("RichEdit1", Qt::FindDirectChildrenOnly);
  auto* close = sheet.findChild<QWidget*>("RichEditButton", Qt::FindDirectChildrenOnly);
  if (!pane || !close) return;
  constexpr int kLeft = 4, kTop = 159, kWidth = 560, kHeight = 247, kMargin = 2;
  pane->setGeometry(kLeft, kTop, kWidth, std::clamp(sheet.height() - kTop - kMargin, 60, kHeight));
  close->move(kLeft + kWidth - close->width() - kMargin, pane->geometry().bottom() - close->height() - kMargin);
}

class NewsPaneFitter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) FitNewsPane(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
  }
};

// The right press on "Diagnose": a system information program of the
// desktop, else the machine's facts in a box of our own.
void JvImgBtn53MouseDown(QWidget& form) {
  if (const auto command = ResolveLauncher(SystemInformationLauncher(), [](const std::string& name) {
        return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
      })) {
    QStringList arguments;
    for (const std::string& a : command->arguments) arguments << QString::fromStdString(a);
    if (QProcess::startDetached(QString::fromStdString(command->program), arguments)) return;
  }
  QMessageBox::information(&form, "System Information",
                           QString::fromStdString(SystemInformationText(GatherFacts(form))));
}

// The Diagnose click: the connection check with its box, then the report
// with the second check's answer, then the offer to open it. The pings
// run while the window goes on; a second press meanwhile is ignored.
struct Diagnose {
  TForm1& form;
  const Settings& settings;
  std::filesystem::path programFolder;
  feeds::HostPing* ping = nullptr;
  bool running = false;

  QString Host() const { return QString::fromStdString(PingHostOf(settings.InternetServer)); }

  // One ping of the program's server; `then` has the answer (none when no
  // server is set or the ping cannot start).
  void PingORWebsiteNotifyDiagnostic(std::function<void(const feeds::PingResult&)> then) {
    if (!ping->Ping(Host(), then)) then(feeds::PingResult{});
  }

  void Start() {
    if (running) return;
    running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PingORWebsiteNotifyDiagnostic([this](const feeds::PingResult& first) {
      QApplication::restoreOverrideCursor();
      const ConnectionCheckBox box = DiagnoseConnectionBox(
          first.available ? std::optional<std::string>(first.text) : std::nullopt, NetworkOffline());
      if (box.ok) QMessageBox::information(&form, kProgramTitle, Boxed(box.text));
      else QMessageBox::warning(&form, kProgramTitle, Boxed(box.text));
      QApplication::setOverrideCursor(Qt::WaitCursor);
      PingORWebsiteNotifyDiagnostic([this](const feeds::PingResult& second) { Write(second); });
    });
  }

  void Write(const feeds::PingResult& reply) {
    DiagnosticFacts facts = GatherFacts(form);
    if (reply.available) facts.pingReply = reply.text;
    facts.offline = NetworkOffline();
    const DiagnosticsWritten written = WriteDiagnosticsReport(facts, programFolder, programFolder);
    QApplication::restoreOverrideCursor();
    running = false;
    if (!written.ok) {
      QMessageBox::critical(&form, "Diagnose", Boxed(DiagnosticsFailedText(written)));
      return;
    }
    if (QMessageBox::information(&form, "Diagnose", Boxed(DiagnosticsSavedText(written.file)),
                                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(written.file.string())));
  }
};

}  // namespace

void InstallBackupOtherPress(TForm1& form, QPushButton& backup, const std::filesystem::path& programFolder) {
  backup.installEventFilter(new OtherPressFilter(&backup, [&form, programFolder] {
    const QDate today = CivilToday();
    const LinksBackup copy = BackupInternetLinks(programFolder, today.day(), today.month(), today.year());
    if (copy.ok) QMessageBox::information(&form, kProgramTitle, Boxed(copy.message));
    else QMessageBox::warning(&form, kProgramTitle, Boxed(copy.message));
  }));
}

void Vista_HelpJump(const std::string& topic) {
  if (!TheHelpWindow()) TheHelpWindow() = new HelpWindow(ManualPath());
  TheHelpWindow()->ShowTopic(topic);
}

// The year's pages (bug fixes, new features) are chapters of the one manual.
void Vista_HelpJump2(const std::string& topic) { Vista_HelpJump(topic); }

// The globe's manual opens at its start, whatever topic was asked for.
void Vista_HelpJump3(const std::string& /*topic*/) { Vista_HelpJump(kGlobeManualTopic); }

void CloudsImgMouseDown(QWidget& helpSheet, bool rightButton) {
  // Every control of the tab but the tidy view's own picture and the news
  // pane, which keeps to its own showing.
  for (QWidget* child : helpSheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QString name = child->objectName();
    if (name == "Image29" || name == "RichEdit1" || name == "RichEditButton") continue;
    if (rightButton) {
      if (child->isVisible()) {
        child->setProperty("tidyHidden", true);
        child->hide();
      }
    } else if (child->property("tidyHidden").toBool()) {
      child->setProperty("tidyHidden", false);
      child->show();
    }
  }
  if (auto* image = helpSheet.findChild<QWidget*>("Image29", Qt::FindDirectChildrenOnly))
    image->setVisible(rightButton);
}

void RichEditButtonClick(TForm1& form) {
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  for (const char* name : {"RichEdit1", "RichEditButton"})
    if (auto* w = sheet ? sheet->findChild<QWidget*>(name) : nullptr) w->hide();
  form.RemoveUpdateTrayIcon();
}

HelpTabNews InstallHelpTab(TForm1& form, Settings& settings, const std::filesystem::path& programFolder) {
  ManualPath() = programFolder / kManualFile;
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  auto tips = std::make_shared<QPointer<TNewTipForm>>();
  auto diagnose = std::make_shared<Diagnose>(Diagnose{form, settings, programFolder, new feeds::HostPing(&form)});

  struct Button {
    const char* name;
    const char* caption;
    std::function<void()> action;
  };
  const Button buttons[] = {
      {"JvImgBtn3", "Manual",
       [] {
         if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) Vista_HelpJump3(kGlobeManualTopic);
         else Vista_HelpJump(ManualTopic(false));
       }},
      {"JvImgBtn60", "Index", [] { Vista_HelpJump(kContentsTopic); }},
      {"JvImgBtn55", "Bug Fixes", [] { Vista_HelpJump2(kBugFixesTopic); }},
      {"JvImgBtn56", "New Features", [] { Vista_HelpJump2(kNewFeaturesTopic); }},
      {"JvImgBtn57", "Tips",
       [&form, tips, programFolder] {
         if (!*tips) *tips = new TNewTipForm(programFolder / "TIPS.TXT", &form);
         (*tips)->show();
         (*tips)->raise();
       }},
      {"JvImgBtn53", "Diagnose", [diagnose] { diagnose->Start(); }},
      {"JvBitBtn34", "Run Orbisal At Start",
       [&form, &settings] {
         const auto answer = QMessageBox::question(&form, "Orbisal", QString(kRunAtStartQuestion).replace('\r', '\n'),
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
         if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
         const auto folder = AutostartFolder(qgetenv("XDG_CONFIG_HOME").toStdString(), QDir::homePath().toStdString());
         const AutostartChange change = JvBitBtn34Click(answer == QMessageBox::Yes, folder,
                                                        QCoreApplication::applicationFilePath().toStdString());
         if (change.ok) settings.RunAtStartup = answer == QMessageBox::Yes;
         const QString text = QString::fromStdString(change.message).replace('\r', '\n');
         if (change.ok) QMessageBox::information(&form, "Orbisal", text);
         else QMessageBox::warning(&form, "Orbisal", text);
       }},
  };
  int i = 0;
  for (const Button& b : buttons) {
    auto* button = new TwoButtonPush(b.caption, sheet);
    button->setObjectName(b.name);
    if (std::string_view(b.name) == "JvImgBtn53") {
      button->anyPress = [&form] { form.raise(); };
      button->otherPress = [&form] { JvImgBtn53MouseDown(form); };
    }
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(16 + (i % 3) * 180, 40 + (i / 3) * 44, 170, 34);
    QObject::connect(button, &QPushButton::clicked, &form, b.action);
    ++i;
  }
  // The pane stays hidden until the news check has news, so it is made
  // then (or when asked for) rather than before the window's first paint.
  sheet->installEventFilter(new NewsPaneFitter(sheet));
  struct Made {
    QPointer<QWidget> sheet;
    QPointer<QTextBrowser> pane;
    QPointer<QPushButton> close;
  };
  auto made = std::make_shared<Made>(Made{sheet, nullptr, nullptr});
  auto widgets = [&form, made]() -> HelpNewsPane {
    if (!made->sheet) return {};
    if (made->pane && made->close) return {made->pane, made->close};
    QWidget* sheet = made->sheet;
    auto* news = new QTextBrowser(sheet);
    news->setObjectName("RichEdit1");
    news->setGeometry(4, 159, 560, 247);
    news->setOpenLinks(false);
    news->hide();
    auto* closeNews = new QPushButton("Close Window", sheet);
    closeNews->setObjectName("RichEditButton");
    closeNews->adjustSize();
    closeNews->hide();
    FitNewsPane(*sheet);
    QObject::connect(closeNews, &QPushButton::clicked, &form, [&form] { RichEditButtonClick(form); });
    made->pane = news;
    made->close = closeNews;
    return {news, closeNews};
  };

  // The tidy view: a right press on the tab's background leaves only the
  // picture; a small button brings the controls back.
  auto* image29 = new QToolButton(sheet);
  image29->setObjectName("Image29");
  image29->setToolTip("Access Real-Time Control");
  image29->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarNormalButton));
  image29->move(8, 8);
  image29->hide();
  QObject::connect(image29, &QToolButton::clicked, sheet, [sheet] { CloudsImgMouseDown(*sheet, false); });
  sheet->installEventFilter(new BackgroundPressFilter(sheet, [sheet](bool right) { CloudsImgMouseDown(*sheet, right); }));

  // F1 opens the page of the tab in front (the caption's "?" on Windows).
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  QObject::connect(f1, &QShortcut::activated, &form, [&form] {
    if (const auto topic = TabTopic(form.ActivePageIndex())) Vista_HelpJump(*topic);
  });

  // The news pane with its button, brought forward over the tab's controls.
  HelpTabNews shown;
  shown.widgets = widgets;
  shown.reveal = [widgets] {
    const HelpNewsPane news = widgets();
    if (!news.pane || !news.close) return;
    news.pane->show();
    news.pane->raise();
    news.close->show();
    news.close->raise();
  };
  shown.show = [widgets, reveal = shown.reveal](const std::string& text) {
    const HelpNewsPane news = widgets();
    if (!news.pane) return;
    news.pane->setPlainText(QString::fromStdString(text));
    reveal();
  };
  return shown;
}

}  // namespace orbisal::tools
