#include "tools/gui/HelpTab.h"

#include <QApplication>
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
#include <QUrl>

#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "platform/Version.h"
#include "tools/DiagnosticsReport.h"
#include "tools/HelpTopics.h"
#include "tools/SystemRoutines.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/RunAtStart.h"
#include "core/system/Autostart.h"
#include "tools/gui/HelpWindows.h"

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
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/")) continue;
    f.drives.push_back({volume.rootPath().toStdString(), volume.bytesAvailable(), volume.bytesTotal()});
  }
  f.browserFound = GetIEVersionText(f.browserText);
  f.mouse = HasMouse();
  f.soundCard = HasSoundCard();
  f.printer = GetDefaultPrinterName();
  if (const QScreen* screen = window.screen()) {
    f.bitsPerPixel = screen->depth();
    f.width = screen->size().width();
    f.height = screen->size().height();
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

}  // namespace

void Vista_HelpJump(const std::string& topic) {
  if (!TheHelpWindow()) TheHelpWindow() = new HelpWindow(ManualPath());
  TheHelpWindow()->ShowTopic(topic);
}

void InstallHelpTab(TForm1& form, const std::filesystem::path& programFolder) {
  ManualPath() = programFolder / kManualFile;
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  auto tips = std::make_shared<QPointer<TNewTipForm>>();

  struct Button {
    const char* name;
    const char* caption;
    std::function<void()> action;
  };
  const Button buttons[] = {
      {"JvImgBtn3", "Manual",
       [] { Vista_HelpJump(ManualTopic(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)); }},
      {"JvImgBtn60", "Index", [] { Vista_HelpJump(kContentsTopic); }},
      {"JvImgBtn55", "Bug Fixes", [] { Vista_HelpJump(kBugFixesTopic); }},
      {"JvImgBtn56", "New Features", [] { Vista_HelpJump(kNewFeaturesTopic); }},
      {"JvImgBtn57", "Tips",
       [&form, tips, programFolder] {
         if (!*tips) *tips = new TNewTipForm(programFolder / "TIPS.TXT", &form);
         (*tips)->show();
         (*tips)->raise();
       }},
      {"JvImgBtn53", "Diagnose",
       [&form, programFolder] {
         QApplication::setOverrideCursor(Qt::WaitCursor);
         const DiagnosticsWritten written = WriteDiagnosticsReport(GatherFacts(form), programFolder, programFolder);
         QApplication::restoreOverrideCursor();
         if (!written.ok) {
           QMessageBox::critical(&form, "Diagnose", QString::fromStdString(DiagnosticsFailedText(written)).replace('\r', '\n'));
           return;
         }
         if (QMessageBox::information(&form, "Diagnose",
                                      QString::fromStdString(DiagnosticsSavedText(written.file)).replace('\r', '\n'),
                                      QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
           QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(written.file.string())));
       }},
      {"JvBitBtn34", "Run Orbisal At Start",
       [&form] {
         const auto answer = QMessageBox::question(&form, "Orbisal", QString(kRunAtStartQuestion).replace('\r', '\n'),
                                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
         if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
         const auto folder = AutostartFolder(qgetenv("XDG_CONFIG_HOME").toStdString(), QDir::homePath().toStdString());
         const AutostartChange change = JvBitBtn34Click(answer == QMessageBox::Yes, folder,
                                                        QCoreApplication::applicationFilePath().toStdString());
         if (change.ok) form.settings.RunAtStartup = answer == QMessageBox::Yes;
         const QString text = QString::fromStdString(change.message).replace('\r', '\n');
         if (change.ok) QMessageBox::information(&form, "Orbisal", text);
         else QMessageBox::warning(&form, "Orbisal", text);
       }},
  };
  int i = 0;
  for (const Button& b : buttons) {
    auto* button = new QPushButton(b.caption, sheet);
    button->setObjectName(b.name);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(16 + (i % 3) * 180, 40 + (i / 3) * 44, 170, 34);
    QObject::connect(button, &QPushButton::clicked, &form, b.action);
    ++i;
  }
  // F1 opens the page of the tab in front (the caption's "?" on Windows).
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
  QObject::connect(f1, &QShortcut::activated, &form, [&form] {
    if (const auto topic = TabTopic(form.ActivePageIndex())) Vista_HelpJump(*topic);
  });
}

}  // namespace orbisal::tools
