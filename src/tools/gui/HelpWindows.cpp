#include "tools/gui/HelpWindows.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "tools/Tips.h"
#include "platform/qt/WindowFont.h"

namespace orbisal::tools {

HelpWindow::HelpWindow(std::filesystem::path manual, QWidget* parent)
    : QDialog(parent, Qt::Window), manual_(std::move(manual)) {
  setObjectName("HelpWindow");
  setWindowTitle("Orbisal Manual");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  // Addresses in the manual go to the web browser; the manual's own anchors
  // stay here.
  browser_->setOpenExternalLinks(true);
  layout->addWidget(browser_);
  resize(560, 420);
}

void HelpWindow::ShowTopic(const std::string& topic) {
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(manual_.string()));
  if (!QFile::exists(url.toLocalFile())) {
    QMessageBox::warning(this, windowTitle(), "The manual is missing:\n" + url.toLocalFile());
    return;
  }
  if (browser_->source().adjusted(QUrl::RemoveFragment) != url) browser_->setSource(url);
  browser_->scrollToAnchor(QString::fromStdString(topic));
  show();
  raise();
  activateWindow();
}

QString HelpWindow::Source() const { return browser_->source().toString(); }

TNewTipForm::TNewTipForm(std::filesystem::path tipsFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      tipsFile_(std::move(tipsFile)),
      random_(std::random_device{}()) {
  setObjectName("NewTipForm");
  setWindowTitle("Orbisal Tips");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* label1 = new QLabel("Did You Know?", this);
  QFont big = ScaledFont(label1->font(), 1.6);
  big.setBold(true);
  label1->setFont(big);
  layout->addWidget(label1);
  memo1_ = new QPlainTextEdit(this);
  memo1_->setMinimumSize(244, 107);
  memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(memo1_, 1);
  auto* buttons = new QHBoxLayout;
  auto* button3 = new QPushButton("Close", this);
  auto* button4 = new QPushButton("Next Tip", this);
  for (QPushButton* b : {button3, button4}) b->setCursor(Qt::PointingHandCursor);
  buttons->addWidget(button3);
  buttons->addWidget(button4);
  layout->addLayout(buttons);
  connect(button3, &QPushButton::clicked, this, &QDialog::close);
  connect(button4, &QPushButton::clicked, this, &TNewTipForm::Button4Click);
  Button4Click();  // the first tip is drawn the same way
}

void TNewTipForm::Button4Click() {
  memo1_->clear();
  std::string error;
  const auto tips = ReadTips(tipsFile_, &error);
  if (!tips) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(error));
    return;
  }
  memo1_->setPlainText(QString::fromStdString(DrawTip(*tips, random_)));
}

QString TNewTipForm::Tip() const { return memo1_->toPlainText(); }

}  // namespace orbisal::tools
