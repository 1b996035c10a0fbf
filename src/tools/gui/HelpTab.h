#pragma once

// The Help tab's buttons (Manual, Index, Bug Fixes, New Features, Tips,
// Diagnose), the "?" key F1 of the main window, and the topic rule the
// rest of the program shows manual topics by.

#include <filesystem>
#include <functional>
#include <string>

class QPushButton;
class QTextBrowser;
class QWidget;

namespace orbisal {
struct Settings;
class TForm1;
}

namespace orbisal::tools {

// The Help tab's news pane (`RichEdit1` with its "Close Window" button
// `RichEditButton`): filled with a text and brought forward over the tab's
// controls, or only brought forward again.
struct HelpNewsPane {
  QTextBrowser* pane = nullptr;
  QPushButton* close = nullptr;
};
struct HelpTabNews {
  std::function<void(const std::string& text)> show;
  std::function<void()> reveal;
  // The pane and its button, made (hidden) on the first call; the two
  // above make them too.
  std::function<HelpNewsPane()> widgets;
};

// `settings` are the settings in force (the program's server, "Run at start").
HelpTabNews InstallHelpTab(TForm1& form, Settings& settings, const std::filesystem::path& programFolder);

// Shows a manual topic in the help window (for every help button of the
// program; the window is made on first use).
void Vista_HelpJump(const std::string& topic);
// The year's pages and the globe's manual (its start, whatever the topic).
void Vista_HelpJump2(const std::string& topic);
void Vista_HelpJump3(const std::string& topic);

// The Help tab's tidy view: the right button leaves only the background
// (and the small button that undoes it), any other brings all back.
void CloudsImgMouseDown(QWidget& helpSheet, bool rightButton);

// The news pane's "Close Window": hides the pane and its button and takes
// the news icon out of the tray.
void RichEditButtonClick(TForm1& form);

}  // namespace orbisal::tools
