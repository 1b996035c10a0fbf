#include "planets/gui/PlanetsPages.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <cmath>
#include <system_error>

#include "astronomy/epoch1900/U_Astronomy.h"
#include "astronomy/formulas/MoonPhases.h"
#include "astronomy/formulas/SunMoonPositions.h"
#include "core/gui/MainTimerHost.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "planets/EclipseList.h"
#include "planets/NextFriday13th.h"
#include "planets/Phenomena.h"
#include "platform/Angles.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

using planets::kSkyPlanets;

const QColor kPlanetColours[8] = {QColor(200, 200, 200), QColor(255, 240, 160), QColor(255, 110, 80),
                                  QColor(240, 190, 130), QColor(230, 210, 120), QColor(140, 220, 230),
                                  QColor(110, 140, 255), QColor(190, 160, 220)};

QLabel* WhiteLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  return l;
}

QDateTime ToQt(DateTime value) {
  CivilDate d;
  ClockTime t;
  DecodeDateTime(value, d, t);
  return QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second));
}

DateTime FromQt(const QDate& date, const QTime& time) {
  return EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second());
}

QString MonthName(int month) {
  return QString::fromStdString(EnglishLocaleNames().longMonthNames[static_cast<std::size_t>((month + 11) % 12)]);
}

}  // namespace

// ---- the altitude curve ----

namespace {

// The day's altitudes from the astronomy object's cheap planet elements;
// `a` has the home's place. Touches nothing but its arguments, so that it
// may run on a worker.
PlanetAltitudeCurve::Altitudes AltitudesOfDay(TAstronomy a, const planets::SkyPlace& home, double day) {
  PlanetAltitudeCurve::Altitudes altitude{};
  constexpr int kSamples = PlanetAltitudeCurve::kSamples;
  for (int k = 0; k < kSamples; ++k) {
    const double local = day + k / 48.0;
    const double ut = planets::LocalToUniversal(home, local);
    a.SetDate(std::floor(ut));
    a.SetUniversalTime(ut - std::floor(ut));
    // The object counts Mercury to Pluto without the Earth.
    std::array<TCoordinatePair, 8> places;
    a.PlanetPlaces(places);
    for (int i = 0; i < 8; ++i) {
      const TCoordinatePair& q = places[static_cast<std::size_t>(i)];
      altitude[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
          planets::ToHorizontal(home, ut, q.First * 15.0, q.Second).altitude;
    }
  }
  return altitude;
}

// The background, the horizon, the hour lines and the day's curves over a
// widget's rectangle `whole`.
void PaintCurves(QPainter& p, const QRect& whole, const PlanetAltitudeCurve::Altitudes& altitude) {
  constexpr int kSamples = PlanetAltitudeCurve::kSamples;
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(whole).adjusted(4, 4, -4, -4);
  p.fillRect(whole, QColor(10, 10, 30));
  const double y0 = r.center().y();
  p.setPen(QColor(90, 90, 110));
  p.drawLine(QPointF(r.left(), y0), QPointF(r.right(), y0));  // the horizon
  for (int h = 0; h <= 24; h += 6) {
    const double x = r.left() + r.width() * h / 24.0;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
  }
  for (int i = 0; i < 8; ++i) {
    QPainterPath path;
    for (int k = 0; k < kSamples; ++k) {
      const QPointF pt(r.left() + r.width() * k / (kSamples - 1),
                       y0 - altitude[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] / 90.0 * r.height() / 2);
      if (k == 0)
        path.moveTo(pt);
      else
        path.lineTo(pt);
    }
    p.setPen(QPen(kPlanetColours[i], 1.5));
    p.drawPath(path);
  }
}

// PaintCurves' picture for a widget of `size` at `scale` device pixels to
// one; null for an empty size. Painting into an image needs no screen, so
// this too may run on a worker.
QImage CurvesPicture(QSize size, qreal scale, const PlanetAltitudeCurve::Altitudes& altitude) {
  const QSize pixels = (QSizeF(size) * scale).toSize();
  if (pixels.isEmpty()) return {};
  QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(scale);
  QPainter curves(&picture);
  PaintCurves(curves, QRect(QPoint(0, 0), size), altitude);
  return picture;
}

// On a worker where one can be had, else when first asked for.
template <typename Work>
auto Beside(Work work) {
  try {
    return std::async(std::launch::async, std::move(work));
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(work));
  }
}

}  // namespace

PlanetAltitudeCurve::PlanetAltitudeCurve(QWidget* parent) : QWidget(parent) { setMinimumHeight(90); }

void PlanetAltitudeCurve::SetDay(const planets::SkyPlace& home, DateTime localDate, double markFraction) {
  mark_ = markFraction;
  const double day = std::floor(localDate);
  if (dayOf_ && dayOf_->first == home && dayOf_->second == day) {
    update();
    return;
  }
  // The astronomy object reads the program's clock when made: made here,
  // the worker reads nothing shared.
  TAstronomy a;
  TCoordinatePair place;
  place.First = home.eastLongitude;
  place.Second = home.latitude;
  a.SetLocation(place);
  paintingAhead_ = {};
  altitudes_ = Beside([a, home, day] { return AltitudesOfDay(a, home, day); }).share();
  dayOf_ = {home, day};
  ++daysComputed_;
  picture_ = QImage();
  update();
}

void PlanetAltitudeCurve::PaintAhead() {
  if (!altitudes_.valid() || !picture_.isNull() || paintingAhead_.valid()) return;
  paintingAhead_ = Beside([altitudes = altitudes_, size = size(), scale = devicePixelRatioF()] {
    return CurvesPicture(size, scale, altitudes.get());
  });
}

const PlanetAltitudeCurve::Altitudes& PlanetAltitudeCurve::DayAltitudes() const {
  static const Altitudes none{};
  return altitudes_.valid() ? altitudes_.get() : none;
}

void PlanetAltitudeCurve::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The antialiased curves change with the day, the size or the scale only:
  // their picture is kept, and the minute's mark goes over it.
  const qreal scale = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * scale).toSize();
  if (paintingAhead_.valid()) picture_ = paintingAhead_.get();
  if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != scale)
    picture_ = CurvesPicture(size(), scale, DayAltitudes());
  p.drawImage(QPointF(0, 0), picture_);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
  p.setPen(QPen(Qt::white, 1, Qt::DashLine));
  const double x = r.left() + r.width() * mark_;
  p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

// ---- the Planets tab ----

PlanetsPage::PlanetsPage(const planets::SkyPlace& home, QWidget* parent) : QWidget(parent), model_(home) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  auto* top = new QHBoxLayout;
  Label12 = WhiteLabel(QString(), this);
  top->addWidget(Label12, 1);
  DateTimePicker6 = new QDateEdit(this);
  DateTimePicker6->setCalendarPopup(true);
  DateTimePicker6->setDisplayFormat("dd/MM/yyyy");
  DateTimePicker7 = new QTimeEdit(this);
  DateTimePicker7->setDisplayFormat("HH:mm");
  chooseButton = new QPushButton("Choose date", this);
  nowButton = new QPushButton("Now", this);
  top->addWidget(DateTimePicker6);
  top->addWidget(DateTimePicker7);
  top->addWidget(chooseButton);
  top->addWidget(nowButton);
  outer->addLayout(top);
  Label11 = WhiteLabel(QString(), this);
  outer->addWidget(Label11);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  const char* headings[8] = {"Planet", "Rise", "Transit", "Set", "Azimuth", "Altitude", "Right Asc.", "Declination"};
  for (int c = 0; c < 8; ++c) {
    QLabel* h = WhiteLabel(headings[c], this);
    QFont f = h->font();
    f.setBold(true);
    h->setFont(f);
    grid->addWidget(h, 0, c);
  }
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      QLabel* l = WhiteLabel(QString(), this);
      if (c == 0) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kPlanetColours[r]);
        l->setPalette(p);
      }
      cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = l;
      grid->addWidget(l, r + 1, c);
    }
  outer->addLayout(grid);
  curve_ = new PlanetAltitudeCurve(this);
  outer->addWidget(curve_, 1);

  ShowPickers(false);
  connect(chooseButton, &QPushButton::clicked, this, [this] { ShowPickers(true); });
  connect(nowButton, &QPushButton::clicked, this, [this] {
    ShowPickers(false);
    Refresh(Now(), false);
  });
  auto changed = [this] {
    if (DateTimePicker6->isHidden()) return;
    DisplayPlanetsClick();
    DisplayPlanets2016();
  };
  connect(DateTimePicker6, &QDateEdit::dateChanged, this, changed);
  connect(DateTimePicker7, &QTimeEdit::timeChanged, this, changed);
}

void PlanetsPage::ShowPickers(bool shown) {
  DateTimePicker6->setVisible(shown);
  DateTimePicker7->setVisible(shown);
  chooseButton->setVisible(!shown);
  nowButton->setVisible(shown);
}

DateTime PlanetsPage::Chosen() const { return FromQt(DateTimePicker6->date(), DateTimePicker7->time()); }

void PlanetsPage::SetHome(const planets::SkyPlace& home) {
  model_.SetHome(home);
  keptCurveDay_ = -1;
}

void PlanetsPage::DisplayPlanetsClick() {
  const DateTime chosen = Chosen();
  Label12->setText(QString::fromStdString(planets::PlanetsTab::DateCaption(chosen)));
  const int day = DayNumberOf(DateOf(chosen));
  if (day != keptCurveDay_) keptCurveDay_ = day;
  curve_->SetDay(model_.Home(), DateOf(chosen), TimeOf(chosen));
}

void PlanetsPage::DisplayPlanets2016() {
  rows_ = model_.Display(Chosen());
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const planets::PlanetRow& row = rows_[r];
    const std::string* texts[8] = {&row.name,    &row.rise,     &row.transit,        &row.set,
                                   &row.azimuth, &row.altitude, &row.rightAscension, &row.declination};
    for (std::size_t c = 0; c < 8; ++c) cells_[r][c]->setText(QString::fromStdString(*texts[c]));
  }
}

void PlanetsPage::Refresh(DateTime now, bool withSeconds) {
  // Hidden by the user, not merely off screen with the tab: pickers put out
  // keep their instant while another tab is shown.
  if (DateTimePicker6->isHidden()) {
    const QDateTime q = ToQt(now);
    const QSignalBlocker b6(DateTimePicker6), b7(DateTimePicker7);
    DateTimePicker6->setDate(q.date());
    DateTimePicker7->setTime(q.time());
  }
  DisplayPlanetsClick();
  DisplayPlanets2016();
  if (withSeconds && DateTimePicker6->isHidden())
    Label12->setText(Label12->text() + ToQt(now).time().toString(":ss"));
  if (curve_->isVisible()) {
    // With the texts in, the layout places the curve now rather than just
    // before the paint (the same places), so that the curve's picture is
    // painted at its size beside the rest of the page's paint.
    layout()->activate();
    curve_->PaintAhead();
  }
}

// ---- the Astronomy tab's lists ----

AstronomyLists::AstronomyLists(const planets::SkyPlace& home, std::function<DateTime()> now,
                               const std::filesystem::path& cacheFolder, QWidget* parent)
    : QWidget(parent), home_(home), now_(std::move(now)), keeper_(cacheFolder) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  auto* row = new QHBoxLayout;
  row->addWidget(WhiteLabel("Eclipses:", this));
  kindChooser = new QComboBox(this);
  kindChooser->addItems({"Solar Eclipses", "Lunar Eclipses", "Total Solar Eclipses", "Total Lunar Eclipses"});
  row->addWidget(kindChooser, 1);
  layout->addLayout(row);
  eclipses = new QListWidget(this);
  // Every row is one line of the list's font and none is as wide as the
  // list: one row's size stands for all 150, so the first show measures one
  // row rather than laying out the text of each.
  eclipses->setUniformItemSizes(true);
  layout->addWidget(eclipses, 1);
  blueMoon = WhiteLabel(QString(), this);
  friday13th = WhiteLabel(QString(), this);
  sunPlace = WhiteLabel(QString(), this);
  moonPlace = WhiteLabel(QString(), this);
  for (QLabel* l : {blueMoon, friday13th, sunPlace, moonPlace}) layout->addWidget(l);
  connect(kindChooser, &QComboBox::currentIndexChanged, this, [this] { RefreshLists(); });
}

void AstronomyLists::SetHome(const planets::SkyPlace& home) {
  home_ = home;
  RefreshLists();
  RefreshPositions();
}

void AstronomyLists::RefreshLists() {
  const DateTime now = now_();
  const CivilDate today = DecodeDate(now);
  // The list is filled again only when the keeper had to work it out anew
  // (another kind, year, home or day).
  const int kind = kindChooser->currentIndex();
  const int computedBefore = keeper_.Computed();
  const planets::EclipseList& list = keeper_.For(today.year, kind, home_, DateOf(now));
  if (keeper_.Computed() != computedBefore || kind != shownKind_) {
    shownKind_ = kind;
    eclipses->clear();
    for (int i = 0; i < list.count; ++i)
      eclipses->addItem(ToQt(list.dates[static_cast<std::size_t>(i)]).toString("ddd dd MMM yyyy hh:mm  ") +
                        QString::fromStdString(list.texts[static_cast<std::size_t>(i)]));
  } else {
    // As a list filled anew: nothing chosen, scrolled to its start.
    eclipses->setCurrentItem(nullptr);
    eclipses->clearSelection();
    eclipses->scrollToTop();
  }

  // The blue moon: months by the home zone's clock.
  const double ut = planets::LocalToUniversal(home_, now);
  const double tt = planets::UniversalToTerrestrial(ut);
  const double zone = home_.zoneHours / kHoursPerDay;
  const double full = SecondFullMoonInMonth(tt, -zone);
  const double fullUt = full - (planets::UniversalToTerrestrial(full) - full);
  blueMoon->setText("Next Blue Moon: " + ToQt(planets::UniversalToLocal(home_, fullUt)).date().toString("dddd, d MMMM yyyy"));
  const planets::MonthOfYear f = planets::NextFriday13th(static_cast<std::uint16_t>(today.day),
                                                         static_cast<std::uint16_t>(today.month),
                                                         static_cast<std::uint16_t>(today.year));
  friday13th->setText("Next Friday 13th: " + MonthName(f.month) + " " + QString::number(f.year));
}

void AstronomyLists::RefreshPositions() {
  const double ut = planets::LocalToUniversal(home_, now_());
  const double tt = planets::UniversalToTerrestrial(ut);
  const planets::ApparentPlace sun = planets::SunPlaceTT(tt);
  const TBodyPosition moon = MoonCoordinates(tt);
  auto text = [](const char* body, double ra, double dec) {
    return QString(body) + " Right Ascension: " + QString::fromStdString(planets::RightAscensionText(ra)) +
           ", Declination: " + QString::fromStdString(planets::DeclinationText(dec));
  };
  sunPlace->setText(text("Sun's", sun.rightAscension, sun.declination));
  moonPlace->setText(text("Moon's", PutIn360(static_cast<double>(moon.RightAscension) + 360.0),
                          static_cast<double>(moon.Declination)));
}

// ---- the hidden list with tab stops ----

namespace {

class TabStopDelegate : public QStyledItemDelegate {
 public:
  explicit TabStopDelegate(TabStopList* list) : QStyledItemDelegate(list), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    const QStringList fields = text.split('\t');
    const double unit = QFontMetrics(o.font).averageCharWidth() / 4.0;
    const std::array<int, 4> stops = list_->TabStops();
    int x = o.rect.left() + 2;
    painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // A field starts at its stop, or just after a longer field before it.
    const int space = QFontMetrics(o.font).horizontalAdvance(' ');
    for (int i = 0; i < fields.size(); ++i) {
      const QRect cell(x, o.rect.top(), std::max(0, o.rect.right() - x), o.rect.height());
      painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, fields[i]);
      const int stop = i < 4 ? static_cast<int>(stops[static_cast<std::size_t>(i)] * unit) : 0;
      x += std::max(stop, QFontMetrics(o.font).horizontalAdvance(fields[i]) + space);
    }
  }

 private:
  TabStopList* list_;
};

}  // namespace

TabStopList::TabStopList(QWidget* parent) : QListWidget(parent) { setItemDelegate(new TabStopDelegate(this)); }

void TabStopList::SetTabStops(std::array<int, 4> stops) {
  stops_ = stops;
  viewport()->update();
}

// ---- the phenomena generator ----

PhenomenaControls::PhenomenaControls(const planets::SkyPlace& home, QWidget* parent) : QWidget(parent), home_(home) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  ComboBox19 = new QComboBox(this);
  ComboBox19->addItems({"Moon/Planets", "Sun Conjunctions", "Sun/Planets", "Equinoxes", "Apogee/Perigee",
                        "Aphelion/Perihelion", "Moon Phases", "Full Ephemeris", "Moon Ephemeris", "Sun Ephemeris"});
  ComboBox19->setCurrentIndex(7);
  Edit2 = new QLineEdit("2016", this);
  Button29 = new QPushButton("Generate ...", this);
  row->addWidget(ComboBox19, 1);
  row->addWidget(Edit2);
  row->addWidget(Button29);
  layout->addLayout(row);
  ListBox3 = new TabStopList(this);
  layout->addWidget(ListBox3, 1);
  message = new QLabel(this);
  layout->addWidget(message);
  connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(); });
}

void PhenomenaControls::Button29Click() {
  bool ok = false;
  const int year = Edit2->text().trimmed().toInt(&ok);
  if (!ok || year < 2 || year > 9998) {
    message->setText("Please enter a year from 2 to 9998.");
    return;
  }
  message->clear();
  QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  struct Restore {
    ~Restore() { QGuiApplication::restoreOverrideCursor(); }
  } restore;
  planets::GeneratePhenomena(planets::SharedPhenomenaTable(), year, ComboBox19->currentIndex(), home_);
  RefillListBox3();
}

void PhenomenaControls::RefillListBox3() {
  ListBox3->clear();
  ListBox3->SetTabStops(ComboBox19->currentIndex() == 5 ? std::array<int, 4>{20, 5, 5, 20}
                                                        : std::array<int, 4>{20, 30, 30, 20});
  const planets::PhenomenaTable& t = planets::SharedPhenomenaTable();
  for (int i = 1; i < t.nextFree; ++i)
    ListBox3->addItem(QString::fromStdString(t.entries[static_cast<std::size_t>(i)].firstText));
}

// ---- the install ----

void PlanetsPages::SetHome(const planets::SkyPlace& place) {
  home = place;
  if (planets) planets->SetHome(place);
  if (astronomy) astronomy->SetHome(place);
  if (phenomena) phenomena->SetHome(place);
}

PlanetsPages& InstallPlanetsPages(TForm1& form, MainTimerLinks& timer, const planets::SkyPlace& home,
                                  const std::filesystem::path& cacheFolder) {
  auto* pages = new PlanetsPages;
  QObject::connect(&form, &QObject::destroyed, [pages] { delete pages; });
  pages->home = home;
  auto place = [](QWidget* sheet, QWidget* content) {
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
  };
  const int planetsIndex = static_cast<int>(TabPageIndex::Planets);
  form.AddPageBuilder(planetsIndex, [&form, pages, place, planetsIndex] {
    pages->planets = new PlanetsPage(pages->home);
    place(form.Sheet(planetsIndex), pages->planets);
    if (!pages->homeCaption.empty()) pages->planets->Label11->setText(QString::fromStdString(pages->homeCaption));
  });
  const int astronomyIndex = static_cast<int>(TabPageIndex::Astronomy);
  form.AddPageBuilder(astronomyIndex, [&form, pages, place, astronomyIndex, cacheFolder] {
    pages->astronomy = new AstronomyLists(pages->home, [] { return Now(); }, cacheFolder);
    place(form.Sheet(astronomyIndex), pages->astronomy);
  });
  // The About page places its parts by position; the developer controls sit
  // below its picture, hidden until asked for, made with the page.
  const int about = static_cast<int>(TabPageIndex::About);
  form.AddPageBuilder(about, [&form, pages, about] {
    pages->phenomena = new PhenomenaControls(pages->home, form.Sheet(about));
    pages->phenomena->setGeometry(8, 150, 556, 200);
    pages->phenomena->setVisible(false);
  });

  timer.displayPlanets2016 = [pages](DateTime now, bool withSeconds) {
    if (pages->planets) pages->planets->Refresh(now, withSeconds);
  };
  timer.planetsPickersShown = [pages] { return pages->planets && !pages->planets->DateTimePicker6->isHidden(); };
  timer.planetsHomeCaptionShown = [pages](const std::string& caption) {
    pages->homeCaption = caption;
    if (pages->planets) pages->planets->Label11->setText(QString::fromStdString(caption));
  };
  timer.refreshAstronomyLists = [pages](bool refreshTick) {
    if (!pages->astronomy) return;
    if (refreshTick) pages->astronomy->RefreshLists();
    pages->astronomy->RefreshPositions();
  };
  form.SetPageShowHook(planetsIndex, [pages] {
    if (pages->planets) pages->planets->Refresh(Now(), false);
  });
  form.SetPageShowHook(astronomyIndex, [pages] {
    if (!pages->astronomy) return;
    pages->astronomy->RefreshLists();
    pages->astronomy->RefreshPositions();
  });
  form.SetPageShowHook(about, [pages, previous = form.PageShowHook(about)] {
    if (previous) previous();
    PhenomenaControls* phenomena = pages->phenomena;
    if (phenomena && phenomena->isVisible() && phenomena->Button29->isVisible()) phenomena->RefillListBox3();
  });
  return *pages;
}

}  // namespace orbisal
