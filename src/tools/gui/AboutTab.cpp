#include "tools/gui/AboutTab.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QTimer>
#include <QPainter>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QUrl>

#include <memory>
#include <string_view>
#include <vector>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "core/gui/ProgramCore.h"
#include "tools/gui/ToolsInstall.h"
#include "platform/IniFile.h"
#include "platform/Version.h"
#include "platform/qt/LabelShadowEffect.h"
#include "platform/qt/SoundPlayer.h"
#include "tools/AboutTexts.h"
#include "tools/RiseTimeBenchmark.h"
#include "tools/SystemInfo.h"
#include "tools/SystemRoutines.h"

namespace orbisal::tools {

namespace {

QString Boxed(const std::string& text) { return QString::fromStdString(text).replace('\r', '\n'); }

QWidget* AboutSheet(TForm1& form) { return form.Sheet(static_cast<int>(TabPageIndex::About)); }

// A line of the tab, made when no one else has made it.
QLabel* Line(QWidget* sheet, const char* name) {
  auto* label = sheet->findChild<QLabel*>(name);
  if (!label) {
    label = new QLabel(sheet);
    label->setObjectName(name);
  }
  label->setAttribute(Qt::WA_TranslucentBackground);
  return label;
}

void RightAligned(QLabel* label, const QString& text, int right, int top) {
  label->setText(text);
  label->adjustSize();
  label->move(right - label->width(), top);
}

// The controls of the developers' tests that no action stands behind here;
// the phenomena generator's own (ComboBox19, Edit2, Button29, ListBox3)
// belong to the planets' pages.
constexpr const char* kShownByTitle[] = {"ComboBox19",   "Edit2",        "Button29",     "ListBox3",
                                         "SpeedButton3", "SpeedButton4", "SpeedButton6", "SpeedButton7"};
constexpr const char* kHiddenByTitle[] = {"Button29",   "ComboBox19",   "Edit2",        "XPlanetCombo",
                                          "ListBox2",   "ListBox3",     "Button23",     "ConditionBox",
                                          "SpeedButton3", "SpeedButton4", "SpeedButton6", "SpeedButton7"};

void MakeDeveloperControls(QWidget* sheet) {
  const struct {
    const char* name;
    const char* caption;
    int x, w;
  } buttons[] = {{"SpeedButton3", "P", 8, 24}, {"SpeedButton4", "C", 34, 24}, {"SpeedButton6", "N", 60, 24},
                 {"SpeedButton7", "F", 86, 24}, {"Button23", "Conjunctions ...", 116, 110}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(b.caption, sheet);
    button->setObjectName(b.name);
    button->setGeometry(b.x, 120, b.w, 24);
    button->hide();
  }
  auto* planet = new QComboBox(sheet);
  planet->setObjectName("XPlanetCombo");
  planet->addItem("VENUS");
  planet->setGeometry(232, 120, 100, 24);
  planet->hide();
  auto* condition = new QComboBox(sheet);
  condition->setObjectName("ConditionBox");
  condition->addItem("MERCURY Inf. Conjunction");
  condition->setGeometry(338, 120, 226, 24);
  condition->hide();
  auto* list = new QListWidget(sheet);
  list->setObjectName("ListBox2");
  list->setGeometry(8, 148, 556, 60);
  list->hide();
}

void ShowDeveloperControls(QWidget* sheet, bool show) {
  const auto names = show ? std::vector<const char*>(std::begin(kShownByTitle), std::end(kShownByTitle))
                          : std::vector<const char*>(std::begin(kHiddenByTitle), std::end(kHiddenByTitle));
  for (const char* name : names) {
    auto* control = sheet->findChild<QWidget*>(name);
    if (!control) continue;
    if (show) {
      if (auto* list = qobject_cast<QListWidget*>(control); list && std::string_view(name) == "ListBox3")
        list->clear();
      // The control and whatever holds it on the page.
      for (QWidget* w = control; w && w != sheet; w = w->parentWidget()) w->show();
    } else {
      control->hide();
    }
  }
}

QImage GrayscaleBitmap(const QImage& colour) {
  QImage picture = colour.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) row[x] = GreyPixel(row[x]);
  }
  return picture;
}

struct About {
  About(TForm1& f, ProgramCore& c, ToolsLinks& t, std::filesystem::path programFolder, QWidget* page)
      : form(f), core(c), tools(t), folder(std::move(programFolder)), sheet(page) {}
  TForm1& form;
  ProgramCore& core;
  ToolsLinks& tools;
  std::filesystem::path folder;
  QWidget* sheet = nullptr;
  QLabel* about274 = nullptr;
  QProgressBar* progress = nullptr;
  SoundPlayer tune;
  bool benchmarkRunning = false;
  qint64 lastMinute = -1;
  bool beeCursor = false;

  void SystemLines() {
    const std::string bits = sizeof(void*) == 8 ? " (64 bit)" : " (32 bit)";
    RightAligned(Line(sheet, "About348"), QString::fromStdString(GetWindowsVersionText("/", KernelRelease()) + bits),
                 564, 300);
    RightAligned(Line(sheet, "About208"),
                 QString::fromStdString(FormatMemorySize(GetTotalMemory()) + ", " + UptimeText(UptimeSeconds())),
                 564, 320);
  }

  QLabel* AboutImg() const { return sheet->findChild<QLabel*>("AboutImg"); }

  // The picture in grey until the colour one is asked for again (or the
  // main timer shows the picture of the hour).
  void AboutGrayscale() {
    QLabel* image = AboutImg();
    if (!image) return;
    const QImage picture = image->property("picture").value<QImage>();
    if (!picture.isNull()) image->setPixmap(QPixmap::fromImage(GrayscaleBitmap(picture)));
  }

  void AboutColour() {
    QLabel* image = AboutImg();
    if (!image) return;
    const QImage picture = image->property("picture").value<QImage>();
    if (!picture.isNull()) image->setPixmap(QPixmap::fromImage(picture));
  }

  // The build line on a right press, else the location files' release.
  void About83MouseDown(bool right) {
    if (right) {
      about274->setText(QString::fromStdString(AboutBuildLine(GetWindowsVersionText("/", KernelRelease()))));
      about274->adjustSize();
    } else {
      LocationFiles();
    }
  }

  // The developers' forecast download test; its outcome goes into the
  // processor line, without a box over whatever the user is doing.
  void Button10Click() {
    if (!tools.weatherTest) return;
    QPointer<QLabel> line = about274;
    tools.weatherTest([line](bool ok, const std::string& why) {
      if (!line) return;
      line->setText(ok ? QString("Weather test: WEATHER_TEST.TXT written")
                       : "Weather test failed: " + QString::fromStdString(why));
      line->adjustSize();
    });
  }

  void LocationFiles() {
    about274->clear();
    QFile file(QString::fromStdString((folder / "Data/ALL_LOCATIONS_4.TXT").string()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
      QMessageBox::warning(&form, kProgramTitle,
                           "The location files' release cannot be read:\n" + file.fileName());
      return;
    }
    QTextStream in(&file);
    const QString date = in.readLine().trimmed();
    const QString release = in.readLine().trimmed();
    const std::string latest = IniFile(folder / "News_2018_04.ini").ReadString("Latest", "Released", "");
    QMessageBox::information(&form, kProgramTitle,
                             Boxed(LocationFilesText(date.toStdString(), release.toStdString(), latest)));
  }

  void SessionStart() {
    const QDateTime start = QDateTime::currentDateTime().addSecs(-static_cast<qint64>(UptimeDays(UptimeSeconds()) * 86400.0));
    const QDate d = start.date();
    const QTime t = start.time();
    QMessageBox::information(&form, kProgramTitle,
                             Boxed(SessionStartedText({d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                                       d.dayOfWeek() % 7})));
  }

  void Tune() {
    if (!IsTuneDate(core.selected.day, core.selected.month, core.selected.year)) return;
    const std::filesystem::path file = folder / kTuneFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      QMessageBox::warning(&form, kProgramTitle, "Happy birthday! The tune is not there:\n" +
                                                     QString::fromStdString(file.string()));
      return;
    }
    tune.Play(file);
  }

  // The line of the page under the pointer; empty over the picture.
  QString LineAt(const QPoint& at) const {
    for (const char* name : {"About274", "About83", "About348", "About208", "About209", "About651", "Label645",
                             "About273", "Label273"})
      if (auto* line = sheet->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly))
        if (line->isVisible() && !line->text().isEmpty() && line->geometry().contains(at)) return name;
    return {};
  }

  // A press on the page: the line under the pointer decides.
  void Pressed(const QPoint& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const bool right = button == Qt::RightButton;
    const bool shift = modifiers & Qt::ShiftModifier;
    const QString name = LineAt(at);
    if (name == "About274") {
      about274->setText(right ? QString::fromStdString(GetProcessorName() + ", " + GetProcessorIdentifier())
                              : QString());
      about274->adjustSize();
    } else if (name == "About83") {
      About83MouseDown(right);
    } else if (name == "About348" || name == "About208") {
      if (!right) SessionStart();
    } else if (name == "About209") {
      if (right && !beeCursor) {
        const QPixmap bee(QString::fromStdString((folder / "Icons/BUSY_BEE.png").string()));
        QApplication::setOverrideCursor(bee.isNull() ? QCursor(Qt::BusyCursor) : QCursor(bee));
      }
      if (!right && beeCursor) QApplication::restoreOverrideCursor();
      beeCursor = right;
    } else if (name == "About651") {
      Benchmark(form, core.timer.statusSettings.place, right ? (shift ? 2 : 1) : 0);
    } else if (name == "Label645") {
      if (button == Qt::LeftButton && shift) ShowDeveloperControls(sheet, true);
      else if (right && shift) Button10Click();
      else if (right) ShowDeveloperControls(sheet, false);
    } else if (right) {
      AboutGrayscale();
    } else {
      AboutColour();
    }
  }

  void Clicked(const QPoint& at) {
    const QString name = LineAt(at);
    if (name == "About274" || name == "About273" || name == "Label273") Tune();
  }
};

class PagePresses final : public QObject {
 public:
  PagePresses(QObject* parent, std::shared_ptr<About> about) : QObject(parent), about_(std::move(about)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The page's right presses are its own: no window menu over them.
    if (event->type() == QEvent::ContextMenu) return true;
    if (event->type() == QEvent::MouseButtonPress) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      about_->Pressed(mouse->position().toPoint(), mouse->button(), mouse->modifiers());
      return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) about_->Clicked(mouse->position().toPoint());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::shared_ptr<About> about_;
};

std::shared_ptr<About>& TheAbout() {
  static std::shared_ptr<About> about;
  return about;
}

}  // namespace

void Benchmark(TForm1& form, const RiseSetSettings& home, int mode) {
  const std::shared_ptr<About> about = TheAbout();
  if (!about || about->benchmarkRunning) return;
  about->benchmarkRunning = true;
  about->progress->setMaximum(BenchmarkYears(mode).years);
  about->progress->setValue(0);
  about->progress->show();
  double seconds = 0;
  QPointer<QProgressBar> progress = about->progress;
  RunRiseTimeBenchmark(
      mode, home, [] { QCoreApplication::processEvents(); },
      [progress](int years) {
        if (progress) progress->setValue(years);
      },
      seconds);
  if (progress) progress->hide();
  about->benchmarkRunning = false;
  QMessageBox::information(&form, kProgramTitle, Boxed(BenchmarkMessage(mode, seconds)));
}

void ShowAboutPicture(TForm1& form, const QImage& picture) {
  QWidget* sheet = AboutSheet(form);
  auto* image = sheet->findChild<QLabel*>("AboutImg", Qt::FindDirectChildrenOnly);
  if (!image) {
    image = new QLabel(sheet);
    image->setObjectName("AboutImg");
    image->move(4, 4);
    image->lower();
    // Chosen by a click on its tab, the page's picture fades in from black
    // (65 steps, without holding up the window).
    auto* fade = new QTimer(image);
    fade->setInterval(3);
    auto step = std::make_shared<int>(0);
    QObject::connect(fade, &QTimer::timeout, image, [image, fade, step] {
      const QImage source = image->property("picture").value<QImage>();
      // Each colour byte times step / 64: the picture over black at that opacity.
      QImage frame(source.size(), QImage::Format_RGB32);
      frame.fill(Qt::black);
      QPainter painter(&frame);
      painter.setOpacity(*step / 64.0);
      painter.drawImage(0, 0, source);
      painter.end();
      image->setPixmap(QPixmap::fromImage(frame));
      if (++*step > 64) fade->stop();
    });
    QObject::connect(&form, &TForm1::PageChosen, image, [&form, image, fade, step](int index) {
      if (index != static_cast<int>(TabPageIndex::About) || !form.screen() || form.screen()->depth() < 8) return;
      if (image->property("picture").value<QImage>().isNull()) return;
      *step = 0;
      fade->start();
    });
  }
  image->setProperty("picture", picture);
  image->setPixmap(QPixmap::fromImage(picture));
  image->adjustSize();
}

namespace {

QLabel* VersionLabel(QWidget* sheet, const char* name, const QString& text) {
  auto* label = sheet->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
  if (!label) {
    label = new QLabel(sheet);
    label->setObjectName(name);
  }
  label->setText(text);
  return label;
}

void PlaceVersionLabel(QLabel* label, int top) {
  label->adjustSize();
  // Right-aligned to end at x = 564.
  label->move(564 - label->width(), top);
}

void PlaceVersionText(QWidget* sheet, const char* name, const QString& text, int top) {
  PlaceVersionLabel(VersionLabel(sheet, name, text), top);
}

}  // namespace

void ShowAboutVersionText(TForm1& form, const QString& about83) {
  PlaceVersionText(AboutSheet(form), "About83", about83, 360);
}

void ShowHelpVersionText(TForm1& form, const QString& help19) {
  // The line is made now, among the page's other parts; it is measured and
  // placed when the page is first shown, as nothing sees it before.
  const int help = static_cast<int>(TabPageIndex::Help);
  QPointer<QLabel> label = VersionLabel(form.Sheet(help), "Help19", help19);
  form.AddPageBuilder(help, [label] {
    if (label) PlaceVersionLabel(label, 360);
  });
}

void ShowVersionTexts(TForm1& form, const QString& about83, const QString& help19) {
  ShowAboutVersionText(form, about83);
  ShowHelpVersionText(form, help19);
}

namespace {
// The page's lines, its controls and its presses.
void BuildAboutPage(TForm1& form, About& shared, QWidget* sheet);
}  // namespace

void InstallAboutTab(TForm1& form, ProgramCore& core, ToolsLinks& tools, const std::filesystem::path& programFolder) {
  QWidget* sheet = AboutSheet(form);
  auto about = std::make_shared<About>(form, core, tools, programFolder, sheet);
  // The page's lines and controls are made at its first visit.
  form.AddPageBuilder(static_cast<int>(TabPageIndex::About), [&form, about, sheet] {
    TheAbout() = about;
    BuildAboutPage(form, *about, sheet);
  });

  // The About box: the program's About picture, its name and release.
  form.SetAboutBox([&form, icon = programFolder / "Icons/ABOUTICON.png"] {
    QMessageBox box(QMessageBox::NoIcon, "About Orbisal",
                    QString("%1\nv%2, made by the Orbisal developers. Build %3.")
                        .arg(kProgramTitle, kVersionText, kBuildText),
                    QMessageBox::Ok, &form);
    const QPixmap picture(QString::fromStdString(icon.string()));
    if (!picture.isNull()) box.setIconPixmap(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box.exec();
  });
  // The system lines follow the minute (the uptime moves on) once the page is built.
  core.timer.links.minuteStatusShown.push_back([about](const MinuteStatus&) {
    if (!about->about274) return;
    const qint64 minute = QDateTime::currentSecsSinceEpoch() / 60;
    if (minute == about->lastMinute) return;
    about->lastMinute = minute;
    about->SystemLines();
  });
}

namespace {

void BuildAboutPage(TForm1& form, About& shared, QWidget* sheet) {
  About* about = &shared;
  QLabel* title = Line(sheet, "Label645");
  title->setText(kProgramTitle);
  QFont big("Serif");
  big.setPixelSize(43);
  big.setBold(true);
  title->setFont(big);
  title->setStyleSheet("color: white;");
  title->adjustSize();
  title->move(16, 8);
  QLabel* maker = Line(sheet, "About651");
  maker->setText("A desktop almanac, made by the Orbisal developers");
  maker->setStyleSheet("color: white;");
  maker->adjustSize();
  maker->move(20, 8 + title->height());
  // White on a sky with white clouds drifting by: a soft dark edge keeps
  // the two lines readable over a cloud.
  for (QLabel* line : {title, maker}) new LabelShadowEffect(line, QPointF(1, 1), 4, QColor(0, 0, 0, 160));
  RightAligned(Line(sheet, "About273"), kProgramTitle, 565, 280);
  QLabel* screenLine = Line(sheet, "About209");
  if (const QScreen* screen = form.screen())
    screenLine->setText(QString("Screen: %1 x %2")
                            .arg(qRound(screen->size().width() * screen->devicePixelRatio()))
                            .arg(qRound(screen->size().height() * screen->devicePixelRatio())));
  screenLine->adjustSize();
  screenLine->move(8, 280);
  about->about274 = Line(sheet, "About274");
  about->about274->move(8, 240);
  about->SystemLines();
  for (QLabel* label : sheet->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (label->objectName() != "AboutImg") label->raise();

  about->progress = new QProgressBar(sheet);
  about->progress->setObjectName("ProgressBar2");
  about->progress->setGeometry(208, 75, 153, 16);
  about->progress->setTextVisible(false);
  about->progress->hide();
  MakeDeveloperControls(sheet);

  sheet->installEventFilter(new PagePresses(sheet, TheAbout()));
}

}  // namespace

}  // namespace orbisal::tools
