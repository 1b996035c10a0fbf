#include "tools/gui/ConvertTabPage.h"

#include "platform/qt/KeptPaint.h"
#include "platform/qt/SharedPrimitiveStyle.h"
#include "platform/qt/StandardIconOnDemand.h"

#include <map>
#include <string_view>

#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace orbisal::tools {

namespace {

// The groups fit the page below three rows of tabs.
constexpr int kRow = 17;       // pixels between the read-outs of a group
constexpr int kUnitRow = 14;   // pixels between the unit buttons
constexpr int kTopRow = 0;     // Temperature and Volume
constexpr int kMiddleRow = 84;  // Distance and Area
constexpr int kBottomRow = 244; // Velocity and Weight

}  // namespace

ConvertTabPage::ConvertTabPage(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
  setObjectName("ConvertTabPage");
  QPalette moneyGreen = palette();
  moneyGreen.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  setPalette(moneyGreen);
  // The groups are laid out to the pixel for a small face.
  QFont face = font();
  face.setPointSizeF(8);
  setFont(face);

  groups_[0].kind = ConvertGroup::kTemperature;
  groups_[1].kind = ConvertGroup::kVolume;
  groups_[2].kind = ConvertGroup::kDistance;
  groups_[3].kind = ConvertGroup::kArea;
  groups_[4].kind = ConvertGroup::kVelocity;
  groups_[5].kind = ConvertGroup::kWeight;
  BuildGroup(groups_[0], "Temperature", {2, kTopRow, 279, kMiddleRow - kTopRow});
  BuildGroup(groups_[1], "Volume", {286, kTopRow, 279, kMiddleRow - kTopRow});
  BuildGroup(groups_[2], "Distance", {2, kMiddleRow, 279, kBottomRow - kMiddleRow});
  BuildGroup(groups_[3], "Area", {286, kMiddleRow, 279, kBottomRow - kMiddleRow});
  BuildGroup(groups_[4], "Velocity", {2, kBottomRow, 279, 130});
  BuildGroup(groups_[5], "Weight", {286, kBottomRow, 279, 130});

  // The shared precision sits in the Temperature group, below the input.
  QWidget* temperature = groups_[0].input->parentWidget();
  precisionEdit_ = new KeptLineEdit("8", temperature);
  precisionEdit_->setObjectName("PrecisionEdit");
  precisionEdit_->setToolTip("Precision");
  precisionEdit_->setGeometry(84, 16, 14, 19);
  precisionUpDown_ = new KeptSpinBox(temperature);
  precisionUpDown_->setObjectName("UpDown11");
  precisionUpDown_->setRange(0, 9);
  precisionUpDown_->setValue(8);
  precisionUpDown_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  precisionUpDown_->setGeometry(98, 16, 15, 19);
  precisionUpDown_->setToolTip("Precision");
  precisionUpDown_->installEventFilter(this);
  connect(precisionUpDown_, &QSpinBox::valueChanged, this, [this](int value) {
    precisionEdit_->setText(QString::number(value));
    RefreshAll();
  });
  connect(precisionEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // PrecisionEditChange: the value is stored; the groups wait for their
    // next refresh.
    precision_ = text.trimmed().toInt();
  });

  struct Launch {
    const char* name;
    QPoint at;
    const char* caption;
    std::function<void()> action;
  };
  auto web = [this](const char* key) { return [this, key] { if (actions_.web) actions_.web(key); }; };
  auto calc = [this](int mode) { return [this, mode] { if (actions_.calculator) actions_.calculator(mode); }; };
  const Launch launches[] = {
      {"CurrencyConverterButton", {400, kTopRow + 2}, "Currency Converter", [this] { if (actions_.currencyConverter) actions_.currencyConverter(); }},
      {"LoanCalculatorButton", {117, kMiddleRow + 2}, "Loan Calculator", calc(5)},
      {"MrtgageCalculator", {400, kMiddleRow + 2}, "Mortgage Calculator", calc(14)},
      {"JvImgBtn9", {117, kBottomRow + 2}, "Percentage Change", calc(15)},
      {"JvImgBtn10", {400, kBottomRow + 2}, "Body Mass Index", web("Body")},
  };
  for (const Launch& l : launches) {
    auto* button = new QPushButton(l.caption, this);
    button->setObjectName(l.name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setGeometry(l.at.x(), l.at.y(), 134, 17);
    connect(button, &QPushButton::clicked, this, l.action);
    // The right button on "Loan Calculator" opens the percentage change.
    if (std::string_view(l.name) == "LoanCalculatorButton") {
      loanCalculatorButton_ = button;
      button->installEventFilter(this);
    }
  }
  struct Icon {
    const char* name;
    QPoint at;
    QStyle::StandardPixmap pixmap;
    const char* tip;
    std::function<void()> action;
  };
  std::vector<Icon> icons = {
      {"JvImgBtn13", {537, kTopRow + 2}, QStyle::SP_DriveNetIcon, "Tourist information", web("Tourist")},
      {"JvImgBtn11", {253, kMiddleRow + 2}, QStyle::SP_DriveNetIcon, "Tax information", web("Tax")},
      {"JvImgBtn14", {537, kMiddleRow + 2}, QStyle::SP_DriveNetIcon, "Unit conversions", web("Unit")},
      {"JvImgBtn12", {253, kBottomRow + 2}, QStyle::SP_DriveNetIcon, "More conversions", web("Convert")},
      {"JvImgBtn15", {537, kBottomRow + 2}, QStyle::SP_DriveNetIcon, "Clothing sizes", web("Clothing")},
      {"JvImgBtn20", {200, 2}, QStyle::SP_FileDialogDetailedView, "Print this window", actions_.printWindow},
      {"JvImgBtn22", {226, 2}, QStyle::SP_MessageBoxInformation, "Financial news", actions_.financeNews},
  };
  if (actions_.calculatorProgram)
    icons.push_back({"JvImgBtn23", {252, 2}, QStyle::SP_ComputerIcon, "Calculator", actions_.calculatorProgram});
  // The style reads an icon's every size from its files each time it is
  // asked for one: buttons showing the same icon share one, and an icon
  // made of one file per size decodes only the size a paint picks.
  std::map<QStyle::StandardPixmap, QIcon> shared;
  for (const Icon& i : icons) {
    auto* button = new QToolButton(this);
    button->setObjectName(i.name);
    auto [icon, fresh] = shared.try_emplace(i.pixmap);
    if (fresh) icon->second = StandardIconOnDemand(*style(), i.pixmap);
    button->setIcon(icon->second);
    button->setToolTip(i.tip);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(i.at.x(), i.at.y(), 22, 17);
    const auto action = i.action;
    connect(button, &QToolButton::clicked, this, [action] { if (action) action(); });
  }
  ShareFrames();
  RefreshAll();
}

void ConvertTabPage::paintEvent(QPaintEvent* event) {
  // The page fills its own ground rather than have Qt fill it: a page that
  // fills itself is taken for an opaque one, painted on its own at a show
  // and then painted again, with every control on it, where the controls
  // themselves ask to be painted. A page that is not taken for opaque is
  // painted once, with its controls, in one pass of the window.
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().brush(backgroundRole()));
}

void ConvertTabPage::ShareFrames() {
  // The groups' dozens of like frames, panels, round buttons and arrows:
  // each look is drawn once and copied to every control that shows it. The
  // style is made last, so it outlives the controls that use it.
  SharedPrimitiveStyle* shared =
      SharedPrimitiveStyle::Make({QStyle::PE_PanelLineEdit, QStyle::PE_IndicatorRadioButton, QStyle::PE_FrameGroupBox},
                                 {QStyle::CC_SpinBox});
  if (!shared) return;
  shared->setParent(this);
  precisionEdit_->setStyle(shared);
  precisionUpDown_->setStyle(shared);
  for (Group& group : groups_) {
    group.input->parentWidget()->setStyle(shared);
    group.input->setStyle(shared);
    group.upDown->setStyle(shared);
    for (QRadioButton* radio : group.units) radio->setStyle(shared);
    for (QLineEdit* readOut : group.readOuts) readOut->setStyle(shared);
  }
}

void ConvertTabPage::BuildGroup(Group& group, const char* caption, QRect place) {
  const ConvertGroupNames names = ConvertGroupControlNames(group.kind);
  auto* box = new KeptGroupBox(caption, this);
  box->setObjectName(names.box);
  box->setGeometry(place);
  // The group's frame and dozens of framed read-outs, unit buttons, labels
  // and arrows: each keeps its pixels, so a visit after the first copies
  // what did not change.
  group.input = new KeptLineEdit("0", box);
  group.input->setObjectName(names.input);
  group.input->setMaxLength(10);
  group.input->setGeometry(8, 16, 58, 19);
  group.upDown = new KeptSpinBox(box);
  group.upDown->setObjectName(names.upDown);
  group.upDown->setRange(-32000, 32000);
  group.upDown->setGeometry(66, 16, 15, 19);
  group.upDown->installEventFilter(this);
  const auto units = ConvertGroupUnits(group.kind);
  for (std::size_t i = 0; i < units.size(); ++i) {
    auto* radio = new KeptRadioButton(QString::fromUtf8(units[i].caption), box);
    radio->setObjectName(units[i].button);
    radio->setGeometry(6, 38 + static_cast<int>(i) * kUnitRow, 108, kUnitRow);
    radio->setChecked(i == 0);
    connect(radio, &QRadioButton::toggled, this, [this, kind = group.kind](bool on) {
      if (on) RefreshGroup(kind);
    });
    group.units.push_back(radio);
    auto* readOut = new KeptLineEdit(box);
    readOut->setObjectName(units[i].readOut);
    readOut->setGeometry(115, 16 + static_cast<int>(i) * kRow, 135, kRow);
    readOut->setAlignment(Qt::AlignLeft);
    group.readOuts.push_back(readOut);
    auto* label = new KeptLabel(box);
    label->setGeometry(252, 16 + static_cast<int>(i) * kRow, 26, kRow);
    group.labels.push_back(label);
  }
  connect(group.input, &QLineEdit::textChanged, this, [this, kind = group.kind] { RefreshGroup(kind); });
  connect(group.upDown, &QSpinBox::valueChanged, group.input,
          [input = group.input](int value) { input->setText(QString::number(value)); });
}

void ConvertTabPage::RefreshGroup(ConvertGroup kind) {
  for (Group& group : groups_) {
    if (group.kind != kind) continue;
    std::size_t source = 0;
    for (std::size_t i = 0; i < group.units.size(); ++i)
      if (group.units[i]->isChecked()) source = i;
    const double value = ParseConvertInput(group.input->text().toStdString());
    const std::vector<double> values = ConvertGroupValues(kind, source, value);
    const auto units = ConvertGroupUnits(kind);
    for (std::size_t i = 0; i < values.size(); ++i) {
      group.readOuts[i]->setText(QString::fromStdString(FormatReadOut(values[i], precision_)));
      group.labels[i]->setText(QString::fromUtf8(units[i].label));
    }
  }
}

void ConvertTabPage::RefreshAll() {
  for (ConvertGroup kind : {ConvertGroup::kTemperature, ConvertGroup::kVolume, ConvertGroup::kDistance,
                            ConvertGroup::kWeight, ConvertGroup::kVelocity, ConvertGroup::kArea})
    RefreshGroup(kind);
}

bool ConvertTabPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == loanCalculatorButton_ && event->type() == QEvent::ContextMenu) return true;
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (watched == precisionUpDown_) {
      RefreshAll();  // UpDown11MouseDown: any button
    } else if (watched == loanCalculatorButton_ && press->button() == Qt::RightButton) {
      if (actions_.calculator) actions_.calculator(15);
      return true;
    } else if (press->button() == Qt::RightButton) {
      for (Group& group : groups_) {
        if (group.upDown != watched) continue;
        const QSignalBlocker quiet(group.upDown);
        group.upDown->setValue(0);
        group.input->setText("0");
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisal::tools
