#include "tools/gui/ToolsInstall.h"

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
#include <QVBoxLayout>

#include "core/gui/DesktopServices.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "core/system/WebAddress.h"
#include "platform/IniFile.h"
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

// The tools' state for the life of the program.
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

void InstallNewYearCountdown(TForm1& form) {
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Clocks));
  if (!sheet) return;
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
    if (!line || !page) return;
    const int height = std::max(QFontMetrics(line->font()).height() + 2, 16);
    const QRect where(2, page->height() - height, page->width() - 4, height);
    if (line->geometry() != where) {
      line->setGeometry(where);
      line->raise();
    }
  };
  sheet->installEventFilter(new PlaceOnResize(label, place));
  form.updateAboutCountdown = [line, page, place] {
    if (!line || !page) return;
    place();
    // The New Year of the home's clock.
    CivilDate d;
    ClockTime t;
    DecodeDateTime(Now(), d, t);
    line->setText(QString::fromStdString(
        NewYearCountdownText({d.year, d.month, d.day, t.hour, t.minute, t.second, t.millisecond})));
  };
  form.updateAboutCountdown();
}

namespace {

QCheckBox* DesktopIconsBox(TForm1& form) {
  auto* options = form.findChild<OptionsPage*>();
  return options ? options->Switch("CheckBox1") : nullptr;
}

// Sets the Options box as a click would, so its handler does the work.
void SetDesktopIconsBox(TForm1& form, bool hidden) {
  QCheckBox* box = DesktopIconsBox(form);
  if (box && !box->isHidden() && box->isChecked() != hidden) box->click();
}

}  // namespace

void HideDesktopIconsInMenuClick(TForm1& form) {
  if (QCheckBox* box = DesktopIconsBox(form)) SetDesktopIconsBox(form, !box->isChecked());
}

void HideWin8IconsClick(TForm1& form) {
  SetDesktopIconsBox(form, true);
  form.AddTrayIcon();
}

void ShowWin8IconsClick(TForm1& form) {
  SetDesktopIconsBox(form, false);
  form.AddTrayIcon();
}

void InstallToolsAfterCore(TForm1& form, const std::filesystem::path& programFolder) {
  InstallBackupOtherPress(form, programFolder);
  InstallAboutTab(form, programFolder);

  if (auto* options = form.findChild<OptionsPage*>()) {
    auto* row = new QWidget(options);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* autorun = new QPushButton("Auto-Run Editor", row);
    autorun->setObjectName("JvImgBtn7");
    autorun->setToolTip("Auto-Run Editor");
    layout->addWidget(autorun);
    layout->addStretch(1);
    options->AddSection(row);
    QObject::connect(autorun, &QPushButton::clicked, &form, [&form] { JvImgBtn7Click(form); });

    // "Hide Desktop Icons" turns the Options box, which does the work; where
    // the desktop has no such setting the box is hidden, and so is the item.
    QCheckBox* box = options->Switch("CheckBox1");
    QMenu* window = form.MainMenu1();
    if (box && window && !box->isHidden()) {
      QAction* before = nullptr;
      for (QAction* a : window->actions())
        if (a->objectName() == "PreventScreenSaver2") before = a;
      auto* item = new QAction(window);
      item->setObjectName("HideDesktopIcons1");
      window->insertAction(before, item);
      QPointer<QCheckBox> check = box;
      auto caption = [item, check] {
        if (check) item->setText(check->isChecked() ? "Show Desktop Icons" : "Hide Desktop Icons");
      };
      caption();
      QObject::connect(box, &QCheckBox::toggled, item, caption);
      QObject::connect(item, &QAction::triggered, &form, [&form] { HideDesktopIconsInMenuClick(form); });
    }
  }
}

void InstallTools(TForm1& form, const std::filesystem::path& programFolder,
                  const std::filesystem::path& factoryFolder) {
  auto tools = std::make_shared<Tools>();
  tools->programFolder = programFolder;
  RegisterStandardFamilies(tools->registry);
  tools->euro = std::make_unique<EuroConv>(tools->registry);
  tools->euro->ReadEuroRates(factoryFolder / "EURORATE2.INI");
  tools->euro->ReadEuroRates(programFolder / "EURORATE2.INI");
  form.euroRatesWritten = [tools](const std::string& date) {
    tools->euro->ReadEuroRates(tools->programFolder / "EURORATE2.INI");
    if (tools->convertForm) {
      tools->convertForm->SetRatesDate(QString::fromStdString(date));
      tools->convertForm->SetNotAvailable(NotAvailableLines(tools->euro->RatesNotAvailable()));
    }
  };
  // The slider's position is a setting: the start-up read it, the settings
  // save writes it back.
  form.settings.CommissionPosition = std::clamp(form.settings.CommissionPosition, 0, 40);

  auto openWeb = [&form, tools](const std::string& address) {
    DesktopWebOpener opener(&form);
    OpenWebSite(address, tools->programFolder, opener);
  };

  ConvertTabPage::Actions actions;
  actions.currencyConverter = [&form, tools] {
    if (!tools->convertForm) {
      tools->convertForm =
          new TConvertForm1(tools->registry, tools->euro->EuroFamily(), form.settings.CommissionPosition, &form);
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

  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Convert));
  auto* page = new ConvertTabPage(std::move(actions), sheet);
  if (!sheet->layout()) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  sheet->layout()->addWidget(page);
  InstallHelpTab(form, programFolder);
  auto power = std::make_shared<LogindPower>();
  InstallToolsMenus(form, power);
  form.alarmSessionManager = std::make_shared<PowerLoginManager>(power);
  InstallNewYearCountdown(form);
  InstallSnapshotKeys(form, programFolder);

  // The first start puts the program among the desktop's applications.
  const auto applications =
      ApplicationsFolder(qgetenv("XDG_DATA_HOME").toStdString(), QDir::homePath().toStdString());
  std::error_code ec;
  if (form.startCount <= 1 && !std::filesystem::exists(applications / kProgramEntryName, ec))
    GenerateXPShortcuts(applications, QCoreApplication::applicationFilePath().toStdString());
}

}  // namespace orbisal::tools
