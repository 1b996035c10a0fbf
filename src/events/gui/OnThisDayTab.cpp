#include "events/gui/OnThisDayTab.h"
#include "platform/qt/CivilClock.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>
#include <QMenu>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QPixmap>
#include <QPointer>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/settings/NewsFile.h"
#include "core/system/WebAddress.h"
#include "platform/DateTimeFormat.h"
#include "platform/IniFile.h"
#include "events/OnThisDay.h"
#include "events/TextLines.h"
#include "events/gui/Cp1252Text.h"
#include "events/gui/PlacedButton.h"
#include "tools/gui/HelpTab.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {


// The memo's lines as the day file's CR LF lines.
std::string DayFileText(const QString& text) {
  std::string out;
  for (const QString& line : text.split('\n')) AppendRecordLine(out, Store(line));
  return out;
}

QString MemoText(const std::string& file) {
  QString text = Show(file);
  text.replace("\r\n", "\n");
  if (text.endsWith('\n')) text.chop(1);
  return text;
}

}  // namespace

OnThisDayTab::OnThisDayTab(TForm1& form, ProgramCore& core, std::filesystem::path programFolder)
    : QObject(&form), form_(form), core_(core), folder_(std::move(programFolder)),
      quotes_(PathResolver(folder_).Resolve("Data\\QUOTES.DAT").value_or(folder_ / "Data/QUOTES.DAT")),
      sound_(folder_) {
  // The page's widgets are made at its first visit; until then the tab keeps
  // what they would show (the date, the day's text, the quotation, whether
  // the editor is up) and answers the other tabs from it.
  const int page = static_cast<int>(TabPageIndex::OnThisDay);
  form_.AddPageBuilder(page, [this, page] {
    Build(form_.Sheet(page));
    ShowState();
  });
}

void OnThisDayTab::ShowState() {
  if (!OnThisDayPicker) return;
  {
    const QSignalBlocker block(RxQuoteBut2010);
    RxQuoteBut2010->setChecked(editorShown_);
  }
  QuotePanel->setVisible(editorShown_);
  OnThisDayImg->setVisible(!editorShown_);
  ShowQuote();
  {
    const QSignalBlocker block(OnThisDayPicker);
    OnThisDayPicker->setDate(date_);
  }
  Memo1->setPlainText(dayText_);
  for (const std::function<void()>& shown : quotationShown_) ConnectQuotationShown(shown);
}

QWidget* OnThisDayTab::Owner() const { return form_.isVisible() ? &form_ : nullptr; }

void OnThisDayTab::Build(QWidget* sheet) {
  if (!sheet) return;
  OnThisDayPicker = new QDateEdit(sheet);
  OnThisDayPicker->setObjectName("OnThisDayPicker");
  OnThisDayPicker->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  OnThisDayPicker->setDisplayFormat("dd   MMMM   yyyy");
  OnThisDayPicker->setGeometry(8, 6, 180, 24);
  connect(OnThisDayPicker, &QDateEdit::dateChanged, this, [this] { OnThisDayPickerChange(); });
  auto button = [&](const char* name, const char* text, int x, int y, int w) {
    return PlacedButton(sheet, name, text, x, y, w);
  };
  QPushButton* today = button("Button13", "Today", 194, 6, 60);
  connect(today, &QPushButton::clicked, this,
          [this] {
            OnThisDayPicker->setDate(CivilToday());
            // The Calendar tab goes back to today with it.
            if (core_.timer.links.returnToToday) core_.timer.links.returnToToday();
          });
  // A right press on Today builds the day files again.
  today->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(today, &QPushButton::customContextMenuRequested, this, &OnThisDayTab::Rebuild);
  connect(button("JvImgBtn31", "Undo", 258, 6, 52), &QPushButton::clicked, this, [this] { Memo1->undo(); });
  connect(button("JvImgBtn32", "Restore", 314, 6, 64), &QPushButton::clicked, this, &OnThisDayTab::Restore);
  connect(button("JvImgBtn33", "Save", 382, 6, 52), &QPushButton::clicked, this, &OnThisDayTab::Save);
  QPushButton* help = button("JvImgBtn34", "Help", 438, 6, 52);
  connect(help, &QPushButton::clicked, this, [] { tools::Vista_HelpJump("HDKOnThisDay"); });
  RxQuoteBut2010 = button("RxQuoteBut2010", "Q", 532, 6, 36);
  RxQuoteBut2010->setCheckable(true);
  RxQuoteBut2010->setToolTip("Show or hide the quotation editor");
  Memo1 = new QPlainTextEdit(sheet);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(8, 36, 560, 134);
  const struct {
    const char* name;
    const char* text;
    OnThisDayLink link;
  } links[] = {{"NewsButton", "News", OnThisDayLink::kNews},
               {"SportButton", "Sport", OnThisDayLink::kSport},
               {"TVButton", "TV", OnThisDayLink::kTV},
               {"FinanceButton", "Finance", OnThisDayLink::kFinance},
               {"BirthdaysButton", "Birthdays", OnThisDayLink::kBirthdays},
               {"ChronicleButton", "Chronicle", OnThisDayLink::kChronicle}};
  int x = 8;
  for (const auto& l : links) {
    const bool firstRow = l.link == OnThisDayLink::kNews || l.link == OnThisDayLink::kSport ||
                          l.link == OnThisDayLink::kTV || l.link == OnThisDayLink::kFinance;
    if (l.link == OnThisDayLink::kBirthdays) x = 8;
    QPushButton* b = button(l.name, l.text, x, firstRow ? 174 : 200, firstRow ? 108 : 136);
    x += firstRow ? 113 : 141;
    connect(b, &QPushButton::clicked, this, [this, link = l.link] { OpenLink(link, true); });
    // Any other button: the press opens the link's second page.
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(b, &QPushButton::customContextMenuRequested, this, [this, link = l.link] { OpenLink(link, false); });
  }

  // Weather: the weather-maps menu at its place by the window; any other
  // button opens the news file's weather page.
  QPushButton* weather = button("WeatherButton", "Weather", 460, 174, 108);
  connect(weather, &QPushButton::clicked, this, [this] {
    if (showWeatherMaps) showWeatherMaps();
  });
  weather->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(weather, &QPushButton::customContextMenuRequested, this, [this] { OpenWebKey("Weather", ""); });
  QPushButton* horoscope = button("HoroscopeButton", "Horoscope", 290, 200, 136);
  connect(horoscope, &QPushButton::clicked, this, [this] {
    const QDate d = OnThisDayPicker->date();
    const std::string path = HoroscopePath(core_.settings.StarSign, {d.year(), d.month(), d.day()});
    if (!path.empty()) OpenWebKey("Horoscope", path);
  });
  // Comic Strips: four daily strips, the news file's "Comic1" to "Comic4".
  QPushButton* comics = button("ComicButton", "Comic Strips", 431, 200, 137);
  auto* comicMenu = new QMenu(comics);
  comicMenu->setObjectName("ComicMenu");
  for (int n = 1; n <= 4; ++n) {
    QAction* item = comicMenu->addAction(QString("Comic Strip %1").arg(n));
    item->setObjectName(QString("Comic%1").arg(n));
    connect(item, &QAction::triggered, this, [this, n] { OpenWebKey("Comic" + std::to_string(n), ""); });
  }
  connect(comicMenu, &QMenu::aboutToShow, this, [this, comicMenu] {
    const IniFile news(folder_ / kNewsFileName, IniFile::Mode::kBatch);
    for (QAction* item : comicMenu->actions())
      item->setEnabled(!news.ReadString("Web", item->objectName().toStdString(), "").empty());
  });
  connect(comics, &QPushButton::clicked, this, [this, comicMenu] {
    comicMenu->popup(form_.geometry().topLeft() + QPoint(481, 342));
  });

  // The portraits: a press on one opens the encyclopaedia's article; the
  // quotation editor, when shown, lies over the picture.
  OnThisDayImg = new QLabel(sheet);
  OnThisDayImg->setObjectName("OnThisDayImg");
  OnThisDayImg->setGeometry(8, 228, 560, 156);
  OnThisDayImg->setAlignment(Qt::AlignCenter);
  OnThisDayImg->setMouseTracking(true);
  if (const auto file = PathResolver(folder_).Resolve("Backgrounds\\On This Day 2.jpg")) {
    const QPixmap picture(QString::fromStdString(file->string()));
    if (!picture.isNull()) {
      pictureSize_ = picture.size();
      // Scaled for the screen's pixels, so that a doubled scale stays sharp.
      const qreal ratio = OnThisDayImg->devicePixelRatioF();
      QPixmap shown = picture.scaled(OnThisDayImg->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      shown.setDevicePixelRatio(ratio);
      OnThisDayImg->setPixmap(shown);
    }
  }
  OnThisDayImg->installEventFilter(this);

  auto* panel = new QGroupBox("Quotations", sheet);
  panel->setObjectName("QuotePanel");
  panel->setGeometry(8, 228, 560, 156);
  QuotePanel = panel;
  connect(RxQuoteBut2010, &QPushButton::toggled, this, &OnThisDayTab::ShowQuoteEditor);
  Memo3 = new QPlainTextEdit(panel);
  Memo3->setObjectName("Memo3");
  Memo3->setGeometry(8, 20, 360, 72);
  auto* authorLabel = new QLabel("Author", panel);
  authorLabel->setGeometry(376, 20, 50, 22);
  AuthorEdit = new QLineEdit(panel);
  AuthorEdit->setGeometry(426, 20, 126, 22);
  auto* typeLabel = new QLabel("Type", panel);
  typeLabel->setGeometry(376, 46, 50, 22);
  CategoryEdit = new QLineEdit(panel);
  CategoryEdit->setGeometry(426, 46, 126, 22);
  Label333 = new QLabel(panel);
  Label333->setObjectName("Label333");
  Label333->setGeometry(376, 72, 176, 20);
  auto quoteButton = [&](const char* name, const char* text, int x, int y, int w) {
    return PlacedButton(panel, name, text, x, y, w);
  };
  const struct {
    const char* name;
    const char* text;
    QuoteBook::Move move;
    int x;
  } moves[] = {{"JvImgBtn27", "|<", QuoteBook::Move::kFirst, 8},
               {"JvImgBtn28", "<", QuoteBook::Move::kPrevious, 42},
               {"JvImgBtn29", ">", QuoteBook::Move::kNext, 76},
               {"JvImgBtn30", ">|", QuoteBook::Move::kLast, 110}};
  for (const auto& m : moves) {
    connect(quoteButton(m.name, m.text, m.x, 98, 32), &QPushButton::clicked, this, [this, move = m.move] {
      quotes_.Goto(move);
      ShowQuote();
    });
  }
  connect(quoteButton("RandomButton", "Random", 150, 98, 64), &QPushButton::clicked, this, &OnThisDayTab::DrawRandom);
  newQuote_ = quoteButton("Button18", "New", 226, 98, 52);
  connect(newQuote_, &QPushButton::clicked, this, [this] {
    quotes_.New();
    Memo3->clear();
    AuthorEdit->clear();
    CategoryEdit->clear();
    newQuote_->setEnabled(false);
    insertQuote_->setEnabled(false);
    deleteQuote_->setEnabled(false);
    Memo3->setFocus();
  });
  QPushButton* saveQuote = quoteButton("Button20", "Save", 282, 98, 52);
  connect(saveQuote, &QPushButton::clicked, this, &OnThisDayTab::QuoteSave);
  // A right press on Save writes the readable list of every quotation.
  saveQuote->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(saveQuote, &QPushButton::customContextMenuRequested, this, &OnThisDayTab::QuoteDump);
  connect(quoteButton("JvImgBtn24", "Author...", 8, 126, 84), &QPushButton::clicked, this,
          [this] { QuoteSearch(true, true); });
  connect(quoteButton("NextButton", "Next Author", 96, 126, 96), &QPushButton::clicked, this,
          [this] { QuoteSearch(true, false); });
  connect(quoteButton("JvImgBtn25", "Type...", 226, 126, 84), &QPushButton::clicked, this,
          [this] { QuoteSearch(false, true); });
  connect(quoteButton("JvImgBtn26", "Next Type", 314, 126, 96), &QPushButton::clicked, this,
          [this] { QuoteSearch(false, false); });
  insertQuote_ = quoteButton("Button15", "Insert", 338, 98, 56);
  connect(insertQuote_, &QPushButton::clicked, this, [this] {
    if (!quotes_.Insert({Store(Memo3->toPlainText()), Store(AuthorEdit->text()), Store(CategoryEdit->text())}))
      QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
    ShowQuote();
  });
  deleteQuote_ = quoteButton("Button6", "Delete", 398, 98, 56);
  connect(deleteQuote_, &QPushButton::clicked, this, [this] {
    if (quotes_.Count() < 2) {
      QMessageBox::critical(Owner(), "Quotations", "You cannot delete the only remaining quotation");
      return;
    }
    if (QMessageBox::question(Owner(), "Quotations", "Are you sure you want to delete this quotation?") !=
        QMessageBox::Yes)
      return;
    if (!quotes_.Delete()) QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
    ShowQuote();
  });
}

void OnThisDayTab::ShowQuoteEditor(bool shown) {
  editorShown_ = shown;
  QuotePanel->setVisible(shown);
  OnThisDayImg->setVisible(!shown);
  core_.settings.QuoteEditorHidden = !shown;
}

void OnThisDayTab::Rebuild() {
  const bool yes = confirmRebuild ? confirmRebuild()
                                  : QMessageBox::question(Owner(), "On This Day",
                                                          "On This Day Database Update !!\n\nDo you wish to "
                                                          "overwrite the current database with the latest version?",
                                                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  if (!yes) return;
  // Every day file is written again, edited ones too; backups stay, and
  // the text shown stays as it is.
  const OnThisDayBuild built = SplitOnThisDay(folder_);
  if (built.sourceMissing) {
    QMessageBox::warning(Owner(), "On This Day", "The On This Day source file Data/OTHISDAY.TXT is missing.");
  } else if (!built.errors.empty()) {
    QMessageBox::warning(Owner(), "On This Day", Show(built.errors.front()));
  }
}

void OnThisDayTab::OpenWebKey(const std::string& key, const std::string& path, const std::string& fallback) {
  std::string base = IniFile(folder_ / kNewsFileName, IniFile::Mode::kBatch).ReadString("Web", key, "");
  if (base.empty()) base = fallback;
  if (base.empty()) return;  // the news file names no page for it
  while (!path.empty() && !base.empty() && base.back() == '/') base.pop_back();
  DesktopWebOpener opener(Owner());
  OpenWebSite(base + path, folder_, opener);
}

bool OnThisDayTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched != OnThisDayImg || pictureSize_.isEmpty()) return QObject::eventFilter(watched, event);
  // A point of the label as a pixel of the picture file.
  const auto pictureAt = [this](QPoint at) -> const Portrait* {
    const QPixmap shown = OnThisDayImg->pixmap();
    if (shown.isNull()) return nullptr;
    const QSize size = shown.deviceIndependentSize().toSize();
    const QPoint origin((OnThisDayImg->width() - size.width()) / 2, (OnThisDayImg->height() - size.height()) / 2);
    const QPoint p = at - origin;
    if (p.x() < 0 || p.y() < 0 || p.x() >= size.width() || p.y() >= size.height()) return nullptr;
    return OnThisDayPortraitAt(p.x() * pictureSize_.width() / size.width(),
                               p.y() * pictureSize_.height() / size.height());
  };
  if (event->type() == QEvent::MouseButtonPress) {
    // Any mouse button.
    if (const Portrait* who = pictureAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
      OpenWebKey("Encyclopaedia", std::string("/wiki/") + who->article, kEncyclopaediaHost);
    return true;
  }
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const Portrait* who = pictureAt(help->pos()))
      QToolTip::showText(help->globalPos(), who->name, OnThisDayImg);
    else
      QToolTip::hideText();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void OnThisDayTab::Start() {
  // Pressing the Options page's Save Settings button brings the quotation
  // editor back (pressed, so the settings it saves already say so).
  QPointer<OnThisDayTab> self(this);
  core_.options.savePressed.push_back([self] {
    if (!self) return;
    if (self->RxQuoteBut2010) {
      self->RxQuoteBut2010->setChecked(true);
    } else if (!self->editorShown_) {
      self->editorShown_ = true;
      self->core_.settings.QuoteEditorHidden = false;
    }
  });
  editorShown_ = !core_.settings.QuoteEditorHidden;
  // A damaged file was named in the start-up's one box already.
  if ((!quotes_.Load() || !quotes_.LastMessage().empty()) && !quotes_.Damaged())
    QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
  ShowQuote();
  const QDate selected(core_.selected.year, core_.selected.month, core_.selected.day);
  ShowDate(selected.isValid() ? selected : CivilToday());
}

std::optional<std::pair<QString, QString>> OnThisDayTab::EditorQuotation() const {
  QString quotation, author;
  if (Memo3) {
    quotation = Memo3->toPlainText();
    author = AuthorEdit->text();
  } else if (const QuoteRecord* q = quotes_.Shown()) {
    // As the editor would give it back: its document's plain text.
    QTextDocument document;
    document.setPlainText(Show(q->quotation));
    quotation = document.toPlainText();
    author = Show(q->author);
  }
  if (quotation.isEmpty() && author.isEmpty()) return std::nullopt;
  return std::pair(quotation, author);
}

void OnThisDayTab::OnQuotationShown(std::function<void()> shown) {
  quotationShown_.push_back(shown);
  if (QuotePanel) ConnectQuotationShown(shown);
}

void OnThisDayTab::ConnectQuotationShown(const std::function<void()>& shown) {
  auto* panel = QuotePanel;
  for (const char* name : {"RandomButton", "JvImgBtn27", "JvImgBtn28", "JvImgBtn29", "JvImgBtn30", "Button20"}) {
    if (auto* button = panel->findChild<QPushButton*>(name)) connect(button, &QPushButton::clicked, this, shown);
  }
  if (auto* save = panel->findChild<QPushButton*>("Button20")) {
    connect(save, &QWidget::customContextMenuRequested, this, shown);
  }
}

void OnThisDayTab::RandomButtonClick() {
  if (QuotePanel) {
    if (auto* random = QuotePanel->findChild<QPushButton*>("RandomButton")) random->click();
    return;
  }
  // The button's own draw, then its followers, as a click would run them.
  DrawRandom();
  for (const std::function<void()>& shown : quotationShown_) shown();
}

void OnThisDayTab::DrawRandom() {
  quotes_.Random([](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); });
  ShowQuote();
}

void OnThisDayTab::OnThisDayPickerChange() { ShowDate(OnThisDayPicker->date()); }

void OnThisDayTab::ShowDate(const QDate& date) {
  date_ = date;
  core_.selected.year = date.year();
  core_.selected.month = date.month();
  core_.selected.day = date.day();
  base_ = OnThisDayBase(date.year(), date.month(), date.day());
  const OnThisDayText day = LoadOnThisDay(folder_, base_);
  if (!day.error.empty()) QMessageBox::warning(Owner(), "On This Day", Show(day.error));
  dayText_ = MemoText(day.text);
  if (Memo1) Memo1->setPlainText(dayText_);
}

void OnThisDayTab::Save() {
  std::string error;
  if (!SaveOnThisDay(folder_, base_, DayFileText(Memo1->toPlainText()), error)) {
    QMessageBox::warning(Owner(), "On This Day", "The day's text was not saved. " + Show(error));
    return;
  }
  sound_.Play();
}

void OnThisDayTab::Restore() {
  std::string text, error;
  switch (RestoreOnThisDay(folder_, base_, text, error)) {
    case RestoreResult::kRestored: Memo1->setPlainText(MemoText(text)); break;
    case RestoreResult::kNoBackup:
      QMessageBox::critical(Owner(), "On This Day", "No On This Day record to restore!");
      break;
    case RestoreResult::kFailed: QMessageBox::warning(Owner(), "On This Day", Show(error)); break;
  }
}

void OnThisDayTab::ShowQuote() {
  if (!Memo3) return;
  const QuoteRecord* q = quotes_.Shown();
  Memo3->setPlainText(q ? Show(q->quotation) : QString());
  AuthorEdit->setText(q ? Show(q->author) : QString());
  CategoryEdit->setText(q ? Show(q->type) : QString());
  Label333->setText(QString::fromStdString(quotes_.Counter()));
}

void OnThisDayTab::OpenLink(OnThisDayLink link, bool leftButton) {
  const std::string key = OnThisDayLinkKey(link, leftButton, homeIsUsa && homeIsUsa());
  if (link == OnThisDayLink::kBirthdays && !leftButton) {
    OpenWebKey("YearByYear", kYearByYearPath);
    return;
  }
  if (key.empty()) return;
  const std::string base = IniFile(folder_ / kNewsFileName).ReadString("Web", key, "");
  QString address = QString::fromStdString(base);
  const QDate d = OnThisDayPicker->date();
  if (leftButton && link == OnThisDayLink::kBirthdays) {
    // The date goes in as query items, never pasted into the address.
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem("year", QString::number(d.year()));
    const auto& months = CurrentFormatSettings().names.longMonthNames;
    query.addQueryItem("month", QString::fromStdString(months[static_cast<std::size_t>(d.month() - 1)]));
    query.addQueryItem("day", QString("%1").arg(d.day(), 2, 10, QChar('0')));
    url.setQuery(query);
    address = url.toString(QUrl::FullyEncoded);
  } else if (leftButton && link == OnThisDayLink::kChronicle) {
    address += QString::fromStdString(ChronicleDayPath({d.year(), d.month(), d.day()}));
  }
  DesktopWebOpener opener(Owner());
  OpenWebSite(address.toStdString(), folder_, opener);
}

void OnThisDayTab::QuoteSearch(bool byAuthor, bool ask) {
  QString text;
  if (ask) {
    bool ok = false;
    text = QInputDialog::getText(Owner(), byAuthor ? "Search Quotations By Author" : "Search Quotations By Type",
                                 byAuthor ? "Please enter your author name." : "Please enter the type name.",
                                 QLineEdit::Normal, QString(), &ok);
    if (!ok || text.isEmpty()) return;
    // A quotation being entered is kept before the editor shows another.
    if (quotes_.NewPending()) {
      QuoteSave();
      if (quotes_.NewPending()) return;
    }
  } else {
    text = byAuthor ? AuthorEdit->text() : CategoryEdit->text();
  }
  const std::string wanted = Store(text);
  const bool found = byAuthor ? quotes_.FindByAuthor(wanted, ask) : quotes_.FindByType(wanted, ask);
  if (!found) QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
  ShowQuote();
}

void OnThisDayTab::QuoteDump() {
  const std::filesystem::path folder =
      PathResolver(folder_).Resolve("Diagnostics").value_or(folder_ / "Diagnostics");
  if (!quotes_.Dump(folder / "QUOTES.TXT")) {
    QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
    return;
  }
  ShowQuote();
}

void OnThisDayTab::QuoteSave() {
  if (!quotes_.Save({Store(Memo3->toPlainText()), Store(AuthorEdit->text()), Store(CategoryEdit->text())})) {
    // The typed quotation stays in the editor.
    QMessageBox::warning(Owner(), "Quotations", Show(quotes_.LastMessage()));
    return;
  }
  sound_.Play();
  newQuote_->setEnabled(true);
  insertQuote_->setEnabled(true);
  deleteQuote_->setEnabled(true);
  ShowQuote();
}

}  // namespace orbisal
