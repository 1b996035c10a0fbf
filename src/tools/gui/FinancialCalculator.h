#pragma once

// The financial calculator window "Financial Calculator": the loan payment
// (mode 5), the percentage change (mode 15) and the capital-and-interest
// mortgage with its schedule (mode 14), one at a time.

#include <array>
#include <filesystem>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

// Prints the widget's current image on a printer the user picks, scaled to
// the page; says so when there is no printer.
void PrintWidget(QWidget& widget);

class TFc_Form1 : public QDialog {
  Q_OBJECT
 public:
  TFc_Form1(std::filesystem::path programFolder, QWidget* parent = nullptr);

  // The Convert tab's openers: size, place, show and select the mode.
  void Open(int mode);

  void Payment1Click();   // mode 5
  void Payment1AClick();  // mode 15
  void Mortgage1Click();  // mode 14
  void CalcBtnClick();
  void RptBtnClick();
  void CancelBtnClick();
  void ClearBtn2Click();
  void PrintBtnClick();
  // ProcessMortgage: the schedule, MORTGAGE.TXT and the schedule view.
  bool ProcessMortgage(double principal, double rate, int term);
  void PlaceScheduleHeadings();

  int CalcMode() const { return calcMode_; }
  QString ResultText() const;
  QString Description() const;
  QString ScheduleText() const;

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCalculatorPage();
  void ResetToIdle();
  void ClearEntries();
  void ShowEntries(bool shown);
  void Error(const QString& text, QWidget* focus, bool information = false);

  std::filesystem::path programFolder_;
  int calcMode_ = 0;
  bool clearMortgageEntries_ = true;
  QWidget* panel1_ = nullptr;  // the calculator page
  QWidget* panel5_ = nullptr;  // the idle panel
  QWidget* panel6_ = nullptr;  // the schedule's headings
  std::array<QLabel*, 3> headings_{};
  QWidget* panel7_ = nullptr;  // the mortgage page
  QWidget* toolBar_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* captions_[4] = {};
  QLineEdit* entries_[4] = {};
  QLabel* label6_ = nullptr;
  QLineEdit* resultEdit_ = nullptr;
  QLineEdit* principalEdit_ = nullptr;
  QLineEdit* rateEdit_ = nullptr;
  QLineEdit* termEdit_ = nullptr;
  QPlainTextEdit* fcMemo1_ = nullptr;
  QPushButton* printBtn_ = nullptr;
  QPushButton* clearBtn2_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;
  QPushButton* rptBtn_ = nullptr;
  QPushButton* calcBtn_ = nullptr;
};

}  // namespace orbisal::tools
