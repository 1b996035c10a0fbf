#pragma once

// The RSS tab: the feed chooser (ComboBox14) over the first feeds of the
// list, the items of the chosen feed, the chosen item's text and a button
// that opens its link. Feed texts are plain text only; the prompt
// (dxfLabel19) shows while feed downloads are switched off.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "feeds/FeedReader.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orbisal::feeds {

// An item's date in this computer's zone and the user's date format, or as
// the feed wrote it when it does not read as a date.
QString ItemDateText(const RSSFeed& item);

class RssTab : public QWidget {
 public:
  explicit RssTab(QWidget* parent = nullptr);

  // The chooser offers the first `kChoices` feeds of the list.
  static constexpr int kChoices = 3;
  // The article pane's text until a feed with items has loaded.
  static constexpr const char* kNoNewsText = "No news has been downloaded yet.";
  void SetFeedList(const std::vector<RSSBlog>& feeds, int chosen);
  void SetItems(const std::vector<RSSFeed>& items, int chosen);
  // No items, and in the article pane why ("The feed ... could not be
  // read: ...", "Reading the feed ...").
  void ShowMessage(const std::string& message);
  // The line above the items (a failed reading of the feed they are
  // from); empty hides it.
  void SetStatus(const std::string& text);
  void SetRssPrevented(bool prevented);
  // Label64: the date of the euro rates, or while currency downloads are
  // switched off, the prompt whose click turns them on (OnRatesAllowed).
  void SetRatesPrevented(bool prevented);
  void SetRatesDate(const std::string& date);
  void OnRatesAllowed(std::function<void()> handler) { ratesAllowed_ = std::move(handler); }

  // The user chose feed `index` / item `index` (to save as "Feed:"/"Item:").
  void OnFeedChosen(std::function<void(int)> handler) { feedChosen_ = std::move(handler); }
  void OnItemChosen(std::function<void(int)> handler) { itemChosen_ = std::move(handler); }
  // The user asked for the item's page (OpenWebSite).
  void OnOpenLink(std::function<void(const std::string&)> handler) { openLink_ = std::move(handler); }
  // The user clicked the prompt: feed downloads are wanted again.
  void OnRssAllowed(std::function<void()> handler) { allowed_ = std::move(handler); }

 private:
  void ShowItem(int index);

  QComboBox* chooser_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* text_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* prompt_ = nullptr;
  QPushButton* rates_ = nullptr;
  bool ratesPrevented_ = false;
  QString ratesDate_;
  std::function<void()> ratesAllowed_;
  std::vector<RSSFeed> items_;
  QString message_ = kNoNewsText;
  std::function<void(int)> feedChosen_, itemChosen_;
  std::function<void(const std::string&)> openLink_;
  std::function<void()> allowed_;
};

}  // namespace orbisal::feeds
