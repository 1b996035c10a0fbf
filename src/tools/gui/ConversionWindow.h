#pragma once

// The conversion window "Conversion Calculator": one value in a base type
// shown in every type of a family, the families as tabs; on the currency
// tab a commission of 0 to 20 % is taken off every result.

#include <vector>

#include <QDialog>

#include "tools/ConversionRegistry.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QSlider;
class QSpinBox;
class QTabBar;
class QFrame;

namespace orbisal::tools {

class CalcEdit;

class TConvertForm1 : public QDialog {
  Q_OBJECT
 public:
  // `commissionPosition` is the setting the slider reads and writes.
  TConvertForm1(const ConversionRegistry& registry, ConvFamily euroFamily, int& commissionPosition,
                QWidget* parent = nullptr);

  void SetRatesDate(const QString& date);  // "XCh Rates: " and the date
  // The currencies without a rate of that date, said below the results.
  void SetNotAvailable(std::vector<std::string> lines);
  // FormShow: back to "Euro" and "British Pounds", the value kept.
  void FormShow();

  void ConvFamiliesChange();
  void ConvValueChange();
  void RxSlider1Change();
  void ConvResultsClick();

  QListWidget* Results() const { return convResults_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnCurrencyTab() const;

  const ConversionRegistry& registry_;
  ConvFamily euroFamily_;
  int& commissionPosition_;
  double commissionFactor_ = 0;
  std::vector<ConvFamily> families_;
  std::vector<ConvType> types_;
  std::vector<std::string> notAvailable_;
  QTabBar* convFamilies_ = nullptr;
  QLabel* label1_ = nullptr;
  QFrame* shape1_ = nullptr;
  QLabel* label4_ = nullptr;
  QLabel* label5_ = nullptr;
  QLineEdit* convValue_ = nullptr;
  QSpinBox* convValueIncDec_ = nullptr;
  QListWidget* convTypes_ = nullptr;
  QListWidget* convResults_ = nullptr;
  QSlider* rxSlider1_ = nullptr;
  QLineEdit* maskEdit1_ = nullptr;
  CalcEdit* rxCalcEdit1_ = nullptr;
};

}  // namespace orbisal::tools
