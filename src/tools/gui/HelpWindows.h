#pragma once

// The manual's window (an HTML manual in a text browser, opened at a
// topic's anchor) and the "Did You Know?" tips window.

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <QDialog>

class QPlainTextEdit;
class QTextBrowser;

namespace orbisal::tools {

class HelpWindow : public QDialog {
  Q_OBJECT
 public:
  HelpWindow(std::filesystem::path manual, QWidget* parent = nullptr);
  // Shows the window at the topic's anchor.
  void ShowTopic(const std::string& topic);
  QString Source() const;

 private:
  std::filesystem::path manual_;
  QTextBrowser* browser_ = nullptr;
};

class TNewTipForm : public QDialog {
  Q_OBJECT
 public:
  TNewTipForm(std::filesystem::path tipsFile, QWidget* parent = nullptr);
  void Button4Click();  // "Next Tip"
  QString Tip() const;

 private:
  std::filesystem::path tipsFile_;
  std::mt19937 random_;
  QPlainTextEdit* memo1_ = nullptr;
};

}  // namespace orbisal::tools
