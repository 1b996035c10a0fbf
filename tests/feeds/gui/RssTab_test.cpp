#include "feeds/gui/RssTab.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

QPushButton* Button(QWidget& w, const QString& text) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

TEST(RssTab, ShowsItemsAndOpensOnlyWebLinks) {
  RssTab tab;
  const FeedListRead list = ReadFeedList(testing::ReadShipped("Data/FEEDS.OPML"));
  tab.SetFeedList(list.feeds, 1);
  auto* chooser = tab.findChild<QComboBox*>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->count(), RssTab::kChoices);
  EXPECT_EQ(chooser->currentIndex(), 1);

  std::vector<int> items;
  std::vector<std::string> opened;
  tab.OnItemChosen([&](int i) { items.push_back(i); });
  tab.OnOpenLink([&](const std::string& url) { opened.push_back(url); });
  tab.SetItems(ReadFeed(testing::FeedFixture("feed-rss2.xml")).items, 0);
  EXPECT_TRUE(items.empty());  // the program's own choice is not the user's
  QPushButton* open = Button(tab, "Open the article");
  ASSERT_NE(open, nullptr);
  open->click();
  tab.findChild<QListWidget*>()->setCurrentRow(2);  // the item whose link was not a web address
  EXPECT_FALSE(open->isEnabled());
  EXPECT_EQ(items, std::vector<int>{2});
  EXPECT_EQ(opened, std::vector<std::string>{"https://news.example.org/comet"});
  for (const QLabel* label : tab.findChildren<QLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

bool ShowsText(QWidget& w, const QString& text) {
  for (const QLabel* label : w.findChildren<QLabel*>())
    if (label->text() == text && !label->isHidden()) return true;
  return false;
}

TEST(RssTab, SaysSoUntilNewsHasLoaded) {
  RssTab tab;
  EXPECT_TRUE(ShowsText(tab, RssTab::kNoNewsText));
  tab.SetItems({}, 0);  // a download that brought nothing
  EXPECT_TRUE(ShowsText(tab, RssTab::kNoNewsText));
  tab.SetItems(ReadFeed(testing::FeedFixture("feed-rss2.xml")).items, 0);
  EXPECT_FALSE(ShowsText(tab, RssTab::kNoNewsText));
}

}  // namespace
}  // namespace orbisal::feeds
