/*
 * Builds the page where a city is looked up, shown on a globe or flat map, kept as a favourite and
 * made the home. Control runs one way: ChooseList reads a list into list_, ChooseCity takes one
 * record into chosen_, and ShowCity redraws the labels, the globe and the caption from chosen_.
 * The free functions at the top turn a record's text lines into figures and wording. Storing a
 * favourite and choosing a home both start from chosen_, rewrite the favourites file and then tell
 * listeners by signal. The map's settings live in look_, which is brought up to date before
 * LookChanged is emitted.
 */
#include "locations/gui/LocationPage.h"

#include <QComboBox>
#include <algorithm>
#include <cmath>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "astronomy/calendar/DaylightSaving.h"
#include "astronomy/library/LunarLibrary.h"
#include "core/texts/DateTexts.h"
#include "core/texts/NameTexts.h"
#include "core/texts/NumberTexts.h"
#include "locations/CityZones.h"
#include "locations/FavouritesStore.h"
#include "locations/ListRebuild.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/FavouriteBlocks.h"
#include "locations/gui/GlobeWidget.h"
#include "locations/gui/NewCityForm.h"
#include "locations/gui/ReplaceForm.h"
#include "locations/gui/ZoneMapView.h"
#include "platform/DateTime.h"
#include "locations/world/FavouriteTexts.h"
#include "locations/world/SubSolarPoint.h"
#include "locations/world/WorldClocks.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DateTimeFormat.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"
#include "platform/qt/MeasuredLabel.h"
#include "platform/qt/PcTimeZone.h"
#include "platform/qt/WrappedLabel.h"
#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {
namespace {

// The record keeps the figure without a sign and the hemisphere on a line of its own, so "33.5"
// with "S" gives -33.5. Anything other than "S" counts as north.
double SignedLatitude(const LocationRecord& r) {
  const double v = LeadingReal(Line(r, kLocLatitude));
  return Line(r, kLocNorthSouth) == "S" ? -v : v;
}

// East positive, as the globe counts.
double EastLongitude(const LocationRecord& r) {
  // Anything other than "E" counts as west and comes out negative. ChosenCityTimeLines signs its
  // longitude the opposite way, so the two results cannot be exchanged.
  const double v = LeadingReal(Line(r, kLocLongitude));
  return Line(r, kLocEastWest) == "E" ? v : -v;
}

// Reads four lines in a row from occurrenceLine: occurrence, weekday, month and time. Occurrence
// 0, weekday 6, month 3 and "01:00:00" give "Last Sun Mar 01:00". The same call serves the start
// and the end of daylight saving, so both blocks must keep this order.
QString RuleText(const LocationRecord& r, int occurrenceLine) {
  static const char* const kOccurrence[] = {"Last", "1st", "2nd", "3rd", "4th"};
  static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int occurrence = LeadingInteger(Line(r, occurrenceLine));
  const int weekday = LeadingInteger(Line(r, occurrenceLine + 1));
  const int month = LeadingInteger(Line(r, occurrenceLine + 2));
  const QString time = QString::fromStdString(Line(r, occurrenceLine + 3).substr(0, 5));
  // Tested before either return below, since both use month - 1 as an index into kMonths.
  if (month < 1 || month > 12) return "N/A";
  // Weekday 7 stands for no weekday at all: the occurrence is then printed as a plain number. With
  // 15, 7, 3 and "02:00:00" the text is "15 Mar 02:00".
  if (weekday == 7) return QString("%1 %2 %3").arg(occurrence).arg(kMonths[month - 1]).arg(time);
  return QString("%1 %2 %3 %4")
      .arg(kOccurrence[std::clamp(occurrence, 0, 4)])
      .arg(weekday >= 0 && weekday < 7 ? kDays[weekday] : "?")
      .arg(kMonths[month - 1])
      .arg(time);
}

// The error text is dropped here; a caller learns of a failure from the null pointer alone and has
// to test for it before adding the layer.
std::shared_ptr<const GlobeLayerCopies> Layer(const std::filesystem::path& file) {
  std::string error;
  return SharedGlobeLayerCopies(file, error);
}

// "51° 28' 40\" N": degrees, minutes and seconds with the hemisphere.
QString DmsText(double value, char positive, char negative) {
  const char hemisphere = value < 0 ? negative : positive;
  // The whole value is rounded to seconds before it is split, so a carry runs through to the
  // minutes and degrees. 9.99999 becomes 36000 seconds and shows as 10° 0' 0", where rounding the
  // seconds last could show 60 of them.
  int seconds = static_cast<int>(std::lround(std::fabs(value) * 3600));
  return QString("%1° %2' %3\" %4")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60)
      .arg(seconds % 60)
      .arg(QChar(hemisphere));
}

// "NEW ZEALAND" as "New Zealand".
QString TitleCaseWords(const QString& text) {
  QString out = text.toLower();
  bool start = true;
  for (QChar& c : out) {
    if (start && c.isLetter()) c = c.toUpper();
    // Only white space opens a new word, so a letter that follows a hyphen or an apostrophe stays
    // small.
    start = c.isSpace();
  }
  return out;
}

}  // namespace

// Chooses between three captions: no daylight saving, daylight saving suspended for Ramadan in
// Morocco, and the two change dates of the given year. The order matters, because a Moroccan
// record without "Yes" must stop at the first case.
QString ChosenCityCaption(const LocationRecord& r, int year, const ClockModes& modes) {
  const std::string head = Line(r, kLocCity) + ", " + Line(r, kLocCountry) + " - ";
  if (Line(r, kLocDaylight) != "Yes") return QString::fromStdString(head + "DST Start: N/A - DST End: N/A");
  if (modes.ramadanMoroccoActive && Line(r, kLocCountry).find("Morocco") != std::string::npos) {
    return QString::fromStdString(head + "DST Suspended: " + FormatDateTime("ddd, d mmmm yyyy", modes.ramadanStart) +
                                  " - " + FormatDateTime("ddd, d mmmm yyyy", modes.ramadanEnd));
  }
  // Works out one change date from the four lines beginning at first. The rule becomes a day of
  // the year, and that becomes words. A rule that gives no valid day yields "N/A" for its own
  // side, and the other side is still worked out.
  const auto side = [&](int first) -> std::string {
    const int day = DstSideDayOfYear(LeadingInteger(Line(r, first)), LeadingInteger(Line(r, first + 1)),
                                     LeadingInteger(Line(r, first + 2)), year);
    std::string number, weekday, month, monthNumber;
    if (!DayOfYearText(day, year, number, weekday, month, monthNumber)) return "N/A";
    return weekday + " " + number + " " + month + " " + Line(r, first + 3).substr(0, 5);
  };
  return QString::fromStdString(head + "DST Start: " + side(kLocStartOccurrence) + " - DST End: " +
                                side(kLocEndOccurrence));
}

// Gives the city's own date and time, and its difference and distance from home. utc and homeNow
// are passed in rather than read here, so both must describe the same moment or the difference
// comes out wrong.
ChosenCityLines ChosenCityTimeLines(const LocationRecord& r, double utcOffset, const ChosenCityHome& home,
                                    DateTime utc, DateTime homeNow) {
  // The city's own clock at the true time; its daylight saving by its rule
  // whatever the program's mode, as its line is underlined.
  ClockModes byRule = home.modes;
  byRule.daylightRule = 0;
  const DateTime local = PlaceTimeAt(PlaceZoneOf(r, utcOffset), byRule, utc).civil;
  CivilDate d, hd;
  ClockTime t, ht;
  DecodeDateTime(local, d, t);
  DecodeDateTime(homeNow, hd, ht);
  std::string weekday, month;
  // DayOfWeek counts from 1 and the name lookup from 0, hence the step down by one.
  ShortWeekdayName(DayOfWeek(local) - 1, weekday);
  ShortMonthName(d.month, month);
  ChosenCityLines lines;
  lines.localTime = QString::fromStdString(weekday + " " + std::to_string(d.day) + " " + month + ", " +
                                           HourMinuteText(t.hour, t.minute, home.hour24Clock ? 1 : 0));
  // Counts 1 January as day 1 and 1 February as day 32. The day and the year go to
  // TimeDifferenceText with the clock times, so that two clocks on different dates can be told
  // apart, across New Year as well.
  const auto dayOfYear = [](const CivilDate& c) { return DayNumber(c.year, c.month, c.day) - DayNumber(c.year, 1, 1) + 1; };
  const std::string difference =
      TimeDifferenceText(TwoDigitsText(t.hour), TwoDigitsText(t.minute), TwoDigitsText(ht.hour),
                         TwoDigitsText(ht.minute), d.year, hd.year, dayOfYear(d), dayOfYear(hd), 1);
  const double lat = LeadingReal(Line(r, kLocLatitude)) * (Line(r, kLocNorthSouth) == "S" ? -1 : 1);
  // West is positive here, the reverse of EastLongitude. The home's longitude is passed on as it
  // stands, so it has to be counted the same way.
  const double lon = LeadingReal(Line(r, kLocLongitude)) * (Line(r, kLocEastWest) == "E" ? -1 : 1);
  double distance = 0;
  lunar::EarthDistance(distance, home.latitude, home.longitude, lat, lon, home.distanceUnit);
  lines.difference = QString::fromStdString(difference + ", " + DistanceText(distance) +
                                            (home.distanceUnit == 0 ? " miles" : " km"));
  return lines;
}

std::optional<double> ListZoom(int list) {
  // The regions' scales; Africa's shows the whole globe.
  static constexpr double kScale[11] = {4.2438e-6,  4.2438e-6, 1.73286e-6, 7.7889e-7, 7.1199e-7, 1.11248e-6,
                                        1.3906e-6,  1.11248e-6, 1.38626e-6, 4.2438e-6, 4.2438e-6};
  // kScale has entries for lists 0 to 10. Any other list has no zoom of its own, and each caller
  // decides what to do then: ChooseCity keeps the present zoom, while the projection switch falls
  // back to the whole globe.
  if (list < 0 || list > 10) return std::nullopt;
  return kWholeGlobeZoom * kScale[list] / kScale[4];
}

// The numbers follow the order of the four scheme items in FavouritesMenu, which pass their
// position as the scheme. A change of order there needs the same change here, or stored settings
// will show another colour.
QColor GlobeSchemeColour(int scheme) {
  switch (scheme) {
    case 0: return QColor(0, 255, 255);
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(0, 0, 128);
    default: return QColor(0, 0, 0);
  }
}

// The order of the steps counts. The zone lines are read first because the first city shown needs
// them, the map area is built before the tools because the pointer text is a child of the globe,
// and ConnectMap follows all the building because it connects widgets from every part. Only then
// is a list chosen, since ShowCity writes to nearly all of them.
LocationPage::LocationPage(std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent), data_(std::move(dataFolder)) {
  ReadTextLines(data_ / "TimeZones.TXT", zones_);
  cityZones_.Load(data_ / "CityZones.TXT");
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(4, 4, 4, 4);
  page->setSpacing(3);
  blocks_ = new FavouriteBlocks(this);
  page->addWidget(blocks_);
  auto* outer = new QHBoxLayout;
  page->addLayout(outer, 1);
  auto* left = new QVBoxLayout;
  left->addLayout(BuildCityPickers());
  left->addWidget(BuildMapArea(), 1);
  left->addLayout(BuildMapTools());
  outer->addLayout(left, 3);
  outer->addLayout(BuildCityColumn(), 1);
  ConnectMap();
  // The globe's lines are worked out on a helper from its show: painted
  // last of the page, after everything beside it, the globe finds them
  // ready rather than waiting for them. (Counted as opaque it would be
  // painted first, on its own; it fills all of itself either way.)
  globe_->setAttribute(Qt::WA_OpaquePaintEvent, false);
  mapArea_->raise();
  // The page lies in no layout of its parent, so it follows the parent's size through eventFilter.
  // This first resize covers the time before the parent's next resize event.
  if (parent) {
    parent->installEventFilter(this);
    resize(parent->size());
  }
  // Runs the whole chain down to ShowCity. Nobody outside can have connected to CaptionChanged
  // yet, but the text stays in caption_.
  ChooseList(10);
}

// The continent and city lists and the chosen city's country.
QGridLayout* LocationPage::BuildCityPickers() {
  auto* pick = new QGridLayout;
  auto* continent = new MeasuredLabel("Continent", this);
  // JvBitBtn45Click finds this label again by its object name, as no field is set to it here.
  continent->setObjectName("Label494");
  pick->addWidget(continent, 0, 0);
  lists_ = new QComboBox(this);
  // The row number in this box is the list's index throughout the page. The first item added
  // becomes current and signals that, which does nothing here because ConnectMap has not run yet.
  for (const CityListInfo& info : CityLists()) lists_->addItem(info.caption);
  pick->addWidget(lists_, 0, 1);
  cityHeading_ = new MeasuredLabel("Location", this);
  cityHeading_->setObjectName("Label495");
  cityHeading_->setToolTip("Right click: write each list shown as a CSV file");
  pick->addWidget(cityHeading_, 1, 0);
  cities_ = new QComboBox(this);
  cities_->setMaxVisibleItems(20);
  pick->addWidget(cities_, 1, 1);
  countryHeading_ = new MeasuredLabel("Country", this);
  countryHeading_->setObjectName("Label496");
  countryHeading_->setToolTip("Right click: rebuild the lists from the master files at the next list chosen");
  pick->addWidget(countryHeading_, 2, 0);
  country_ = new QLineEdit(this);
  country_->setObjectName("CountryEdit");
  country_->setReadOnly(true);
  pick->addWidget(country_, 2, 1);
  // A label has no clicked signal, so the right presses on the two headings reach the page through
  // eventFilter.
  cityHeading_->installEventFilter(this);
  countryHeading_->installEventFilter(this);
  return pick;
}

// The map area: the globe of the chosen city, or the time-zone map.
QStackedWidget* LocationPage::BuildMapArea() {
  globe_ = new GlobeWidget(this);
  globe_->setMinimumSize(240, 160);
  globe_->SetKeepFrame(true);
  globe_->SetPrepareWhenShown(true);
  // A layer that fails to load is left out, and the globe is still built with whatever remains.
  if (auto land = Layer(data_ / "TGWorld_Green.lyr"))
    globe_->AddLayer(land, {QPen(QColor(0, 90, 0), 0), QBrush(QColor(70, 160, 70)), 2, false});
  if (auto borders = Layer(data_ / "TGStates_Green.lyr"))
    globe_->AddLayer(borders, {QPen(QColor(30, 70, 30), 0), Qt::NoBrush, 2, false});
  globe_->SetColours({QColor(0, 0, 255), QColor(Qt::black), QColor(192, 192, 192), QColor(0, 0, 32, 140)});
  globe_->SetGraticule(true);
  zoneMap_ = new ZoneMapView(this);
  zoneMap_->setObjectName("Panel35");
  {
    const PathResolver files(data_.parent_path());
    const auto picture = files.Resolve("Backgrounds\\NewWorldZone5.bmp");
    // Without a picture the view is given an empty name. The position 0, 0 holds until ApplyLook
    // passes the stored one.
    zoneMap_->SetPictureFile(picture ? QString::fromStdString(picture->string()) : QString(), 0, 0);
  }
  mapArea_ = new QStackedWidget(this);
  // The first widget added to a QStackedWidget becomes the current one, so the globe shows until
  // the zone map is asked for.
  mapArea_->addWidget(globe_);
  mapArea_->addWidget(zoneMap_);
  return mapArea_;
}

// The row under the map: home, country facts, place search, daylight-saving
// news, the location files' update, zoom and the whole-page view; and the
// globe's pointer text.
QHBoxLayout* LocationPage::BuildMapTools() {
  auto* tools = new QHBoxLayout;
  tools->setSpacing(2);
  // Makes one tool button and puts it at the end of the row, so the calls below also set the order
  // on screen. The object name is more than a label: eventFilter tells some of these buttons apart
  // by it.
  const auto tool = [this, tools](const char* name, const char* text, const char* tip) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    tools->addWidget(b);
    return b;
  };
  QToolButton* home = tool("JvImgBtn48", "Home", "Select Home Location");
  QToolButton* facts = tool("JvImgBtn49", "Info", "Country Information");
  QToolButton* find = tool("FindButton", "Find", "Find Place");
  QToolButton* news = tool("DSTNewsButton", "DST", "DST News");
  QToolButton* sync = tool("JvImgBtn17", "Sync", "Synchronize: update the location files from the program's server");
  tools->addStretch(1);
  QToolButton* zoomOut = tool("JvBitBtn41", "-", "Zoom Out");
  QToolButton* zoomIn = tool("JvBitBtn40", "+", "Zoom In");
  fullScreen_ = tool("JvBitBtn45", "Full", "Full Screen");
  fullScreen_->setCheckable(true);
  connect(home, &QToolButton::clicked, this, &LocationPage::JvImgBtn48Click);
  connect(sync, &QToolButton::clicked, this, &LocationPage::SynchronizeRequested);
  // The address is read from sites_ at the click, not now, so addresses set after the page is
  // built are the ones used.
  connect(facts, &QToolButton::clicked, this, [this] { OpenSite(sites_.factbook); });
  connect(find, &QToolButton::clicked, this, [this] { OpenSite(sites_.placeSearch); });
  connect(news, &QToolButton::clicked, this, [this] { OpenSite(sites_.dstNews); });
  // clicked answers to the left button alone. The filter lets eventFilter give the other buttons a
  // second page for these three, and the list's own zoom for Zoom In.
  for (QToolButton* b : {facts, find, news}) b->installEventFilter(this);
  // The two factors are inverses, so one step out undoes one step in, unless Zoom stopped at a
  // limit in between.
  connect(zoomOut, &QToolButton::clicked, this, [this] { Zoom(1 / 1.25); });
  connect(zoomIn, &QToolButton::clicked, this, [this] { Zoom(1.25); });
  zoomIn->installEventFilter(this);
  connect(fullScreen_, &QToolButton::toggled, this, &LocationPage::JvBitBtn45Click);
  // A child of the globe, so it lies over the globe's picture and disappears with it when the zone
  // map is shown.
  hoverText_ = new QLabel(globe_);
  hoverText_->setObjectName("StaticText1");
  hoverText_->setStyleSheet("background: rgba(255, 255, 225, 220); color: black; padding: 1px 3px");
  hoverText_->hide();
  return tools;
}

// Beside the map: the chosen city's lines and details, Store, Use, New,
// Edit and the map switches, and the message line.
QVBoxLayout* LocationPage::BuildCityColumn() {
  auto* right = new QVBoxLayout;
  // The wrapped lines keep their heights for the widths the layout asks
  // about, rather than laying their texts out for every question.
  details_ = new WrappedLabel(this);
  details_->setObjectName("ChosenCityDetails");
  // Plain text keeps Qt from reading a city or country name as markup.
  details_->setTextFormat(Qt::PlainText);
  details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  details_->setMinimumWidth(170);
  details_->setFont(ScaledFont(details_->font(), 0.9));
  chosenLine_ = new WrappedLabel(this);
  chosenLine_->setObjectName("Label24");
  chosenLine_->setTextFormat(Qt::PlainText);
  chosenLine_->setCursor(Qt::PointingHandCursor);
  chosenLine_->setToolTip("The country's page");
  // The line acts as a link; its presses are caught in eventFilter.
  chosenLine_->installEventFilter(this);
  right->addWidget(chosenLine_);
  differenceLine_ = new MeasuredLabel(this);
  differenceLine_->setObjectName("Label60");
  differenceLine_->setTextFormat(Qt::PlainText);
  localTimeLine_ = new MeasuredLabel(this);
  localTimeLine_->setObjectName("Label63");
  localTimeLine_->setTextFormat(Qt::PlainText);
  right->addWidget(differenceLine_);
  right->addWidget(localTimeLine_);
  right->addWidget(details_);
  auto* store = new QPushButton("Store", this);
  store->setToolTip("Store Chosen Location");
  auto* use = new QPushButton("Use", this);
  use->setToolTip("Set Location As Your Home Location");
  projection_ = new QPushButton("Map", this);
  projection_->setCheckable(true);
  projection_->setToolTip("Switch between the globe and the map");
  auto* fresh = new QPushButton("New", this);
  fresh->setToolTip("Create User-Defined Location");
  auto* edit = new QPushButton("Edit", this);
  edit->setToolTip("Edit User-Defined Location");
  zoneButton_ = new QPushButton("Zones", this);
  zoneButton_->setObjectName("RxSpeedButton46");
  zoneButton_->setCheckable(true);
  zoneButton_->setToolTip("Show the time-zone map");
  cursorButton_ = new QPushButton("Cursor", this);
  cursorButton_->setObjectName("RxSpeedButton47");
  cursorButton_->setCheckable(true);
  cursorButton_->setToolTip("Show the place under the pointer");
  auto* buttons = new QGridLayout;
  buttons->setSpacing(2);
  int at = 0;
  for (QPushButton* b : {store, use, fresh, edit, projection_, cursorButton_, zoneButton_}) {
    // Fills two columns row by row: Edit, the fourth with at = 3, lands in row 1, column 1, and
    // the seventh, with at = 6, stands alone in row 3.
    buttons->addWidget(b, at / 2, at % 2);
    ++at;
  }
  right->addLayout(buttons);
  // Kept as fields because ChooseList switches these two on and off according to the list.
  store_ = store;
  edit_ = edit;
  store->setObjectName("StoreButton");
  use->setObjectName("UseButton");
  fresh->setObjectName("NewButton");
  edit->setObjectName("EditButton");
  projection_->setObjectName("RxSpeedButton39");  // globe or map
  lists_->setObjectName("ContinentCombo");
  cities_->setObjectName("CityCombo");
  globe_->setObjectName("Globe42");
  connect(store, &QPushButton::clicked, this, &LocationPage::StoreButtonClick);
  connect(use, &QPushButton::clicked, this, &LocationPage::UseButtonClick);
  connect(fresh, &QPushButton::clicked, this, &LocationPage::NewButtonClick);
  connect(edit, &QPushButton::clicked, this, &LocationPage::EditButtonClick);
  message_ = new WrappedLabel(this);
  message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  right->addWidget(message_, 1);
  return right;
}

// The lists, the map switches and the globe's presses and pointer.
void LocationPage::ConnectMap() {
  connect(lists_, &QComboBox::currentIndexChanged, this, &LocationPage::ChooseList);
  connect(cities_, &QComboBox::currentIndexChanged, this, &LocationPage::ChooseCity);
  // The view's new kind must be set before ShowCity runs, as ShowCity centres the two projections
  // differently. Back on the globe the zoom is the list's own; the flat map starts at 1.
  connect(projection_, &QPushButton::toggled, this, [this](bool map) {
    GlobeView v = globe_->View();
    v.kind = map ? GlobeProjectionKind::kEquirectangular : GlobeProjectionKind::kOrthographic;
    v.zoom = map ? 1 : ListZoom(listIndex_).value_or(kWholeGlobeZoom);
    projection_->setText(map ? "Globe" : "Map");
    globe_->SetView(v);
    // The flat map has no cursor texts.
    if (map && cursorButton_->isChecked()) cursorButton_->setChecked(false);
    ShowCity();
    // Listeners hear of it only when the setting differs from what look_ already holds.
    if (look_.globe3D != !map) {
      look_.globe3D = !map;
      emit LookChanged(look_);
    }
  });
  connect(zoneButton_, &QPushButton::toggled, this, &LocationPage::RxSpeedButton46Click);
  connect(cursorButton_, &QPushButton::toggled, this, &LocationPage::RxSpeedButton47Click);
  connect(zoneMap_, &ZoneMapView::Moved, this, [this](int x, int y) {
    look_.zoneMapLeft = x;
    look_.zoneMapTop = y;
    emit LookChanged(look_);
  });
  // The right button puts the globe back at its whole size.
  connect(globe_, &GlobeWidget::ClickedAt, this, [this](double, double, Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    GlobeView v = globe_->View();
    v.zoom = v.kind == GlobeProjectionKind::kOrthographic ? kWholeGlobeZoom : 1;
    globe_->SetView(v);
  });
  connect(globe_, &GlobeWidget::PointerMoved, this, [this](double lat, double lon, bool onSurface) {
    // The text needs all three: the globe rather than the flat map, the Cursor button down, and
    // the pointer on the Earth's surface. When one fails the old text is removed, so no stale
    // place stays on show.
    if (!look_.globe3D || !cursorButton_->isChecked() || !onSurface) {
      hoverText_->clear();
      hoverText_->hide();
      return;
    }
    QString text = DmsText(lat, 'N', 'S') + ", " + DmsText(lon, 'E', 'W');
    const QString title = globe_->ObjectTitleAt(lat, lon);
    // Latitude -41.29 and longitude 174.78 over "NEW ZEALAND" read 41° 17' 24" S, 174° 46' 48" E -
    // New Zealand. Where the globe has no title for the point, the position stands alone.
    if (!title.isEmpty()) text += " - " + TitleCaseWords(title);
    hoverText_->setText(text);
    hoverText_->adjustSize();
    hoverText_->move(2, 2);
    hoverText_->show();
  });
}

// Serves the parent, the chosen-city line, four tool buttons and the two headings. Returning true
// keeps the press from the widget itself; whatever is not handled goes on to QWidget.
bool LocationPage::eventFilter(QObject* watched, QEvent* event) {
  // There is no return here, so the parent still handles its own resize event.
  if (watched == parentWidget() && event->type() == QEvent::Resize) resize(parentWidget()->size());
  if (watched == chosenLine_ && event->type() == QEvent::MouseButtonPress) {
    const QUrl url = CountryPageUrl(sites_.factbook, Line(chosen_, kLocCode));
    // A record without a usable page address opens nothing, yet the press is still taken.
    if (!url.isEmpty()) emit OpenPage(url);
    return true;
  }
  // The second buttons of the page buttons open their other pages.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    const QString name = watched->objectName();
    if (name == "DSTNewsButton") OpenSite(sites_.dstNews2);
    if (name == "JvImgBtn49") OpenSite(sites_.atlas);
    if (name == "FindButton") OpenSite(sites_.codeLookup);
    // The second button of Zoom In: the list's own zoom again.
    if (name == "JvBitBtn40") {
      // A list without a zoom of its own leaves the view as it is, and the press is taken all the
      // same.
      if (const auto zoom = ListZoom(listIndex_)) {
        GlobeView v = globe_->View();
        v.zoom = *zoom;
        globe_->SetView(v);
      }
      return true;
    }
    if (name == "DSTNewsButton" || name == "JvImgBtn49" || name == "FindButton") return true;
  }
  if ((watched == cityHeading_ || watched == countryHeading_) && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (watched == cityHeading_)
      Label495MouseDown();
    else
      Label496MouseDown();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The headings keep showing a switch that is on, so it is never on unseen.
void LocationPage::ShowHeadings() {
  // Lists 11 and 13 name the country first, so the two headings change places. ChooseCity makes
  // the same test to fill the country field; the two must agree or a heading will stand over the
  // wrong name.
  const bool countryFirst = listIndex_ == 11 || listIndex_ == 13;
  cityHeading_->setText(QString(countryFirst ? "Country" : "Location") + (listExportArmed_ ? " (Export)" : ""));
  countryHeading_->setText(QString(countryFirst ? "Location" : "Country") + (listImportArmed_ ? " (Import)" : ""));
}

void LocationPage::Label495MouseDown() {
  // The export stays on until the heading is pressed again, so each list chosen meanwhile is
  // written as well.
  listExportArmed_ = !listExportArmed_;
  ShowHeadings();
}

void LocationPage::Label496MouseDown() {
  // The rebuild serves one choice only: ChooseList switches it off again as it starts the work.
  listImportArmed_ = !listImportArmed_;
  ShowHeadings();
}

// Makes a list current in a fixed order: export, rebuild, read, fill the box, choose the first
// city. The export thus holds the list as it was before a rebuild, and the reading afterwards
// shows what the rebuild wrote. Calling it with the present index reads the same list afresh.
void LocationPage::ChooseList(int index) {
  if (index < 0 || index >= kCityListCount) return;
  listIndex_ = index;
  {
    // Without the blocker setCurrentIndex would signal a change and call ChooseList a second time
    // from within itself.
    const QSignalBlocker block(lists_);
    lists_->setCurrentIndex(index);
  }
  edit_->setEnabled(index == kUserDefinedList);
  store_->setEnabled(index != kMemorisedList);
  QString maintenance;
  if (listExportArmed_) {
    std::vector<std::string> lines;
    const std::filesystem::path csv = ListExportPath(data_, index);
    std::string error;
    // The file is written only after the list has been read, so a failed read cannot replace an
    // earlier export with an empty one.
    if (!ReadTextLines(data_ / CityLists()[static_cast<std::size_t>(index)].file, lines) ||
        !WriteFileAtomically(csv, ListExportText(lines, index == kUserDefinedList || index == kMemorisedList ? 19 : 18),
                             &error)) {
      maintenance = "The list could not be exported. " + QString::fromStdString(error);
    } else {
      maintenance = "List exported to " + QString::fromStdString(csv.filename().string()) + ".";
    }
  }
  if (listImportArmed_) {
    // Cleared before ShowHeadings below, which then drops "(Import)" from the heading.
    listImportArmed_ = false;
    const RebuildResult r = RebuildCityListFiles(data_, FormatDateTime("ddmmyy_hhnnss", Now()));
    maintenance += (maintenance.isEmpty() ? "" : "\n") +
                   (r.written.empty() ? QString("No master files: nothing rebuilt.")
                                      : QString("%1 lists rebuilt in %2.")
                                            .arg(r.written.size())
                                            .arg(QString::fromStdString(r.folder.filename().string())));
    for (const std::string& problem : r.problems) maintenance += "\n" + QString::fromStdString(problem);
  }
  ShowHeadings();  // the capitals and the countries lists name the country first
  list_ = ReadCityList(data_, index, zones_);
  {
    // Both clearing and the first addItem change the current row. Blocked, they cannot start
    // ChooseCity on a half-filled box; the choice is made once, further down.
    const QSignalBlocker block(cities_);
    cities_->clear();
    // A row in the box is used as the index into list_.records, so shown and records have to run
    // in step.
    for (const std::string& name : list_.shown) cities_->addItem(QString::fromStdString(name));
  }
  // An error takes precedence over left-out cities. Of those, the count and the first are told,
  // and any export or rebuild message stays above them.
  if (!list_.error.empty() || !list_.skipped.empty()) {
    Say((maintenance.isEmpty() ? "" : maintenance + "\n") +
            QString::fromStdString(list_.error.empty()
                                       ? std::to_string(list_.skipped.size()) + " cities left out: " + list_.skipped.front()
                                       : list_.error),
        true);
  } else {
    // With no maintenance text this also clears the message of the list before.
    Say(maintenance, false);
  }
  if (!list_.records.empty()) {
    // An empty list never gets here, so chosen_ and the globe stay with the city chosen earlier.
    ChooseCity(0);
  } else {
    country_->clear();
  }
}

void LocationPage::ChooseCity(int position) {
  // A cleared combo box reports -1, and a remembered position may lie beyond a list that has
  // become shorter; both leave the present choice alone.
  if (position < 0 || position >= static_cast<int>(list_.records.size())) return;
  {
    const QSignalBlocker block(cities_);
    cities_->setCurrentIndex(position);
  }
  // Assigned to a field of its own, so the city outlives the next reading of list_.
  chosen_ = list_.records[static_cast<std::size_t>(position)];
  // The globe comes close for a region's city; with the cursor texts on it
  // shows the whole Earth.
  GlobeView v = globe_->View();
  if (v.kind == GlobeProjectionKind::kOrthographic) {
    if (cursorButton_->isChecked()) {
      v.zoom = kWholeGlobeZoom;
    } else if (const auto zoom = ListZoom(listIndex_)) {
      v.zoom = *zoom;
    }
    globe_->SetView(v);
  }
  // The second name of the list's record: the country, or in the lists that
  // name the country first, the city.
  const bool countryFirst = listIndex_ == 11 || listIndex_ == 13;
  // Must come before ShowCity, which builds the chosen-city line from the texts of the city box
  // and this field.
  country_->setText(QString::fromStdString(Line(chosen_, countryFirst ? kLocCity : kLocCountry)));
  ShowCity();
}

void LocationPage::SetDegreesMinutes(bool on) {
  if (degreesMinutes_ == on) return;
  degreesMinutes_ = on;
  // An empty latitude means that no city has been chosen yet, and there is nothing to redraw.
  // SetHome makes the same test.
  if (!Line(chosen_, kLocLatitude).empty()) ShowCity();
}

// Redraws everything that depends on the chosen city, the home, the projection or the form of the
// degrees. It takes its facts from chosen_ and the two names from the widgets, so callers change
// those first and call this last.
void LocationPage::ShowCity() {
  const LocationRecord& r = chosen_;
  const int zone = LeadingInteger(Line(r, kLocZone));
  // The zone's line, named after the city's own zone where it is known.
  const std::string zoneLine = zone >= 1 && zone <= static_cast<int>(zones_.size())
                                   ? CityZoneText(zones_[static_cast<std::size_t>(zone - 1)], cityZones_.ZoneOf(r))
                                   : std::string("(unknown zone)");
  const bool dst = Line(r, kLocDaylight) == "Yes";
  // The chosen-city line: bold, underlined while the city keeps daylight saving.
  chosenLine_->setText(cities_->currentText() + ", " + country_->text());
  QFont bold = chosenLine_->font();
  bold.setBold(true);
  bold.setUnderline(dst && DaylightNow(r));
  chosenLine_->setFont(bold);
  // The record's figures are unsigned; the hemisphere letter follows them.
  const auto figure = [this, &r](int line) {
    return QString::fromStdString(degreesMinutes_ ? FormatDegMin(std::fabs(LeadingReal(Line(r, line))))
                                                  : Line(r, line));
  };
  details_->setText(QString("Lat: %1 %2, Lon: %3 %4\n")
                        .arg(figure(kLocLatitude))
                        .arg(QString::fromStdString(Line(r, kLocNorthSouth)))
                        .arg(figure(kLocLongitude))
                        .arg(QString::fromStdString(Line(r, kLocEastWest))) +
                    QString::fromStdString(zoneLine) + "\nDST Begins: " +
                    (dst ? RuleText(r, kLocStartOccurrence) : "N/A") +
                    "\nDST Ends: " + (dst ? RuleText(r, kLocEndOccurrence) : "N/A"));
  const double lat = SignedLatitude(r), lon = EastLongitude(r);
  GlobeView v = globe_->View();
  // The globe turns to put the city in the middle. The flat map moves sideways only and keeps its
  // latitude.
  if (v.kind == GlobeProjectionKind::kOrthographic) {
    v.centreLatitude = lat;
    v.centreLongitude = lon;
  } else {
    v.centreLongitude = lon;
  }
  globe_->SetView(v);
  globe_->SetSubSolarPoint(SubSolarPoint(UtcNow()));  // day and night as they are now
  globe_->SetMarkers({GlobeMarker{lat, lon, QString::fromStdString(Line(r, kLocCity)), Qt::red, {200, 20}}});
  // The city's own time now, and the window's caption with its changes of
  // this year (the texts follow the choice, not the clock).
  const DateTime homeNow = Now();
  const ChosenCityLines lines = ChosenCityTimeLines(r, ZoneHoursOf(r), home_, UtcNow(), homeNow);
  differenceLine_->setText(lines.difference);
  localTimeLine_->setText(lines.localTime);
  caption_ = ChosenCityCaption(r, DecodeDate(homeNow).year, home_.modes);
  emit CaptionChanged(caption_);
}

void LocationPage::SetHome(const ChosenCityHome& home) {
  home_ = home;
  if (!Line(chosen_, kLocLatitude).empty()) ShowCity();
}

double LocationPage::ZoneHoursOf(const LocationRecord& r) const {
  // The same 1-based check as in ShowCity; a number outside the table counts as an offset of 0
  // hours.
  const int zone = LeadingInteger(Line(r, kLocZone));
  return zone >= 1 && zone <= static_cast<int>(zones_.size()) ? ZoneOffsetHours(zones_[static_cast<std::size_t>(zone - 1)])
                                                               : 0.0;
}

QString LocationPage::CountryText() const { return country_ ? country_->text() : QString(); }

QString LocationPage::Message() const { return message_->text(); }

void LocationPage::Say(const QString& text, bool problem) {
  // The empty style sheet takes away the maroon of an earlier problem.
  message_->setStyleSheet(problem ? "color: maroon" : "");
  message_->setText(text);
}

void LocationPage::StoreButtonClick() {
  // Read from disk at each press rather than remembered, so the form lists the favourites as they
  // are now.
  const FavouritesFile f = ReadFavouritesFile(data_ / "Memorised Locations_4.TXT", zones_);
  for (const LocationRecord& r : f.records) {
    // The city's name alone decides here: the same name in another country also counts as a
    // duplicate. EditButtonClick compares the country too.
    if (Line(r, kLocCity) == Line(chosen_, kLocCity)) {
      Say(QString::fromStdString(StoreOutcomeText(StoreOutcome::kDuplicate)), true);
      return;
    }
  }
  // The form is made once and then used again. Connecting inside this block matters, since a
  // further connection at each press would store the city several times over.
  if (!replace_) {
    replace_ = new TReplaceForm(this);
    connect(replace_, &TReplaceForm::Replace, this, [this](int slot) {
      // Stored, the city may become home at once.
      if (MemoriseButtonClick(slot) &&
          AskYesNo("Replace Favourite", "Do you wish to use this place as your home location?")) {
        UseButtonClick();
      }
      // Stored or not, the eight places' weather comes again, the new
      // favourite's among them.
      emit WeatherRefreshRequested();
    });
  }
  replace_->Fill(f.records, chosen_, zones_);
  replace_->show();
  replace_->raise();
}

bool LocationPage::FavouritesWhole(const FavouritesFile& f) {
  // A save writes back what was read: whatever the reader had to leave out
  // would be lost.
  if (f.error.empty() && f.skipped.empty()) return true;
  // With no error, the test above means that skipped has at least one entry, so front() has
  // something to give.
  const std::string why = !f.error.empty() ? f.error : "a favourite is unusable: " + f.skipped.front();
  Say("The favourites file could not be read whole (it " + QString::fromStdString(why) + "); it is left as it is.",
      true);
  return false;
}

// Puts chosen_ into the favourites and returns true only once the file is written. The file is
// read again because it may have changed while the form was open; the change is made in memory
// first, so a refusal or a failed write ends before any listener is told.
bool LocationPage::MemoriseButtonClick(int replaceSlot) {
  const std::filesystem::path file = data_ / "Memorised Locations_4.TXT";
  const FavouritesFile f = ReadFavouritesFile(file, zones_);
  if (!FavouritesWhole(f)) return false;
  const FavouritesChange c = MemoriseFavourite(f.records, chosen_, replaceSlot);
  if (c.outcome != StoreOutcome::kDone) {
    Say(QString::fromStdString(StoreOutcomeText(c.outcome)), true);
    return false;
  }
  std::string error;
  if (!WriteFavouritesFile(file, f.count, c.favourites, error)) {
    Say("Your favourites could not be saved; they are as they were.\n" + QString::fromStdString(error), true);
    return false;
  }
  Say(QString::fromStdString(Line(chosen_, kLocCity)) + " is now one of your favourites.", false);
  // When the favourites are the list on show, the box still holds the old rows and has to be
  // filled again.
  if (listIndex_ == kMemorisedList) ChooseList(listIndex_);
  emit FavouritesChanged();
  return true;
}

// Creates the form at first use and returns the same one afterwards, so Saved is connected just
// once. Callers go through here before they touch newCity_, which is null until then.
TNewCityForm* LocationPage::NewCityForm() {
  if (!newCity_) {
    newCity_ = new TNewCityForm(data_, this);
    connect(newCity_, &TNewCityForm::Saved, this, &LocationPage::NewCitySaved);
  }
  return newCity_;
}

void LocationPage::NewCitySaved(int position, bool added) {
  // The list shown reads the file again when it is the user's own.
  if (listIndex_ == kUserDefinedList) {
    ChooseList(kUserDefinedList);
  } else {
    ShowCity();
  }
  if (!added) {
    ShowBox(BoxKind::kWarning, "Location amended in your User-Defined locations!");
    return;
  }
  if (AskYesNo("Add New Location", "Do you wish to add this location to your favourites?")) {
    // position counts within the user's own list, so that list has to be current before ChooseCity
    // can use it. StoreButtonClick in turn stores whatever chosen_ holds.
    ChooseList(kUserDefinedList);
    ChooseCity(position);
    StoreButtonClick();
    return;
  }
  ShowBox(BoxKind::kWarning,
          "New location added to your User Defined list!\nSelect User Defined Location as your Continent to access "
          "it.\nYour new city will then appear in the Location list for you to use.");
}

void LocationPage::NewButtonClick() {
  // This call also makes sure that newCity_ exists for the two lines after it.
  NewCityForm()->StartNew(degreesMinutes_);
  newCity_->show();
  newCity_->raise();
}

void LocationPage::EditButtonClick() {
  if (listIndex_ != kUserDefinedList) {
    Say("You can only edit your user defined locations! Please choose another city.", true);
    return;
  }
  const FavouritesFile f = ReadFavouritesFile(data_ / "Memorised Locations_4.TXT");
  for (const LocationRecord& r : f.records) {
    // City and country are compared together, so a city of the same name in another country does
    // not block the edit.
    if (Line(r, kLocCity) + Line(r, kLocCountry) == Line(chosen_, kLocCity) + Line(chosen_, kLocCountry)) {
      Say("You cannot edit a location which resides in your 8 favoured locations!", true);
      return;
    }
  }
  NewCityForm()->StartEdit(chosen_);
  newCity_->show();
  newCity_->raise();
}

// Makes the chosen favourite the home. The steps run from what matters most to what matters least:
// the favourites file, the signal, the box, the keys for the next start, and last the offer to
// change the system's zone. A failure in the file stops all the rest; a failure in the keys is
// only reported.
void LocationPage::UseButtonClick() {
  const std::filesystem::path file = data_ / "Memorised Locations_4.TXT";
  const FavouritesFile f = ReadFavouritesFile(file, zones_);
  if (!FavouritesWhole(f)) return;
  const FavouritesChange c = UseFavouriteAsHome(f.records, chosen_);
  // These two outcomes come up in a box, the other refusals on the message line. The texts part
  // their lines with '\r', which is turned into '\n' for Qt.
  if (c.outcome == StoreOutcome::kAlreadyHome || c.outcome == StoreOutcome::kNotFavourite) {
    ShowBox(BoxKind::kWarning, QString::fromStdString(StoreOutcomeText(c.outcome)).replace('\r', '\n'));
    return;
  }
  if (c.outcome != StoreOutcome::kDone) {
    Say(QString::fromStdString(StoreOutcomeText(c.outcome)).replace('\r', '\n'), true);
    return;
  }
  std::string error;
  if (!WriteFavouritesFile(file, f.count, c.favourites, error)) {
    Say("Your home location could not be saved; it is as it was.\n" + QString::fromStdString(error), true);
    return;
  }
  // Every tab, the clocks and the main timer take the new home (and its
  // clock) before the box tells it.
  emit FavouritesChanged();
  ShowBox(BoxKind::kInformation, "New home location for Orbisal chosen!\n" +
                                     (newHomeDetails ? newHomeDetails()
                                                     : QString::fromStdString(Line(chosen_, kLocCity))));
  // The next start makes the same city home: the favourites list and the
  // home's place in it.
  const LocationListKeys keys = KeysAfterNewHome(c.homeSlot);
  IniFile ini(data_ / "LOCATIONS_2017.INI", IniFile::Mode::kBatch);
  // The colon and the space at the end belong to the key names. SelectRememberedCity reads with
  // the same strings, so a change has to be made in both places.
  ini.WriteInteger("Location", "Location Code: ", keys.cityIndex);
  ini.WriteInteger("Location", "Continent: ", keys.listIndex);
  ini.WriteInteger("Location", "Mem Location: ", keys.homeSlot);
  ini.WriteInteger("Location", "Mem Continent: ", keys.homeList);
  if (ini.Save()) {
    // Clears any message left on the line by an earlier attempt.
    Say({}, false);
  } else {
    // Only the choice at the next start is lost here; the favourites file with the new home has
    // already been written.
    Say("The home will not be chosen again at the next start: " + QString::fromStdString(ini.LastError()), true);
  }
  // Every clock tells the home's true time whatever the system's zone; the
  // desktop's own settings are offered all the same.
  const double pc = pcZoneOffset ? pcZoneOffset() : GetPcTimeZoneOffset();
  // Both offsets are hours held as doubles, so they are compared with a small tolerance. 5.5
  // against 5.5 asks nothing, 1 against 0 does. The && brings up the question only when they
  // differ.
  if (std::fabs(pc - ZoneHoursOf(chosen_)) > 1e-6 &&
      AskYesNo("Time Zone Difference",
               "Your system time zone does not match your selected home time zone!\nDo you wish to change the "
               "system time zone?")) {
    emit DateTimeSettingsRequested();
  }
}

void LocationPage::ShowBox(BoxKind kind, const QString& text) {
  // A handler set in showBox takes the place of the message box, so the page can run without a
  // window waiting for an answer. askYesNo does the same for questions.
  if (showBox) return showBox(kind, text);
  if (kind == BoxKind::kWarning) {
    QMessageBox::warning(this, "Orbisal 2019", text);
  } else {
    QMessageBox::information(this, "Orbisal 2019", text);
  }
}

bool LocationPage::AskYesNo(const QString& title, const QString& text) {
  if (askYesNo) return askYesNo(title, text);
  // Closing the box without an answer counts as No.
  return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void LocationPage::OpenSite(const QString& address) {
  const QUrl url(address.trimmed());
  // An address passes only with a host and http or https. An empty one, or one without its scheme,
  // is dropped without a message, so a button whose site is not set does nothing.
  if (url.isValid() && !url.host().isEmpty() && (url.scheme() == "https" || url.scheme() == "http")) emit OpenPage(url);
}

void LocationPage::Zoom(double factor) {
  GlobeView v = globe_->View();
  // The limits hold after each step: from 60 a step in would give 75 and stops at 64, and the next
  // step out then leads to 51.2, not back to 60.
  v.zoom = std::clamp(v.zoom * factor, 0.5, 64.0);
  globe_->SetView(v);
}

void LocationPage::JvImgBtn48Click() {
  // Goes back to the remembered list and city first, then offers the favourites in the middle of
  // the page. popup returns at once; the choice arrives later through the items' triggered
  // signals.
  SelectRememberedCity();
  FavouritesMenu()->popup(mapToGlobal(QPoint(width() / 2, height() / 2)));
}

// The whole page for the map: the blocks and the right column step aside.
void LocationPage::JvBitBtn45Click(bool enlarged) {
  blocks_->setVisible(!enlarged);
  for (QWidget* w : {static_cast<QWidget*>(lists_), static_cast<QWidget*>(cities_), static_cast<QWidget*>(country_),
                     static_cast<QWidget*>(cityHeading_), static_cast<QWidget*>(countryHeading_),
                     static_cast<QWidget*>(chosenLine_), static_cast<QWidget*>(details_), static_cast<QWidget*>(message_)})
    w->setVisible(!enlarged);
  // Finds the QPushButtons alone. The row under the map is made of QToolButtons, so zooming and
  // the way back remain within reach.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setVisible(!enlarged);
  if (QWidget* continent = findChild<QLabel*>("Label494")) continent->setVisible(!enlarged);
  fullScreen_->setVisible(true);
}

// In force in the city now, at its own time: by its rule whatever the
// program's mode, and not in Morocco's Ramadan.
bool LocationPage::DaylightNow(const LocationRecord& r) const {
  ClockModes byRule = home_.modes;
  byRule.daylightRule = 0;
  return PlaceTimeAt(PlaceZoneOf(r, ZoneHoursOf(r)), byRule, UtcNow()).DaylightShown();
}

// Takes over settings from outside without reporting them back. With the signals blocked the
// buttons' own handlers do not run, so the caption, the view and the visible map that they would
// set are set here by hand.
void LocationPage::ApplyLook(const LocationLook& look) {
  look_ = look;
  {
    const QSignalBlocker a(projection_), b(zoneButton_);
    projection_->setChecked(!look.globe3D);
    projection_->setText(look.globe3D ? "Map" : "Globe");
    zoneButton_->setChecked(look.zoneMapShown);
  }
  // The kind of view is settled here because ShowCity at the end centres by it.
  GlobeView v = globe_->View();
  v.kind = look.globe3D ? GlobeProjectionKind::kOrthographic : GlobeProjectionKind::kEquirectangular;
  v.zoom = look.globe3D ? ListZoom(listIndex_).value_or(kWholeGlobeZoom) : 1;
  globe_->SetView(v);
  mapArea_->setCurrentWidget(look.zoneMapShown ? static_cast<QWidget*>(zoneMap_) : globe_);
  const auto file = PathResolver(data_.parent_path()).Resolve("Backgrounds\\NewWorldZone5.bmp");
  zoneMap_->SetPictureFile(file ? QString::fromStdString(file->string()) : QString(), look.zoneMapLeft,
                           look.zoneMapTop);
  // The present colours are fetched and only the surface is replaced, so the others set in
  // BuildMapArea stay.
  GlobeColours colours = globe_->Colours();
  colours.surface = GlobeSchemeColour(look.colourScheme);
  globe_->SetColours(colours);
  globe_->SetGraticule(look.graticule);
  ShowLookOnMenu();
  ShowCity();
}

void LocationPage::RxSpeedButton46Click(bool shown) {
  look_.zoneMapShown = shown;
  // The next movement of the pointer over the globe brings the text back.
  hoverText_->hide();
  mapArea_->setCurrentWidget(shown ? static_cast<QWidget*>(zoneMap_) : globe_);
  emit LookChanged(look_);
}

void LocationPage::RxSpeedButton47Click(bool shown) {
  // Switching on shows nothing yet; the text appears with the next PointerMoved.
  hoverText_->clear();
  if (!shown) hoverText_->hide();
  emit CursorPositionToggled(shown);
}

bool LocationPage::CursorPositionShown() const { return cursorButton_->isChecked(); }

void LocationPage::SetColourScheme(int scheme) {
  // look_ changes first, since the menu's ticks and the saved keys are both taken from it.
  look_.colourScheme = scheme;
  GlobeColours colours = globe_->Colours();
  colours.surface = GlobeSchemeColour(scheme);
  globe_->SetColours(colours);
  ShowLookOnMenu();
  WriteWorldKeys();
  emit LookChanged(look_);
}

void LocationPage::ShowGraticule1Click() {
  // Turns over the value in look_, not the menu's tick. ShowLookOnMenu then sets the tick to
  // match, whichever way the click left it.
  look_.graticule = !look_.graticule;
  globe_->SetGraticule(look_.graticule);
  ShowLookOnMenu();
  WriteWorldKeys();
  emit LookChanged(look_);
}

// In the program folder's OR2018.INI, whatever the install path says.
void LocationPage::WriteWorldKeys() {
  IniFile ini(data_.parent_path() / "OR2018.INI", IniFile::Mode::kBatch);
  ini.WriteInteger("World", "Colour:", look_.colourScheme);
  ini.WriteBool("World", "Graticule:", look_.graticule);
  // A failed save is only reported: the new look stays on the globe and in look_.
  if (!ini.Save()) Say("The globe's colours could not be saved.\n" + QString::fromStdString(ini.LastError()), true);
}

void LocationPage::ShowLookOnMenu() {
  // Called for its effect: the item pointers used below are set when the menu is built.
  FavouritesMenu();
  // The items are in no exclusive group, so each tick is set by hand. That also restores the tick
  // of the present scheme, which a click on it would take away. setChecked does not emit
  // triggered, so no scheme is chosen again.
  for (std::size_t n = 0; n < schemeItems_.size(); ++n)
    schemeItems_[n]->setChecked(static_cast<int>(n) == std::clamp(look_.colourScheme, 0, 3));
  graticuleItem_->setChecked(look_.graticule);
}

QMenu* LocationPage::FavouritesMenu() {
  // This early return does more than save work. SetFavouriteCaptions, called near the end of the
  // building, calls back into this method, and because favouritesMenu_ is already set by then the
  // call ends here instead of building without end.
  if (favouritesMenu_) return favouritesMenu_;
  favouritesMenu_ = new QMenu(this);
  favouritesMenu_->setObjectName("PopupMenu3");
  static const char* const kNames[8] = {"Test11", "Test21", "Test31", "Test41", "Test51", "Test61", "Test71", "Test81"};
  void (LocationPage::*const kClicks[8])() = {&LocationPage::Test11Click, &LocationPage::Test21Click,
                                              &LocationPage::Test31Click, &LocationPage::Test451Click,
                                              &LocationPage::Test51Click, &LocationPage::Test61Click,
                                              &LocationPage::Test71Click, &LocationPage::Test81Click};
  for (std::size_t n = 0; n < 8; ++n) {
    QAction* item = favouritesMenu_->addAction(QString("Favourite %1").arg(n + 1));
    item->setObjectName(kNames[n]);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, kClicks[n]);
    favouriteItems_[n] = item;
  }
  // The globes' look, in the same shared menu.
  favouritesMenu_->addSeparator();
  static const char* const kSchemes[4][2] = {{"Aqua Scheme", "AquaScheme1"},
                                             {"Blue Scheme", "BlueScheme1"},
                                             {"Navy Scheme", "NavyScheme1"},
                                             {"Black Scheme", "BlackScheme1"}};
  for (std::size_t n = 0; n < 4; ++n) {
    QAction* item = favouritesMenu_->addAction(kSchemes[n][0]);
    item->setObjectName(kSchemes[n][1]);
    item->setCheckable(true);
    // n is captured by value, so each item keeps its own scheme number after the loop has moved
    // on.
    connect(item, &QAction::triggered, this, [this, n] { SetColourScheme(static_cast<int>(n)); });
    schemeItems_[n] = item;
  }
  graticuleItem_ = favouritesMenu_->addAction("Show Graticule");
  graticuleItem_->setObjectName("ShowGraticule1");
  graticuleItem_->setCheckable(true);
  connect(graticuleItem_, &QAction::triggered, this, &LocationPage::ShowGraticule1Click);
  // Until the first refresh names them, the items read the favourites file.
  const FavouritesFile f = ReadFavouritesFile(data_ / "Memorised Locations_4.TXT", zones_);
  std::array<QString, 8> captions;
  int home = 0;
  for (std::size_t n = 0; n < f.records.size() && n < 8; ++n) {
    captions[n] = QString::fromStdString(Line(f.records[n], kLocCity));
    // Rank "8" marks the home. Found in the third record, n is 2 and home becomes 3; when no
    // record has it, home stays 0 and no item is ticked.
    if (Line(f.records[n], kLocRank) == "8") home = static_cast<int>(n) + 1;
  }
  SetFavouriteCaptions(captions, home);
  // The menu can also be built without ShowLookOnMenu, as by the Home button, so the look's ticks
  // are set here too.
  for (std::size_t n = 0; n < schemeItems_.size(); ++n)
    schemeItems_[n]->setChecked(static_cast<int>(n) == std::clamp(look_.colourScheme, 0, 3));
  graticuleItem_->setChecked(look_.graticule);
  return favouritesMenu_;
}

void LocationPage::SetFavouriteCaptions(const std::array<QString, 8>& captions, int homeSlot) {
  FavouritesMenu();
  for (std::size_t n = 0; n < 8; ++n) {
    // An empty caption means an empty place: the item falls back to its number and cannot be
    // chosen. Slots count from 1, so a homeSlot of 0 ticks nothing.
    favouriteItems_[n]->setText(captions[n].isEmpty() ? QString("Favourite %1").arg(n + 1) : captions[n]);
    favouriteItems_[n]->setEnabled(!captions[n].isEmpty());
    favouriteItems_[n]->setChecked(static_cast<int>(n) + 1 == homeSlot);
  }
}

void LocationPage::UseFavourite(int slot) {
  if (slot < 1 || slot > 8) return;
  FavouritesMenu();
  for (std::size_t n = 0; n < 8; ++n) favouriteItems_[n]->setChecked(static_cast<int>(n) + 1 == slot);
  // Favourite n is row n - 1 of the favourites list, whichever list was shown.
  ChooseList(kMemorisedList);
  if (slot > static_cast<int>(list_.records.size())) {
    Say(QString("There is no favourite %1.").arg(slot), true);
    return;
  }
  ChooseCity(slot - 1);
  UseButtonClick();
  // Sent after UseButtonClick whatever came of it, so it tells that a favourite was picked, not
  // that the home was changed.
  emit HomeChosenFromMenu();
}

void LocationPage::SelectRememberedCity() {
  const IniFile ini(data_ / "LOCATIONS_2017.INI", IniFile::Mode::kBatch);
  const int list = ini.ReadInteger("Location", "Continent: ", kMemorisedList);
  const int city = ini.ReadInteger("Location", "Location Code: ", 0);
  // A missing or impossible list number falls back to the favourites. A city number outside the
  // list is ignored by ChooseCity, which leaves the first row that ChooseList has just chosen.
  ChooseList(list >= 0 && list < kCityListCount ? list : kMemorisedList);
  ChooseCity(city);
}

}  // namespace orbisal
