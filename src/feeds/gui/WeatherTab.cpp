#include "feeds/gui/WeatherTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/PathResolver.h"

namespace orbisal::feeds {
namespace {

QLabel* PlainLabel(QWidget* parent, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Details(const WeatherSlot& w, const WeatherUnits& units) {
  return Q(WindText(w, units) + "\n" + HumidityText(w) + "\n" + PressureText(w));
}

}  // namespace

QPixmap WeatherPicture(const std::filesystem::path& programFolder, WeatherIcon icon) {
  const std::string file = WeatherIconFile(icon);
  if (file.empty() || programFolder.empty()) return {};
  const auto path = PathResolver(programFolder).Resolve("Backgrounds\\" + file);
  QPixmap picture;
  if (path) picture.load(QString::fromStdString(path->string()));
  return picture;
}

WeatherTab::WeatherTab(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  provider_ = PlainLabel(this);
  provider_->setObjectName("WeatherProviderName");
  status_ = PlainLabel(this, "Weather has not been downloaded yet.");
  status_->setObjectName("Label3");
  auto* choices = new QHBoxLayout();
  choices->addWidget(provider_, 1);
  feed_ = new QComboBox(this);
  feed_->setObjectName("WeatherFeedChoice");
  feed_->addItem("First weather service", 0);
  feed_->addItem("Second weather service", 2);
  celsius_ = new QCheckBox("\u00B0C", this);
  celsius_->setObjectName("TemperatureGauge");
  mph_ = new QCheckBox("mph", this);
  mph_->setObjectName("SpeedGauge");
  choices->addWidget(feed_);
  choices->addWidget(celsius_);
  choices->addWidget(mph_);
  outer->addLayout(choices);
  outer->addWidget(status_);
  connect(feed_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (feedChosen_ && index >= 0) feedChosen_(feed_->itemData(index).toInt());
  });
  const auto units = [this] {
    if (unitsChosen_) unitsChosen_(celsius_->isChecked(), mph_->isChecked());
  };
  connect(celsius_, &QCheckBox::toggled, this, units);
  connect(mph_, &QCheckBox::toggled, this, units);

  prompt_ = new QFrame(this);
  prompt_->setObjectName("Panel38");
  prompt_->setFrameShape(QFrame::StyledPanel);
  auto* promptLayout = new QHBoxLayout(prompt_);
  auto* promptText = new QPushButton(
      ">> Weather function disabled! Click here with your mouse to enable feature again. <<", prompt_);
  promptText->setFlat(true);
  promptLayout->addWidget(promptText);
  connect(promptText, &QPushButton::clicked, this, [this] {
    if (allowed_) allowed_();
  });
  prompt_->hide();
  outer->addWidget(prompt_);

  auto* grid = new QGridLayout();
  for (int i = 0; i < 8; ++i) {
    Panel& p = panels_[static_cast<std::size_t>(i)];
    p.frame = new QFrame(this);
    p.frame->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(p.frame);
    p.picture = new QLabel(p.frame);
    p.picture->setTextFormat(Qt::PlainText);
    p.picture->setFixedSize(48, 48);
    p.name = PlainLabel(p.frame);
    QFont bold = p.name->font();
    bold.setBold(true);
    p.name->setFont(bold);
    p.now = PlainLabel(p.frame);
    QFont big = p.now->font();
    // The window's font may be sized in pixels (no point size then).
    if (big.pointSizeF() > 0) big.setPointSizeF(big.pointSizeF() * 1.6);
    else big.setPixelSize(big.pixelSize() * 8 / 5);
    p.now->setFont(big);
    p.summary = PlainLabel(p.frame);
    p.highLow = PlainLabel(p.frame);
    p.details = PlainLabel(p.frame);
    p.fiveDays = new QPushButton("5-day forecast", p.frame);
    p.fiveDays->setObjectName(QString("WeatherLabel") + QChar('A' + i) + "5");
    // The picture beside the temperature and the summary, so that the
    // eight panels keep every line within the page.
    v->setContentsMargins(4, 2, 4, 2);
    v->setSpacing(1);
    v->addWidget(p.name);
    auto* row = new QHBoxLayout();
    row->setSpacing(4);
    row->addWidget(p.picture, 0, Qt::AlignTop);
    auto* beside = new QVBoxLayout();
    beside->setSpacing(0);
    beside->addWidget(p.now);
    beside->addWidget(p.summary);
    beside->addStretch(1);
    row->addLayout(beside, 1);
    v->addLayout(row);
    v->addWidget(p.highLow);
    v->addWidget(p.details);
    v->addStretch(1);
    v->addWidget(p.fiveDays);
    connect(p.fiveDays, &QPushButton::clicked, this, [this, i] { OpenFiveDays(i + 1); });
    grid->addWidget(p.frame, i / 4, i % 4);
    ShowSlot(i + 1, "Favourite " + std::to_string(i + 1), {});
  }
  outer->addLayout(grid, 1);
}

void WeatherTab::ShowSlot(int slot, const std::string& name, const WeatherSlot& weather) {
  if (slot < 1 || slot > 8) return;
  Panel& p = panels_[static_cast<std::size_t>(slot - 1)];
  p.weather = weather;
  p.place = name;
  p.name->setText(Q(name));
  if (!weather.loaded) {
    p.picture->clear();
    p.picture->hide();
    p.now->setText({});
    p.summary->setText(kOfflineText);
    p.highLow->setText({});
    p.details->setText({});
    p.fiveDays->setEnabled(false);
    return;
  }
  p.picture->setPixmap(WeatherPicture(pictures_, weather.icon));
  p.picture->setVisible(!p.picture->pixmap().isNull());
  p.now->setText(Q(TemperatureText(weather.temperatureC, units_)));
  p.summary->setText(Q(weather.summary));
  p.highLow->setText(weather.dayCount > 0 ? Q(HighLowText(weather.days[0], units_)) : QString());
  p.details->setText(Details(weather, units_));
  p.fiveDays->setEnabled(weather.dayCount > 0);
}

void WeatherTab::SetChoices(int feed, bool celsius, bool mph) {
  const QSignalBlocker a(feed_), b(celsius_), c(mph_);
  feed_->setCurrentIndex(feed == 2 ? 1 : 0);
  celsius_->setChecked(celsius);
  mph_->setChecked(mph);
}

void WeatherTab::SetProvider(const std::string& credit) { provider_->setText(Q(credit)); }
void WeatherTab::SetStatus(const std::string& text) { status_->setText(Q(text)); }
void WeatherTab::SetWeatherPrevented(bool prevented) { prompt_->setVisible(prevented); }

void WeatherTab::FiveDaysButtonClick(int slot) {
  if (slot >= 1 && slot <= 8) panels_[static_cast<std::size_t>(slot - 1)].fiveDays->click();
}

bool WeatherTab::OpenFiveDays(int slot) {
  if (slot < 1 || slot > 8) return false;
  const Panel& p = panels_[static_cast<std::size_t>(slot - 1)];
  if (!p.weather.loaded || p.weather.dayCount == 0) return false;
  auto* window = new FiveDayWindow(p.place, p.weather, units_, this, pictures_);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return true;
}

FiveDayWindow::FiveDayWindow(const std::string& place, const WeatherSlot& weather, const WeatherUnits& units,
                             QWidget* parent, const std::filesystem::path& pictures)
    : QWidget(parent, Qt::Window) {
  setWindowTitle(Q("5-Day Forecast: " + place));
  auto* outer = new QVBoxLayout(this);
  auto* row = new QHBoxLayout();
  for (int i = 0; i < weather.dayCount; ++i) {
    const WeatherDay& day = weather.days[static_cast<std::size_t>(i)];
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(frame);
    auto* heading = PlainLabel(frame, Q(DayHeading(day)));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    v->addWidget(heading);
    auto* picture = new QLabel(frame);
    picture->setTextFormat(Qt::PlainText);
    picture->setFixedSize(48, 48);
    picture->setPixmap(WeatherPicture(pictures, day.icon));
    v->addWidget(picture, 0, Qt::AlignHCenter);
    v->addWidget(PlainLabel(frame, Q(day.summary)));
    v->addWidget(PlainLabel(frame, Q("High: " + TemperatureText(day.highC, units))));
    v->addWidget(PlainLabel(frame, Q("Low: " + TemperatureText(day.lowC, units))));
    v->addStretch(1);
    frame->setMinimumWidth(110);
    row->addWidget(frame);
  }
  outer->addLayout(row);
  auto* credit = PlainLabel(this, Q(weather.provider));
  outer->addWidget(credit);
}

void FiveDayWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orbisal::feeds
