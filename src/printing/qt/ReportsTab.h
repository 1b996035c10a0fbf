#pragma once

// The Reports tab: 26 report buttons in one exclusive group, the controls
// the chosen report's pages read, and Preview and Print. The tab owns no
// shared state: it reads and writes the program's through its host.

#include "core/settings/Settings.h"
#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportContext.h"
#include "printing/pages/MonthlyDiary.h"
#include "printing/reports/ReportDispatch.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QPushButton;

namespace orbisal::printing {

// What the tab needs of the program around it.
struct ReportsTabHost {
  Settings* settings = nullptr;
  std::filesystem::path programFolder;
  TPreviewPrinter* portrait = nullptr;   // PreviewPrinter1
  TPreviewPrinter* landscape = nullptr;  // PreviewPrinter2
  ReportServices* services = nullptr;
  const DiaryNotes* diaryNotes = nullptr;
  // The shared date: the selected year and month, and moving the month and
  // year up-downs to them.
  std::function<int()> selectedYear;
  std::function<int()> selectedMonth;
  std::function<void(int year, int month)> setSelectedDate;
  // The Events tab's year (the diaries' page year), and its display refresh.
  std::function<int()> eventsYear;
  std::function<void(int year)> setEventsYear;
  // The Planets tab's phenomena list for a kind (7, 8, 9) and year text.
  std::function<void(int kind, const std::string& yearText)> runPhenomenaList;
  // The whole program back to today (a right press on the year arrows).
  std::function<void()> returnToToday;
  std::function<bool()> shiftDown;
  std::function<bool()> ctrlDown;
  std::function<void(const QString& text)> message;
};

class ReportsTab : public QWidget {
  Q_OBJECT
 public:
  ReportsTab(ReportsTabHost host, QWidget* parent = nullptr);

  // The selectors: the report becomes the chosen one, its controls show and
  // its saved settings come back.
  void SelectReport(int number);
  int ReportNumber() const { return reportNumber_; }
  // The start-up presses the favourite report's button.
  void PressFavourite();

  void PreviewButton2010Click();
  void PrintButton2010Click();
  bool SaveMarginsClick();
  void SetPrinterLanguage(int language);
  // The 300 dpi and 360 dpi buttons.
  void DPIBut1Click();
  void DPIBut2Click();

  // A page builder by the dispatch's name; the next pages register here.
  using Builder = std::function<void(TPreviewPrinter& portrait, TPreviewPrinter& landscape, const ReportControls&)>;
  void RegisterBuilder(const std::string& name, Builder builder);

  // The values the pages read, as the tab holds them now.
  ReportControls Controls() const;
  int& EventPagePictureFlag() { return eventPagePictureFlag_; }
  // Set by Preview and Print before each page; the planners that read Shift
  // the other way round leave it inverted for whatever reads it next.
  int& ReportPreviewFlag() { return reportPreviewFlag_; }
  double PrintOffsetX() const { return printOffsetX_; }
  double PrintOffsetY() const { return printOffsetY_; }

  // The program's selected year and month: the year field follows, and the
  // month list too unless a year-long report is chosen (the program's own
  // change: no handler runs).
  void ShowSelectedYearAndMonth(int year, int month);

  QLineEdit* yearEdit() const { return ReportYearEdit; }
  QLineEdit* xOffsetEdit() const { return XOffset; }
  QLineEdit* yOffsetEdit() const { return YOffset; }
  QComboBox* monthList() const { return ComboBox2; }
  QComboBox* countList() const { return ComboBox5; }
  QComboBox* colourList() const { return ComboBox4; }
  QComboBox* phenomenaList() const { return ComboBox21; }
  QToolButton* reportButton(int number) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls, built in the order they take the focus.
  QGridLayout* BuildReportButtons();
  QFormLayout* BuildControlForm();
  void AddRow(QFormLayout* form, const QString& label, QWidget* field);
  QWidget* BuildYearUpDown();
  void BuildReportLists(QFormLayout* form);
  QComboBox* BuildColourList();
  QComboBox* BuildFontLists();
  QWidget* BuildMarginEdits();
  QHBoxLayout* BuildStyleAndDpiToggles();
  QHBoxLayout* BuildSaveAndLanguage();
  QHBoxLayout* BuildPreviewAndPrint();
  void ShowStartChoices();
  void RegisterDiaryBuilders();

  void Run(bool print);
  void UpDown12Click(int step);
  void ShowPicture(const std::string& relative);

  ReportsTabHost host_;
  int reportNumber_ = 1;
  int eventPagePictureFlag_ = 0;
  int reportPreviewFlag_ = 1;
  double printOffsetX_ = 0, printOffsetY_ = 0;
  std::map<std::string, Builder> builders_;

  QButtonGroup* reportGroup_ = nullptr;
  QLabel* picture_ = nullptr;
  QLineEdit* ReportYearEdit = nullptr;
  QToolButton* yearBack_ = nullptr;  // UpDown12's two arrows
  QToolButton* yearOn_ = nullptr;
  QComboBox* ComboBox2 = nullptr;   // month
  QComboBox* ComboBox5 = nullptr;   // count
  QComboBox* ComboBox4 = nullptr;   // report colour
  QComboBox* ComboBox7 = nullptr;   // hidden font list
  QComboBox* dxfFontBox2 = nullptr; // report font
  QComboBox* ComboBox17 = nullptr;  // rise/set: Sun/Moon or a planet
  QComboBox* ComboBox21 = nullptr;  // phenomena
  QLineEdit* XOffset = nullptr;
  QLineEdit* YOffset = nullptr;
  QToolButton* RxReportButtonItalics = nullptr;
  QToolButton* RxReportButtonCentered = nullptr;
  QToolButton* DPIBut1 = nullptr;
  QToolButton* DPIBut2 = nullptr;
  QPushButton* languageButton_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  std::map<QWidget*, QWidget*> labels_;  // control -> its label
};

}  // namespace orbisal::printing
