#include "feeds/gui/RssTab.h"

#include <QComboBox>
#include <QDateTime>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orbisal::feeds {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

QString ItemDateText(const RSSFeed& item) {
  if (item.publishedUtc <= 0) return Q(item.published);
  const QDateTime local = QDateTime::fromSecsSinceEpoch(item.publishedUtc, Qt::UTC).toLocalTime();
  return QLocale().toString(local, QLocale::ShortFormat);
}

RssTab::RssTab(QWidget* parent) : QWidget(parent) {
  auto* outer = new QVBoxLayout(this);
  prompt_ = new QPushButton(">> RSS Reader disabled! Click here with your mouse to enable the feature again. <<", this);
  prompt_->setObjectName("dxfLabel19");
  prompt_->setFlat(true);
  prompt_->hide();
  outer->addWidget(prompt_);
  connect(prompt_, &QPushButton::clicked, this, [this] {
    if (allowed_) allowed_();
  });
  // Label64: the euro rates' line, or the prompt while they are switched off.
  rates_ = new QPushButton(this);
  rates_->setObjectName("Label64");
  rates_->setFlat(true);
  rates_->hide();
  outer->addWidget(rates_);
  connect(rates_, &QPushButton::clicked, this, [this] {
    if (ratesPrevented_ && ratesAllowed_) ratesAllowed_();
  });
  chooser_ = new QComboBox(this);
  chooser_->setObjectName("ComboBox14");
  outer->addWidget(chooser_);
  status_ = new QLabel(this);
  status_->setObjectName("RssStatus");
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->hide();
  outer->addWidget(status_);
  auto* row = new QHBoxLayout();
  list_ = new QListWidget(this);
  row->addWidget(list_, 2);
  auto* right = new QVBoxLayout();
  title_ = new QLabel(this);
  title_->setTextFormat(Qt::PlainText);
  title_->setWordWrap(true);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  open_ = new QPushButton("Open the article", this);
  open_->setEnabled(false);
  right->addWidget(title_);
  right->addWidget(text_, 1);
  right->addWidget(open_);
  row->addLayout(right, 3);
  outer->addLayout(row, 1);
  ShowItem(-1);

  connect(chooser_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (feedChosen_ && index >= 0) feedChosen_(index);
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    ShowItem(row);
    if (itemChosen_ && row >= 0) itemChosen_(row);
  });
  connect(open_, &QPushButton::clicked, this, [this] {
    const int row = list_->currentRow();
    if (openLink_ && row >= 0 && row < static_cast<int>(items_.size()) && !items_[row].link.empty())
      openLink_(items_[row].link);
  });
}

void RssTab::SetFeedList(const std::vector<RSSBlog>& feeds, int chosen) {
  const QSignalBlocker block(chooser_);
  chooser_->clear();
  for (int i = 0; i < kChoices && i < static_cast<int>(feeds.size()); ++i) {
    chooser_->addItem(Q(feeds[i].text));
    chooser_->setItemData(i, Q(feeds[i].description), Qt::ToolTipRole);
  }
  chooser_->setCurrentIndex(chosen >= 0 && chosen < chooser_->count() ? chosen : 0);
}

void RssTab::SetItems(const std::vector<RSSFeed>& items, int chosen) {
  items_ = items;
  message_ = kNoNewsText;
  {
    const QSignalBlocker block(list_);
    list_->clear();
    for (const RSSFeed& item : items_) list_->addItem(Q(item.title.empty() ? "(untitled)" : item.title));
    list_->setCurrentRow(chosen >= 0 && chosen < list_->count() ? chosen : (list_->count() ? 0 : -1));
  }
  ShowItem(list_->currentRow());
}

void RssTab::ShowMessage(const std::string& message) {
  items_.clear();
  {
    const QSignalBlocker block(list_);
    list_->clear();
  }
  message_ = Q(message);
  ShowItem(-1);
}

void RssTab::SetStatus(const std::string& text) {
  status_->setText(Q(text));
  status_->setVisible(!text.empty());
}

void RssTab::SetRssPrevented(bool prevented) { prompt_->setVisible(prevented); }

void RssTab::SetRatesPrevented(bool prevented) {
  ratesPrevented_ = prevented;
  if (prevented) {
    rates_->setText(">> Currency function disabled! Click here with your mouse to enable feature again. <<");
  } else {
    rates_->setText(ratesDate_.isEmpty() ? QString() : "Euro reference rates of " + ratesDate_);
  }
  rates_->setVisible(!rates_->text().isEmpty());
}

void RssTab::SetRatesDate(const std::string& date) {
  ratesDate_ = Q(date);
  SetRatesPrevented(ratesPrevented_);
}

void RssTab::ShowItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) {
    title_->clear();
    // Offline the pane would otherwise stay blank with nothing saying why.
    if (items_.empty()) {
      text_->setText(message_);
    } else {
      text_->clear();
    }
    open_->setEnabled(false);
    return;
  }
  const RSSFeed& item = items_[static_cast<std::size_t>(index)];
  title_->setText(Q(item.title));
  const QString date = ItemDateText(item);
  text_->setText(Q(item.description) + (date.isEmpty() ? QString() : "\n\n" + date));
  open_->setEnabled(!item.link.empty());
}

}  // namespace orbisal::feeds
