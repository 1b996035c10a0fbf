#pragma once

// The Convert tab: six groups that show a typed quantity in every unit of
// the group at once, the shared precision, and the launch buttons of the
// conversion window, the financial calculator and the web pages.

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include <QWidget>

#include "tools/ConvertTab.h"

class QLineEdit;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace orbisal::tools {

class ConvertTabPage : public QWidget {
  Q_OBJECT
 public:
  struct Actions {
    std::function<void()> currencyConverter;    // CurrencyConverterButtonClick
    std::function<void(int mode)> calculator;   // 5 loan, 14 mortgage, 15 percentage
    std::function<void(const char* key)> web;   // a [Web] address of the news file
    std::function<void()> financeNews;          // JvImgBtn22Click
    std::function<void()> printWindow;          // JvImgBtn20Click
    std::function<void()> calculatorProgram;    // JvImgBtn23Click; empty: hidden
  };
  ConvertTabPage(Actions actions, QWidget* parent = nullptr);

  // Refreshes one group (the change of its input or of its unit).
  void RefreshGroup(ConvertGroup group);
  void RefreshAll();
  int ConversionPrecision() const { return precision_; }

 private:
  struct Group {
    ConvertGroup kind;
    QLineEdit* input = nullptr;
    QSpinBox* upDown = nullptr;
    std::vector<QRadioButton*> units;
    std::vector<QLineEdit*> readOuts;
    std::vector<QLabel*> labels;
  };
  void BuildGroup(Group& group, const char* caption, QRect place);
  void ShareFrames();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  QWidget* loanCalculatorButton_ = nullptr;

  Actions actions_;
  std::array<Group, 6> groups_;
  QLineEdit* precisionEdit_ = nullptr;
  QSpinBox* precisionUpDown_ = nullptr;
  int precision_ = 8;
};

}  // namespace orbisal::tools
