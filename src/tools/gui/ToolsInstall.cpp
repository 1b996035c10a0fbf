#include "tools/gui/ToolsInstall.h"

#include "platform/qt/QuietWidgets.h"

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QImage>
#include <QVBoxLayout>

#include "core/gui/DesktopServices.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "core/pages/TabPages.h"
#include "core/system/WebAddress.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"
#include "tools/ConvertTab.h"
#include "tools/Countdown.h"
#include "tools/EuroConv.h"
#include "tools/Launchers.h"
#include "tools/ProgramShortcuts.h"
#include "tools/StandardFamilies.h"
#include "tools/gui/AboutTab.h"
#include "tools/gui/AutoRunWindow.h"
#include "tools/ConversionWindowModel.h"
#include "tools/gui/ConversionWindow.h"
#include "tools/gui/ConvertTabPage.h"
#include "tools/gui/FinancialCalculator.h"
#include "tools/gui/HelpTab.h"
#include "tools/gui/LogindPower.h"
#include "tools/gui/ToolsMenus.h"
#include "tools/gui/SnapshotKeys.h"

namespace orbisal::tools {

namespace {

// The tools' state for the life of the window.
struct Tools {
  ConversionRegistry registry;
  std::unique_ptr<EuroConv> euro;
  std::filesystem::path programFolder;
  TConvertForm1* convertForm = nullptr;  // ConvertFormPending while null
  TFc_Form1* finCalc = nullptr;          // FinCalcCreatePending while null
};

// Runs `placed` whenever the watched widget is resized or shown.
class PlaceOnResize : public QObject {
 public:
  PlaceOnResize(QObject* parent, std::function<void()> placed) : QObject(parent), placed_(std::move(placed)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) placed_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> placed_;
};

}  // namespace

void InstallNewYearCountdown(TForm1& form, ProgramCore& core) {
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Clocks));
  auto* label = new QLabel(sheet);
  label->setObjectName("Label83");
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  QPointer<QLabel> line = label;
  QPointer<QWidget> page = sheet;
  // The page's bottom line, whatever the page's size (the world clocks
  // above leave it free): placed again as soon as the page changes size,
  // so its first showing never puts the line over the first clock.
  const auto place = [line, page] {
    // A hidden page is placed at its show; measuring the bold font before
    // that would only delay the start.
    if (!line || !page || !page->isVisible()) return;
    const int height = std::max(QFontMetrics(line->font()).height() + 2, 16);
    const QRect where(2, page->height() - height, page->width() - 4, height);
    if (line->geometry() != where) {
      line->setGeometry(where);
      line->raise();
    }
  };
  // The countdown's seconds run only while the page is shown; shown again,
  // it is brought up to the second at once.
  const auto show = [line, page, place](bool hiddenToo) {
    if (!line || !page) return;
    place();
    if (!hiddenToo && !line->isVisible()) return;
    // The New Year of the home's clock.
    CivilDate d;
    ClockTime t;
    DecodeDateTime(Now(), d, t);
    SetTextIfChanged(line, QString::fromStdString(NewYearCountdownText(
                               {d.year, d.month, d.day, t.hour, t.minute, t.second, t.millisecond})));
  };
  sheet->installEventFilter(new PlaceOnResize(label, [show] { show(false); }));
  core.timer.links.updateAboutCountdown = [show] { show(false); };
  core.timer.links.secondsShown.push_back([line] { return line && line->isVisible(); });
  show(true);
}

void HideDesktopIconsInMenuClick(ProgramCore& core) {
  const OptionsLinks& options = core.options;
  if (options.desktopIconsSupported && options.desktopIconsSupported())
    options.setDesktopIconsHidden(!options.desktopIconsHidden());
}

namespace {

// The "Hide Desk Icons" setting set one way, where the desktop has one.
void SetDesktopIconsHidden(ProgramCore& core, bool hidden) {
  const OptionsLinks& options = core.options;
  if (options.desktopIconsSupported && options.desktopIconsSupported()) options.setDesktopIconsHidden(hidden);
}

// The Options tab's "Auto-Run Editor" button, and the window menu's "Hide
// Desktop Icons", which turns the Options tab's "Hide Desk Icons"; where the
// desktop has no such setting the item is left out.
void InstallOptionsControls(TForm1& form, ProgramCore& core, OptionsSections& options) {
  options.AddSection([&form] {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* autorun = new QPushButton("Auto-Run Editor", row);
    autorun->setObjectName("JvImgBtn7");
    autorun->setToolTip("Auto-Run Editor");
    layout->addWidget(autorun);
    layout->addStretch(1);
    QObject::connect(autorun, &QPushButton::clicked, &form, [&form] { JvImgBtn7Click(form); });
    return row;
  });

  OptionsLinks& links = core.options;
  QMenu* window = form.MainMenu1();
  if (!links.desktopIconsSupported || !links.desktopIconsSupported()) return;
  QAction* before = nullptr;
  for (QAction* a : window->actions())
    if (a == form.PreventScreenSaver2Item()) before = a;
  auto* item = new QAction(window);
  item->setObjectName("HideDesktopIcons1");
  window->insertAction(before, item);
  QPointer<QAction> shown(item);
  auto caption = [shown](bool hidden) {
    if (shown) shown->setText(hidden ? "Show Desktop Icons" : "Hide Desktop Icons");
  };
  caption(links.desktopIconsHidden());
  links.desktopIconsChanged.push_back(caption);
  QObject::connect(item, &QAction::triggered, &form, [&core] { HideDesktopIconsInMenuClick(core); });
}

}  // namespace

void HideWin8IconsClick(TForm1& form, ProgramCore& core) {
  SetDesktopIconsHidden(core, true);
  form.AddTrayIcon();
}

void ShowWin8IconsClick(TForm1& form, ProgramCore& core) {
  SetDesktopIconsHidden(core, false);
  form.AddTrayIcon();
}

ToolsLinks& InstallTools(TForm1& form, ProgramCore& core, OptionsSections& options, QPushButton& helpBackupButton,
                         const StartupResult& started, const std::filesystem::path& programFolder,
                         const std::filesystem::path& factoryFolder) {
  auto tools = std::make_shared<Tools>();
  tools->programFolder = programFolder;
  RegisterStandardFamilies(tools->registry);
  tools->euro = std::make_unique<EuroConv>(tools->registry);
  tools->euro->ReadEuroRates(factoryFolder / "EURORATE2.INI");
  tools->euro->ReadEuroRates(programFolder / "EURORATE2.INI");
  // The links hold the tools' state; both go with the window.
  auto* owned = new ToolsLinks;
  QObject::connect(&form, &QObject::destroyed, [owned] { delete owned; });
  ToolsLinks& links = *owned;
  links.ratesWritten = [tools](const std::string& date) {
    tools->euro->ReadEuroRates(tools->programFolder / "EURORATE2.INI");
    if (tools->convertForm) {
      tools->convertForm->SetRatesDate(QString::fromStdString(date));
      tools->convertForm->SetNotAvailable(NotAvailableLines(tools->euro->RatesNotAvailable()));
    }
  };
  // The slider's position is a setting: the start-up read it, the settings
  // save writes it back.
  Settings& settings = core.settings;
  settings.CommissionPosition = std::clamp(settings.CommissionPosition, 0, 40);

  auto openWeb = [&form, tools](const std::string& address) {
    DesktopWebOpener opener(&form);
    OpenWebSite(address, tools->programFolder, opener);
  };

  ConvertTabPage::Actions actions;
  actions.currencyConverter = [&form, &settings, tools] {
    if (!tools->convertForm) {
      tools->convertForm =
          new TConvertForm1(tools->registry, tools->euro->EuroFamily(), settings.CommissionPosition, &form);
      tools->convertForm->SetRatesDate(QString::fromStdString(tools->euro->RatesDateText()));
      tools->convertForm->SetNotAvailable(NotAvailableLines(tools->euro->RatesNotAvailable()));
    }
    tools->convertForm->show();
    tools->convertForm->raise();
    tools->convertForm->activateWindow();
  };
  actions.calculator = [&form, tools](int mode) {
    if (!tools->finCalc) tools->finCalc = new TFc_Form1(tools->programFolder, &form);
    tools->finCalc->Open(mode);
  };
  actions.web = [tools, openWeb](const char* key) {
    // Each press reads the news file's address as it is now.
    openWeb(IniFile(tools->programFolder / "News_2018_04.ini").ReadString("Web", key, ""));
  };
  actions.financeNews = [openWeb] {
    // ObserverTimeZone: the sign of the local offset from Greenwich.
    const int offset = QDateTime::currentDateTime().offsetFromUtc();
    openWeb(FinanceNewsAddress(offset));
  };
  actions.printWindow = [&form] { PrintWidget(form); };
  if (const auto* calculator = FindLauncher("Calculator")) {
    const ExecutableFinder find = [](const std::string& name) {
      return QStandardPaths::findExecutable(QString::fromStdString(name)).toStdString();
    };
    if (const auto command = ResolveLauncher(*calculator, find)) {
      actions.calculatorProgram = [command = *command] {
        QStringList arguments;
        for (const std::string& a : command.arguments) arguments << QString::fromStdString(a);
        QProcess::startDetached(QString::fromStdString(command.program), arguments);
      };
    }
  }

  links.showCurrencyConverter = actions.currencyConverter;
  // The Convert tab's page, made when the tab is first shown.
  const int convert = static_cast<int>(TabPageIndex::Convert);
  form.AddPageBuilder(convert, [&form, actions, convert] {
    TTabSheet* sheet = form.Sheet(convert);
    auto* page = new ConvertTabPage(actions, sheet);
    if (!sheet->layout()) {
      auto* layout = new QVBoxLayout(sheet);
      layout->setContentsMargins(0, 0, 0, 0);
    }
    sheet->layout()->addWidget(page);
  });
  const HelpTabNews news = InstallHelpTab(form, settings, programFolder);
  links.showNewsPane = news.show;
  links.revealNewsPane = news.reveal;
  auto power = std::make_shared<LogindPower>();
  InstallToolsMenus(form, settings, power);
  core.timer.links.alarmSessionManager = std::make_shared<PowerLoginManager>(power);
  InstallNewYearCountdown(form, core);
  InstallSnapshotKeys(form, programFolder);

  // The first start puts the program among the desktop's applications.
  const auto applications =
      ApplicationsFolder(qgetenv("XDG_DATA_HOME").toStdString(), QDir::homePath().toStdString());
  std::error_code ec;
  if (settings.StartCount <= 1 && !std::filesystem::exists(applications / kProgramEntryName, ec))
    GenerateXPShortcuts(applications, QCoreApplication::applicationFilePath().toStdString());

  InstallBackupOtherPress(form, helpBackupButton, programFolder);
  // The Help page's version line; the About page's picture and version line,
  // then its own lines, when it is first shown.
  ShowHelpVersionText(form, QString::fromStdString(started.help19));
  form.AddPageBuilder(static_cast<int>(TabPageIndex::About),
                      [&form, programFolder, about83 = QString::fromStdString(started.about83)] {
                        if (const auto picture = PathResolver(programFolder).Resolve("Backgrounds\\Orbisal 2001 About.JPG")) {
                          const QImage image(QString::fromStdString(picture->string()));
                          if (!image.isNull()) ShowAboutPicture(form, image);
                        }
                        ShowAboutVersionText(form, about83);
                      });
  InstallAboutTab(form, core, links, programFolder);
  InstallOptionsControls(form, core, options);
  return links;
}

}  // namespace orbisal::tools
