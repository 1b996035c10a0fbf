#pragma once

// The Calendar tab's news ticker (TextFader1): the titles of the chosen
// feed, one at a time, each fading in and out. It runs only while it is
// shown and has more than one title; a click opens the title's article.

#include <QLabel>

#include <functional>
#include <string>
#include <vector>

#include "feeds/FeedReader.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

namespace orbisal::feeds {

class NewsTicker : public QLabel {
 public:
  explicit NewsTicker(QWidget* parent = nullptr);

  void SetItems(const std::vector<RSSFeed>& items);
  int Current() const { return current_; }
  // Shows the next title (the timer's step; tests call it directly).
  void Next();
  bool Running() const;
  void OnOpenLink(std::function<void(const std::string&)> handler) { openLink_ = std::move(handler); }
  // The ticker was given titles (true) or none (false).
  void OnShown(std::function<void(bool)> handler) { shown_ = std::move(handler); }

  static constexpr int kShowMs = 6000;  // each title stays this long
  static constexpr int kFadeMs = 600;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowCurrent();
  void UpdateTimer();

  std::vector<RSSFeed> items_;
  int current_ = -1;
  QTimer* timer_ = nullptr;
  QGraphicsOpacityEffect* opacity_ = nullptr;
  QPropertyAnimation* fade_ = nullptr;
  std::function<void(const std::string&)> openLink_;
  std::function<void(bool)> shown_;
};

}  // namespace orbisal::feeds
