#include "tools/gui/FinancialCalculator.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include "tools/Finance.h"
#include "tools/HelpTopics.h"
#include "tools/MortgageSchedule.h"
#include "tools/gui/HelpTab.h"

namespace orbisal::tools {

namespace {

char ThousandsSeparator() {
  const QString group = QLocale().groupSeparator();
  return group.size() == 1 && group[0].unicode() < 0x80 ? static_cast<char>(group[0].unicode()) : ',';
}

QLineEdit* NumberEdit(QWidget* parent, QRect place) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(place);
  edit->setAlignment(Qt::AlignRight);
  // The keystroke filter of a real number: digits, sign, point, exponent.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9+\\-.Ee]*"), edit));
  return edit;
}

void Centre(QWidget& window, int width, int height) {
  window.resize(width, height);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    window.move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
  }
}

bool NoPrinter(QWidget* owner) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) return false;
  QMessageBox::information(owner, "Print", "No printer is set up on this computer.");
  return true;
}

}  // namespace

void PrintWidget(QWidget& widget) {
  if (NoPrinter(&widget)) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, &widget);
  if (dialog.exec() != QDialog::Accepted) return;
  const QPixmap image = widget.grab();
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), size), image);
}

TFc_Form1::TFc_Form1(std::filesystem::path programFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), programFolder_(std::move(programFolder)) {
  setObjectName("Fc_Form1");
  setWindowTitle("Financial Calculator");
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  auto* panel3 = new QFrame(this);
  panel3->setFrameShape(QFrame::StyledPanel);
  panel3->setFixedHeight(45);
  label6_ = new QLabel(panel3);
  label6_->setGeometry(36, 13, 260, 20);
  QFont bold = label6_->font();
  bold.setBold(true);
  label6_->setFont(bold);
  label6_->setStyleSheet("color: blue");
  resultEdit_ = new QLineEdit(panel3);
  resultEdit_->setGeometry(308, 8, 121, 29);
  resultEdit_->setReadOnly(true);
  resultEdit_->setFocusPolicy(Qt::NoFocus);
  resultEdit_->setAlignment(Qt::AlignRight);
  resultEdit_->setFont(bold);
  resultEdit_->setStyleSheet("color: rgb(0,255,0); background: black");
  panel6_ = new QWidget(panel3);
  panel6_->setAutoFillBackground(true);
  // Two-line headings in the schedule's own fixed-pitch font, each over its
  // columns (PlaceScheduleHeadings puts them there once the view is shown):
  // word-wrapped text in proportional boxes broke differently with every
  // font and scale and was cut off by the strip.
  const std::array<const char*, 3> headings = {"Payment   Remaining\nNumber      Balance",
                                               "=== Interest Paid ===\n This Time    To Date",
                                               "= Capital Amortized =\nThis Time     To Date"};
  for (std::size_t i = 0; i < headings.size(); ++i) {
    headings_[i] = new QLabel(headings[i], panel6_);
    headings_[i]->setObjectName(QString("Label%1").arg(10 + i));
    headings_[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    headings_[i]->setTextFormat(Qt::PlainText);
  }
  panel6_->hide();
  outer->addWidget(panel3);

  panel1_ = new QWidget(this);
  for (int i = 0; i < 4; ++i) {
    captions_[i] = new QLabel(panel1_);
    captions_[i]->setGeometry(36, 28 + 28 * i, 268, 23);
    entries_[i] = NumberEdit(panel1_, {308, 28 + 28 * i, 121, 23});
  }
  entries_[3]->installEventFilter(this);
  panel5_ = new QWidget(panel1_);
  panel5_->setAutoFillBackground(true);
  QPalette teal = panel5_->palette();
  teal.setColor(QPalette::Window, QColor(0, 0x80, 0x80));
  panel5_->setPalette(teal);
  auto* version = new QLabel("Version 2.30", panel5_);
  version->setGeometry(240, 104, 120, 20);
  version->setStyleSheet("color: white; font-weight: bold");
  panel7_ = new QWidget(panel5_);
  panel7_->setAutoFillBackground(true);
  const char* mortgageCaptions[] = {"Amount Borrowed", "Annual Interest (%)", "Term of Loan (Months)"};
  QLineEdit** mortgageEdits[] = {&principalEdit_, &rateEdit_, &termEdit_};
  for (int i = 0; i < 3; ++i) {
    auto* caption = new QLabel(mortgageCaptions[i], panel7_);
    caption->setGeometry(110, 42 + 28 * i, 160, 23);
    *mortgageEdits[i] = NumberEdit(panel7_, {272, 40 + 28 * i, 97, 23});
  }
  panel7_->hide();
  auto* panel1Layout = new QVBoxLayout(panel1_);
  panel1Layout->setContentsMargins(0, 0, 0, 0);
  panel1Layout->addWidget(panel5_, 1);
  fcMemo1_ = new QPlainTextEdit(this);
  fcMemo1_->setReadOnly(true);
  fcMemo1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  fcMemo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  fcMemo1_->hide();
  outer->addWidget(panel1_, 1);
  outer->addWidget(fcMemo1_, 1);

  toolBar_ = new QFrame(this);
  auto* tools = new QHBoxLayout(toolBar_);
  cancelBtn_ = new QPushButton("Cancel", toolBar_);
  rptBtn_ = new QPushButton("&Retry", toolBar_);
  calcBtn_ = new QPushButton("   &Calculate   ", toolBar_);
  auto* helpBtn = new QPushButton("&Help", toolBar_);
  helpBtn->setObjectName("HelpBtn1");
  auto* exitBtn = new QPushButton("E&xit", toolBar_);
  // The desktop theme's pictures for the five commands.
  const struct {
    QPushButton* button;
    QStyle::StandardPixmap picture;
  } pictures[] = {{cancelBtn_, QStyle::SP_DialogCancelButton},
                  {rptBtn_, QStyle::SP_BrowserReload},
                  {calcBtn_, QStyle::SP_DialogApplyButton},
                  {helpBtn, QStyle::SP_DialogHelpButton},
                  {exitBtn, QStyle::SP_DialogCloseButton}};
  for (const auto& [b, picture] : pictures) {
    b->setIcon(style()->standardIcon(picture));
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(36);
    tools->addWidget(b);
  }
  connect(helpBtn, &QPushButton::clicked, this, [] { Vista_HelpJump(kCalculatorTopic); });
  connect(cancelBtn_, &QPushButton::clicked, this, [this] {
    CancelBtnClick();
    close();
  });
  connect(rptBtn_, &QPushButton::clicked, this, &TFc_Form1::RptBtnClick);
  connect(calcBtn_, &QPushButton::clicked, this, &TFc_Form1::CalcBtnClick);
  connect(exitBtn, &QPushButton::clicked, this, &QDialog::close);
  outer->addWidget(toolBar_);

  auto* panel2 = new QFrame(this);
  panel2->setFrameShape(QFrame::Box);
  panel2->setMinimumHeight(34);
  auto* bottom = new QHBoxLayout(panel2);
  bottom->setContentsMargins(9, 2, 9, 2);
  label1_ = new QLabel(panel2);
  label1_->setWordWrap(true);  // the loan summary runs to two lines
  bottom->addWidget(label1_, 1);
  printBtn_ = new QPushButton("&Print", panel2);
  clearBtn2_ = new QPushButton("&Close", panel2);
  bottom->addWidget(printBtn_);
  bottom->addWidget(clearBtn2_);
  printBtn_->hide();
  clearBtn2_->hide();
  connect(printBtn_, &QPushButton::clicked, this, &TFc_Form1::PrintBtnClick);
  connect(clearBtn2_, &QPushButton::clicked, this, &TFc_Form1::ClearBtn2Click);
  outer->addWidget(panel2);

  ShowEntries(false);
  ResetToIdle();
  Centre(*this, 492, 324);
}

void TFc_Form1::Open(int mode) {
  if (mode == 14) {
    setSizeGripEnabled(true);
    panel6_->hide();
    Centre(*this, 500, 324);
  } else {
    setSizeGripEnabled(false);
    panel6_->hide();
    Centre(*this, 486, 324);
  }
  show();
  raise();
  activateWindow();
  if (mode == 5) Payment1Click();
  else if (mode == 15) Payment1AClick();
  else Mortgage1Click();
}

void TFc_Form1::ShowEntries(bool shown) {
  for (QLineEdit* e : entries_) e->setVisible(shown);
  resultEdit_->setVisible(shown);
}

void TFc_Form1::ShowCalculatorPage() {
  panel1_->show();
  panel5_->hide();
  fcMemo1_->hide();
  toolBar_->show();
  label1_->show();
  for (QPushButton* b : {calcBtn_, rptBtn_, cancelBtn_}) b->setEnabled(true);
  clearBtn2_->hide();
  printBtn_->hide();
  ShowEntries(true);
}

void TFc_Form1::ResetToIdle() {
  label1_->clear();
  for (QLabel* c : captions_) c->clear();
  label6_->clear();
  for (QLineEdit* e : entries_) e->clear();
  resultEdit_->clear();
  panel5_->show();
  label1_->hide();
  for (QPushButton* b : {calcBtn_, rptBtn_, cancelBtn_}) b->setEnabled(false);
}

void TFc_Form1::ClearEntries() {
  if (calcMode_ == 5) {
    for (QLineEdit* e : entries_) e->clear();
    resultEdit_->clear();
    label1_->clear();
  } else if (calcMode_ == 15) {
    entries_[0]->clear();
    entries_[2]->clear();
    resultEdit_->clear();
  } else if (calcMode_ == 14) {
    principalEdit_->clear();
    rateEdit_->clear();
    termEdit_->clear();
  }
}

void TFc_Form1::Payment1Click() {
  calcMode_ = 5;
  ClearEntries();
  setWindowTitle("Loan Payment Calculator");
  panel7_->hide();
  ShowCalculatorPage();
  label1_->setText("Calculate the amount of each payment required to payback a loan.");
  const char* captions[] = {"Amount Borrowed", "Annual Interest Rate (%)", "Term (Total Number of Payments)",
                            "Number of Payments Per Year"};
  for (int i = 0; i < 4; ++i) captions_[i]->setText(captions[i]);
  label6_->setText("Amount of Each Payment");
  entries_[0]->setFocus();
}

void TFc_Form1::Payment1AClick() {
  calcMode_ = 15;
  ClearEntries();
  setWindowTitle("Percentage Change Calculator");
  panel7_->hide();
  ShowCalculatorPage();
  label1_->setText("Calculate the percentage change between two values.");
  captions_[0]->setText("Original Value");
  captions_[1]->clear();
  captions_[2]->setText("New Value");
  captions_[3]->clear();
  entries_[1]->hide();
  entries_[3]->hide();
  label6_->setText("Percentage Change (%)");
  label6_->show();
  entries_[0]->setFocus();
}

void TFc_Form1::Mortgage1Click() {
  entries_[0]->hide();
  entries_[2]->hide();
  resultEdit_->hide();
  CancelBtnClick();
  calcMode_ = 14;
  panel1_->show();
  panel5_->show();
  panel7_->setGeometry(panel5_->rect());
  panel7_->show();
  for (QPushButton* b : {calcBtn_, rptBtn_, cancelBtn_}) b->setEnabled(true);
  setWindowTitle("Capital & Interest Mortgage Calculator");
  if (clearMortgageEntries_) {
    principalEdit_->clear();
    rateEdit_->clear();
    termEdit_->clear();
  }
  principalEdit_->setFocus();
}

void TFc_Form1::Error(const QString& text, QWidget* focus, bool information) {
  if (information) QMessageBox::information(this, windowTitle(), text);
  else QMessageBox::critical(this, windowTitle(), text);
  if (focus) focus->setFocus();
}

void TFc_Form1::CalcBtnClick() {
  const char thousands = ThousandsSeparator();
  if (calcMode_ == 5) {
    std::array<std::string, 4> texts;
    for (int i = 0; i < 4; ++i) texts[static_cast<std::size_t>(i)] = entries_[i]->text().toStdString();
    const CalculationResult r = CalculateLoanPayment(texts, thousands);
    if (!r.ok) return Error(QString::fromStdString(r.error), entries_[std::max(0, r.errorField - 1)]);
    resultEdit_->setText(QString::fromStdString(r.resultText));
    label1_->setText(QString::fromStdString(r.summary));
    return;
  }
  if (calcMode_ == 14) {
    clearMortgageEntries_ = false;
    const MortgageEntries e = CheckMortgageEntries(principalEdit_->text().toStdString(),
                                                   rateEdit_->text().toStdString(), termEdit_->text().toStdString());
    if (e.failed != MortgageEntries::Field::kNone) {
      QLineEdit* field = e.failed == MortgageEntries::Field::kPrincipal ? principalEdit_
                         : e.failed == MortgageEntries::Field::kRate    ? rateEdit_
                                                                        : termEdit_;
      Error(QString::fromStdString(e.message), nullptr, e.information);
      Mortgage1Click();
      field->setFocus();
      return;
    }
    clearMortgageEntries_ = true;
    ProcessMortgage(e.principal, e.annualRate, e.term);
    return;
  }
  const CalculationResult r =
      CalculatePercentChange(entries_[0]->text().toStdString(), entries_[2]->text().toStdString(), thousands);
  if (!r.ok) {
    if (r.blankFirstEntry) entries_[0]->clear();
    return Error(QString::fromStdString(r.error), entries_[std::max(0, r.errorField - 1)]);
  }
  resultEdit_->setText(QString::fromStdString(r.resultText));
}

void TFc_Form1::PlaceScheduleHeadings() {
  // The columns the headings stand over: the payment number and balance
  // from the line's start, interest from character 20, capital from 43.
  const QFontMetricsF metrics(fcMemo1_->font());  // whole pixels would drift along the line
  const int left = fcMemo1_->frameWidth() + static_cast<int>(fcMemo1_->document()->documentMargin());
  const std::array<int, 3> columns = {0, 20, 43};
  for (std::size_t i = 0; i < headings_.size(); ++i) {
    headings_[i]->setFont(fcMemo1_->font());
    headings_[i]->adjustSize();
    const int top = std::max(0, (panel6_->height() - headings_[i]->height()) / 2);
    headings_[i]->move(left + qRound(columns[i] * metrics.horizontalAdvance(QLatin1Char('0'))), top);
  }
}

bool TFc_Form1::ProcessMortgage(double principal, double rate, int term) {
  calcMode_ = 14;
  const MortgageSchedule schedule = BuildMortgageSchedule(principal, rate, term);
  std::string error;
  if (!WriteMortgageFile(programFolder_ / "MORTGAGE.TXT", schedule, &error)) {
    // The entry page stays, so the user can try again.
    panel6_->hide();
    QMessageBox::critical(this, windowTitle(), QString::fromStdString(error));
    return false;
  }
  panel1_->hide();
  toolBar_->hide();
  panel6_->setGeometry(panel6_->parentWidget()->rect());
  PlaceScheduleHeadings();
  panel6_->show();
  fcMemo1_->setPlainText(QString::fromStdString(MortgageText(schedule)).remove('\r'));
  fcMemo1_->document()->setModified(false);
  fcMemo1_->show();
  label1_->setText(" MORTGAGE - Analysis of Loan Repayments");
  label1_->show();
  clearBtn2_->show();
  printBtn_->show();
  resultEdit_->setText(QString::fromStdString(FormatMoney(schedule.lastPayment, ThousandsSeparator())));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    setGeometry(x(), area.y(), std::max(width(), 560), area.height() - 40);
  }
  return true;
}

void TFc_Form1::RptBtnClick() {
  ClearEntries();
  if (calcMode_ == 14) principalEdit_->setFocus();
  else entries_[0]->setFocus();
}

void TFc_Form1::CancelBtnClick() {
  if (calcMode_ == 5) {
    ResetToIdle();
    ShowEntries(false);
  } else if (calcMode_ == 14 || calcMode_ == 15) {
    if (clearMortgageEntries_) {
      principalEdit_->clear();
      rateEdit_->clear();
      termEdit_->clear();
    }
    ResetToIdle();
    fcMemo1_->clear();
    fcMemo1_->hide();
    clearBtn2_->hide();
    printBtn_->hide();
    panel1_->show();
    toolBar_->show();
    panel5_->show();
    panel6_->hide();
    panel7_->hide();
    ShowEntries(false);
  }
  calcMode_ = 0;
  setWindowTitle("Financial Calculator");
}

void TFc_Form1::ClearBtn2Click() {
  CancelBtnClick();
  Centre(*this, 492, 324);
  close();
}

void TFc_Form1::PrintBtnClick() {
  if (NoPrinter(this)) return;
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QStringList lines = fcMemo1_->toPlainText().split('\n');
  std::vector<std::string> view;
  for (const QString& line : lines) view.push_back(line.toStdString());
  while (!view.empty() && view.back().empty()) view.pop_back();
  QPainter painter(&printer);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(10);
  painter.setFont(font);
  const int lineHeight = painter.fontMetrics().lineSpacing();
  const auto pages = MortgagePrintPages(view);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    int y = lineHeight;
    for (const std::string& line : pages[p]) {
      painter.drawText(0, y, QString::fromStdString(line));
      y += lineHeight;
    }
  }
  painter.end();
  if (QMessageBox::question(this, windowTitle(),
                            "Required data have been sent to printer.\nDo you want to close Mortgage-Calculation Form?") ==
      QMessageBox::Yes)
    CancelBtnClick();
}

QString TFc_Form1::ResultText() const { return resultEdit_->text(); }
QString TFc_Form1::Description() const { return label1_->text(); }
QString TFc_Form1::ScheduleText() const { return fcMemo1_->toPlainText(); }

void TFc_Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) clearMortgageEntries_ = true;
  QDialog::changeEvent(event);
}

bool TFc_Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == entries_[3] && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CalcBtnClick();
      if (calcMode_ == 5) focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace orbisal::tools
