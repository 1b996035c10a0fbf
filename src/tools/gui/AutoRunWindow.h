#pragma once

// "Start-up Entries" (`TNewAutoRunForm`): the programs that start
// with the session, from the desktop's autostart folders, each with a
// check box. Unchecked entries are taken out of the session's start by
// "Save Registry Entries"; "Add File to Current User Startup" adds a
// program under a title the user types. The list is read when the window
// is made; the Options tab's "Auto-Run Editor" button (`JvImgBtn7`) makes
// it on first use and shows it again later.

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/StartupPrograms.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace orbisal::tools {

class TNewAutoRunForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNewAutoRunForm(AutostartFolders folders, QWidget* parent = nullptr);

  // The boxes and dialogs, replaced in tests: a Yes/No question, a message
  // (ok: information, else warning), the program to add (empty: cancelled)
  // and its title (nothing: cancelled).
  struct Dialogs {
    std::function<bool(const std::string&)> ask;
    std::function<void(const std::string&, bool ok)> tell;
    std::function<std::string()> chooseProgram;
    std::function<std::optional<std::string>()> askTitle;
  };
  void SetDialogs(Dialogs dialogs) { dialogs_ = std::move(dialogs); }

  void Button6Click();  // "Save Registry Entries"
  void Button5Click();  // "Add File to Current User Startup"

  const std::vector<AutostartItem>& Entries() const { return entries_; }

  QTreeWidget* ListView1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;

 private:
  void FillList();
  void ItemClicked(QTreeWidgetItem* item);
  void ItemChanged(QTreeWidgetItem* item);
  void ShowCommand(QTreeWidgetItem* item);

  AutostartFolders folders_;
  std::vector<AutostartItem> entries_;
  std::vector<bool> removed_;
  Dialogs dialogs_;
};

// The Options tab's "Auto-Run Editor" press: the window of the main form,
// made on first use.
void JvImgBtn7Click(QWidget& owner);

}  // namespace orbisal::tools
