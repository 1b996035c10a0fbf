#include "tools/gui/ConversionWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>

#include "tools/ConversionWindowModel.h"
#include "tools/gui/CalcEdit.h"
#include "platform/qt/WindowFont.h"

namespace orbisal::tools {

TConvertForm1::TConvertForm1(const ConversionRegistry& registry, ConvFamily euroFamily, int& commissionPosition,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      registry_(registry),
      euroFamily_(euroFamily),
      commissionPosition_(commissionPosition) {
  setObjectName("ConvertForm1");
  setWindowTitle("Conversion Calculator");
  setFixedSize(471, 496);
  setModal(false);

  convFamilies_ = new QTabBar(this);
  convFamilies_->setObjectName("ConvFamilies");
  convFamilies_->setGeometry(0, 0, 471, 24);
  convFamilies_->setCursor(Qt::PointingHandCursor);
  convFamilies_->setExpanding(false);
  connect(convFamilies_, &QTabBar::currentChanged, this, [this] { ConvFamiliesChange(); });

  label1_ = new QLabel(this);
  // Beside the value box, where the date has room for two lines.
  label1_->setGeometry(4, 25, 142, 28);
  label1_->setWordWrap(true);
  label1_->setFont(ScaledFont(label1_->font(), 0.85));
  shape1_ = new QFrame(this);
  shape1_->setGeometry(389, 24, 76, 27);
  shape1_->setAutoFillBackground(true);
  QPalette moneyGreen = shape1_->palette();
  moneyGreen.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
  shape1_->setPalette(moneyGreen);
  label4_ = new QLabel("Commission", this);
  label4_->setGeometry(390, 25, 74, 13);
  label4_->setAlignment(Qt::AlignCenter);
  label5_ = new QLabel("0.0%", this);
  label5_->setGeometry(390, 37, 74, 13);
  label5_->setAlignment(Qt::AlignCenter);

  convValue_ = new QLineEdit("1", this);
  convValue_->setObjectName("ConvValue");
  convValue_->setGeometry(149, 28, 143, 21);
  connect(convValue_, &QLineEdit::textChanged, this, [this] { ConvValueChange(); });
  convValueIncDec_ = new QSpinBox(this);
  convValueIncDec_->setRange(-32000, 32000);
  convValueIncDec_->setValue(1);
  convValueIncDec_->setGeometry(292, 28, 17, 21);
  convValueIncDec_->setCursor(Qt::PointingHandCursor);
  convValueIncDec_->installEventFilter(this);
  connect(convValueIncDec_, &QSpinBox::valueChanged, this,
          [this](int value) { convValue_->setText(QString::number(value)); });

  convTypes_ = new QListWidget(this);
  convTypes_->setObjectName("ConvTypes");
  convTypes_->setGeometry(4, 54, 215, 408);
  connect(convTypes_, &QListWidget::itemClicked, this, [this] { ConvValueChange(); });
  connect(convTypes_, &QListWidget::currentRowChanged, this, [this] { ConvValueChange(); });

  convResults_ = new QListWidget(this);
  convResults_->setObjectName("ConvResults");
  convResults_->setGeometry(222, 54, 213, 408);
  convResults_->setFocusPolicy(Qt::ClickFocus);
  QPalette tip = convResults_->palette();
  tip.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
  convResults_->setPalette(tip);
  connect(convResults_, &QListWidget::itemClicked, this, [this] { ConvResultsClick(); });

  rxSlider1_ = new QSlider(Qt::Vertical, this);
  rxSlider1_->setObjectName("RxSlider1");
  rxSlider1_->setGeometry(436, 56, 29, 406);
  rxSlider1_->setRange(0, kMaxCommissionPosition);
  rxSlider1_->setInvertedAppearance(true);
  connect(rxSlider1_, &QSlider::valueChanged, this, [this] { RxSlider1Change(); });

  maskEdit1_ = new QLineEdit(this);
  maskEdit1_->setGeometry(4, 467, 154, 22);
  auto* bitBtn2 = new QPushButton("Copy", this);
  bitBtn2->setGeometry(159, 467, 60, 22);
  bitBtn2->setCursor(Qt::PointingHandCursor);
  connect(bitBtn2, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(maskEdit1_->text()); });
  rxCalcEdit1_ = new CalcEdit(this);
  rxCalcEdit1_->setObjectName("RxCalcEdit1");
  rxCalcEdit1_->setGeometry(222, 467, 177, 22);
  rxCalcEdit1_->setCursor(Qt::PointingHandCursor);
  auto* bitBtn1 = new QPushButton("Copy", this);
  bitBtn1->setGeometry(402, 467, 60, 22);
  bitBtn1->setCursor(Qt::PointingHandCursor);
  connect(bitBtn1, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(rxCalcEdit1_->text()); });

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TConvertForm1::SetRatesDate(const QString& date) {
  label1_->setText(QString::fromStdString(RatesCaption(date.toStdString())));
}

void TConvertForm1::SetNotAvailable(std::vector<std::string> lines) {
  notAvailable_ = std::move(lines);
  ConvValueChange();
}

bool TConvertForm1::OnCurrencyTab() const {
  const int index = convFamilies_->currentIndex();
  return index >= 0 && static_cast<std::size_t>(index) < families_.size() &&
         families_[static_cast<std::size_t>(index)] == euroFamily_;
}

void TConvertForm1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TConvertForm1::FormShow() {
  {
    const QSignalBlocker quiet(convFamilies_);
    while (convFamilies_->count() > 0) convFamilies_->removeTab(0);
    families_ = SortedFamilies(registry_);
    for (ConvFamily family : families_)
      convFamilies_->addTab(QString::fromStdString(registry_.FamilyDescription(family)));
  }
  {
    const QSignalBlocker quiet(rxSlider1_);
    rxSlider1_->setValue(commissionPosition_);
  }
  // The currency tab and the pound as base, found by name.
  int euroTab = 0;
  for (std::size_t i = 0; i < families_.size(); ++i)
    if (families_[i] == euroFamily_) euroTab = static_cast<int>(i);
  {
    const QSignalBlocker quiet(convFamilies_);
    convFamilies_->setCurrentIndex(euroTab);
  }
  ConvFamiliesChange();
  for (int row = 0; row < convTypes_->count(); ++row)
    if (convTypes_->item(row)->text() == kOpeningBaseType) {
      const QSignalBlocker quiet(convTypes_);
      convTypes_->setCurrentRow(row);
    }
  ConvValueChange();
  RxSlider1Change();
}

void TConvertForm1::ConvFamiliesChange() {
  const bool currency = OnCurrencyTab();
  for (QWidget* w : {static_cast<QWidget*>(rxSlider1_), static_cast<QWidget*>(shape1_),
                     static_cast<QWidget*>(label4_), static_cast<QWidget*>(label5_),
                     static_cast<QWidget*>(label1_)})
    w->setVisible(currency);
  convResults_->resize(currency ? 213 : 242, convResults_->height());
  const int index = convFamilies_->currentIndex();
  const QSignalBlocker quiet(convTypes_);
  convTypes_->clear();
  types_.clear();
  if (index >= 0 && static_cast<std::size_t>(index) < families_.size())
    types_ = SortedTypes(registry_, families_[static_cast<std::size_t>(index)]);
  for (ConvType type : types_) convTypes_->addItem(QString::fromStdString(registry_.TypeDescription(type)));
  if (!types_.empty()) convTypes_->setCurrentRow(0);
  ConvValueChange();
}

void TConvertForm1::ConvValueChange() {
  std::optional<ConvType> base;
  const int row = convTypes_->currentRow();
  if (row >= 0 && static_cast<std::size_t>(row) < types_.size()) base = types_[static_cast<std::size_t>(row)];
  const double factor = OnCurrencyTab() ? commissionFactor_ : 100;
  const auto lines = ConversionLines(registry_, convValue_->text().toStdString(), base, types_, factor);
  convResults_->setUpdatesEnabled(false);
  convResults_->clear();
  for (const std::string& line : lines) convResults_->addItem(QString::fromStdString(line));
  if (OnCurrencyTab()) {
    for (const std::string& line : notAvailable_) {
      auto* item = new QListWidgetItem(QString::fromStdString(line), convResults_);
      item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
      item->setFlags(Qt::NoItemFlags);
    }
  }
  convResults_->setUpdatesEnabled(true);
}

void TConvertForm1::RxSlider1Change() {
  const int position = rxSlider1_->value();
  commissionFactor_ = 100 - CommissionPercentOf(position);
  ConvValueChange();
  label5_->setText(QString::fromStdString(CommissionLabel(position)));
  commissionPosition_ = position;
}

void TConvertForm1::ConvResultsClick() {
  const QListWidgetItem* item = convResults_->currentItem();
  if (!item) return;
  const std::string line = item->text().toStdString();
  maskEdit1_->setText(item->text());
  // The message lines carry no number: the calculator field is cleared.
  if (const auto number = LineNumber(line)) rxCalcEdit1_->SetValue(*number);
  else rxCalcEdit1_->clear();
}

bool TConvertForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == convValueIncDec_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    const QSignalBlocker quiet(convValueIncDec_);
    convValueIncDec_->setValue(0);
    convValue_->setText("0");
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace orbisal::tools
