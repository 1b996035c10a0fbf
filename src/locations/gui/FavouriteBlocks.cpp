/*
 * Builds the grid of eight place blocks, fills it from the world clock rows and turns a press on a
 * line into a signal. The owner hands over places and sites first; ShowRows then writes texts and
 * colours, and PressLine reads the stored places and the shown texts when a press comes in through
 * eventFilter. The page functions return an empty URL for whatever cannot be built, and PressLine
 * then stays silent. Slots and lines count from 1 in the public methods and from 0 in the arrays.
 * PlaceCompareWindow stands apart and only moves the two windows it is given.
 */
#include "locations/gui/FavouriteBlocks.h"
#include "platform/qt/MeasuredLabel.h"
#include "platform/qt/WindowFont.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace orbisal {
namespace {

// The regular and the irregular names of each block's lines.
const char* const kDifferenceNames[8] = {"Label364", "Label509", "Label510", "Label511",
                                         "Label512", "Label513", "Label514", "Label515"};
const char* const kDateTimeNames[8] = {"Label499", "Label107", "Label108", "Label110",
                                       "Label203", "Label204", "Label205", "Label206"};
const char* const kShapeNames[8] = {"Shape27", "Shape11", "Shape12", "Shape14",
                                    "Shape15", "Shape16", "Shape17", "Shape18"};

// A block fills its own background with its row's colour. Filled by Qt
// instead (autoFillBackground), the block would count as opaque, and at the
// page's first show Qt paints such a widget and its lines on their own and
// then the lines again with the rest of the page; filled here, the block
// and its lines are painted once, with the page, in the same colour.
class BlockFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // ShowRows puts the row's colour under the Window role of this palette, which is where the
    // brush comes from. The temporary painter ends with the statement, before QFrame opens its own
    // on the same widget.
    QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
    QFrame::paintEvent(event);
  }
};

// Pages built from a place's name or code go over https only.
bool IsWebAddress(const QUrl& url) { return url.isValid() && !url.host().isEmpty() && url.scheme() == "https"; }

// The site's address with `path` added below it.
QUrl Below(const QString& site, const QString& path) {
  QUrl base(site.trimmed());
  if (!IsWebAddress(base)) return {};
  QString basePath = base.path();
  // The slash keeps the last folder apart from the added path: "/world" with "maps" gives
  // "/world/maps", not "/worldmaps".
  if (!basePath.endsWith('/')) basePath += '/';
  base.setPath(basePath + path);
  return base;
}

}  // namespace

QUrl CountryPageUrl(const QString& factbook, const std::string& code) {
  // The placeholder code consists of letters, so the letter test below would let it through as
  // "xx"; it has to be turned away here. A code such as "USNY0996" becomes "geos/us.html".
  if (code == "XXXXXXXX" || code.size() < 2) return {};
  const QString country = QString::fromStdString(code.substr(0, 2)).toLower();
  if (!country[0].isLetter() || !country[1].isLetter()) return {};
  return Below(factbook, "geos/" + country + ".html");
}

QUrl MapSearchUrl(const QString& site, const QString& text) {
  QUrl url = Below(site, "maps");
  if (url.isEmpty()) return {};
  // Every character that means something in an address is escaped.
  url.setQuery("q=" + QString::fromLatin1(QUrl::toPercentEncoding(text)), QUrl::StrictMode);
  return url;
}

QUrl ForecastPageUrl(const QString& site, const std::string& code) {
  if (code == "XXXXXXXX" || code.empty()) return {};
  const QString c = QString::fromStdString(code);
  // With no slash, dot or question mark let through, a code stays one file name below "forecast/"
  // and cannot change the rest of the address.
  for (const QChar ch : c)
    if (!ch.isLetterOrNumber()) return {};  // a code is letters and digits only
  return Below(site, "forecast/" + c + "_c.html");
}

void PlaceCompareWindow(QWidget& main, QWidget& compare, bool placementB, const QRect& screen) {
  const int sw = screen.width(), sh = screen.height();
  const int edge = 12;  // the window frame of current desktops
  if (sw >= 1024) {
    // On a screen 1280 wide starting at x 0 the centred strip begins at 128, so the main window
    // goes to 148 (140 for placement B) and the compare window to 732.
    main.move(screen.x() + (sw - 1024) / 2 + (placementB ? edge : 20), main.y());
    compare.move(screen.x() + (sw - 1024) / 2 + 604, main.y() + 30);
  } else if (!placementB) {
    return;
  } else if (sh >= 1024) {
    // The main window moves first because the next line reads its new y. On a screen 1024 high
    // starting at y 0 it lands at 55 and the compare window at 549.
    main.move(main.x(), screen.y() + (sh - 914) / 2);
    compare.move(screen.x() + (sw - compare.width()) / 2 + edge / 2 - 2, main.y() + 494);
  } else {
    compare.move(main.x() + 85, main.y() + 30);
  }
}

FavouriteBlocks::FavouriteBlocks(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  const QFont small = ScaledFont(font(), 0.8);
  for (std::size_t n = 0; n < 8; ++n) {
    auto* block = new BlockFrame(this);
    block->setObjectName(kShapeNames[n]);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(3, 1, 3, 1);
    column->setSpacing(0);
    const int slot = static_cast<int>(n) + 1;
    const QString names[5] = {QString("City%1").arg(slot), QString("Location%1").arg(slot),
                              QString("Time%1").arg(slot), kDifferenceNames[n], kDateTimeNames[n]};
    // The order of the names is the order of the lines: ShowRows fills them and PressLine chooses
    // its action by the same position, so the three must change together.
    for (std::size_t k = 0; k < 5; ++k) {
      auto* label = new MeasuredLabel(block);
      label->setObjectName(names[k]);
      label->setFont(small);
      // Plain text keeps a "<" in a place name from being read as markup.
      label->setTextFormat(Qt::PlainText);
      label->setCursor(Qt::PointingHandCursor);
      label->installEventFilter(this);
      column->addWidget(label);
      lines_[n][k] = label;
    }
    QFont bold = small;
    bold.setBold(true);
    lines_[n][0]->setFont(bold);
    blocks_[n] = block;
    // Blocks run along the rows: slot 6 (n = 5) sits in row 1, column 1, counted from 0.
    grid->addWidget(block, static_cast<int>(n / 4), static_cast<int>(n % 4));
  }
}

QLabel* FavouriteBlocks::Line(int slot, int line) const {
  if (slot < 1 || slot > 8 || line < 1 || line > 5) return nullptr;
  return lines_[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(line - 1)];
}

void FavouriteBlocks::ShowRows(const std::array<WorldClockRow, 8>& rows, const WorldClockInputs& inputs) {
  for (std::size_t n = 0; n < 8; ++n) {
    const WorldClockRow& r = rows[n];
    const FavouriteClockInput& place = inputs.places[n];
    lines_[n][0]->setText(QString::fromStdString(r.city));
    // The coordinates come from the stored places, not from the arguments. SetPlaces redraws
    // nothing, so new places show only after the next ShowRows.
    lines_[n][1]->setText(places_[n].coordText);
    lines_[n][2]->setText(QString::fromStdString("TZ: " + place.zoneOffsetText + ", " + r.distance));
    lines_[n][3]->setText(QString::fromStdString(r.difference));
    lines_[n][4]->setText(QString::fromStdString(r.dateText + ", " + r.time));
    const QColor background(r.colours.background.red, r.colours.background.green, r.colours.background.blue);
    const QColor text(r.colours.text.red, r.colours.text.green, r.colours.text.blue);
    QPalette palette = blocks_[n]->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    blocks_[n]->setPalette(palette);
    // A city keeping daylight saving is underlined.
    QFont cityFont = lines_[n][0]->font();
    // The font was read back from the label, so its bold and size survive; setting the underline
    // both ways also removes it when daylight saving ends.
    cityFont.setUnderline(r.dstActive);
    lines_[n][0]->setFont(cityFont);
    for (QLabel* label : lines_[n]) label->setPalette(palette);
  }
}

void FavouriteBlocks::PressLine(int slot, int line, Qt::MouseButton button) {
  // This check also guarantees that the two Line calls below return labels rather than null.
  if (slot < 1 || slot > 8) return;
  const FavouriteBlockPlace& place = places_[static_cast<std::size_t>(slot - 1)];
  QLabel* first = Line(slot, 1);
  QLabel* second = Line(slot, 2);
  switch (line) {
    case 1: {
      const QUrl url = button == Qt::LeftButton ? CountryPageUrl(sites_.factbook, place.code)
                                                : MapSearchUrl(sites_.mapSearch, first->text());
      if (!url.isEmpty()) emit OpenPage(url);
      break;
    }
    case 2:
      if (button == Qt::RightButton) {
        const QUrl url = ForecastPageUrl(sites_.forecast, place.code);
        if (!url.isEmpty()) emit OpenPage(url);
      } else {
        // The longitude keeps its stored sign, west positive: 20 degrees east reads -20.00000.
        emit ShowCoordinates(first->text() + ", " + second->text() + "\n\nLatitude: " +
                             QString::number(place.latitude, 'f', 5) +
                             ", Longitude: " + QString::number(place.longitude, 'f', 5));
      }
      break;
    case 3:
    case 4:
      emit CompareRequested(slot, false);
      break;
    case 5:
      emit CompareRequested(slot, true);
      break;
    default:
      break;
  }
}

bool FavouriteBlocks::eventFilter(QObject* watched, QEvent* event) {
  // Qt reports the second press of a double click as a different event type, so a double click
  // acts once.
  if (event->type() != QEvent::MouseButtonPress) return false;
  for (std::size_t n = 0; n < 8; ++n) {
    for (std::size_t k = 0; k < 5; ++k) {
      if (watched == lines_[n][k]) {
        PressLine(static_cast<int>(n) + 1, static_cast<int>(k) + 1, static_cast<QMouseEvent*>(event)->button());
        // Returning true ends the press here: neither the label nor the widgets behind it receive
        // it.
        return true;
      }
    }
  }
  return false;
}

}  // namespace orbisal
