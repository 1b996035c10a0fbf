#pragma once

// The On This Day tab: the day's history text for the chosen date, editable
// with save and restore of a one-level backup, and the quotation editor.

#include <QObject>

#include <QDate>
#include <QSize>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "events/OnThisDay.h"
#include "events/QuoteBook.h"
#include "events/gui/SaveSound.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orbisal {

struct ProgramCore;
class TForm1;

class OnThisDayTab : public QObject {
  Q_OBJECT
 public:
  OnThisDayTab(TForm1& form, ProgramCore& core, std::filesystem::path programFolder);
  void Start();
  // `TForm1::OnThisDayPickerChange`: shows the picker's date.
  void OnThisDayPickerChange();
  // Whether the home country is the USA, as the Location tab shows it now.
  std::function<bool()> homeIsUsa;
  // The weather-maps menu, which "Weather" pops up (the feeds').
  std::function<void()> showWeatherMaps;

  // The quotation editor's quotation and author; none while it is empty.
  std::optional<std::pair<QString, QString>> EditorQuotation() const;
  // `shown` runs after the editor has shown another quotation by its
  // browsing, random, save or dump buttons.
  void OnQuotationShown(std::function<void()> shown);
  // `TForm1::RandomButtonClick`: the editor's Random.
  void RandomButtonClick();
  // The rebuild's confirmation (tests answer it themselves).
  std::function<bool()> confirmRebuild;

 private:
  void Build(QWidget* sheet);
  // The kept state on the page just built.
  void ShowState();
  // The date's day text, shown when the page is built; `core_.selected` follows.
  void ShowDate(const QDate& date);
  void ConnectQuotationShown(const std::function<void()>& shown);
  void DrawRandom();
  void Save();
  void Restore();
  void ShowQuote();
  void QuoteSave();
  // The author or type search: asked for and from the first record, or the
  // field's text from the record after the shown one.
  void QuoteSearch(bool byAuthor, bool ask);
  void QuoteDump();
  // A link button: the left press or any other.
  void OpenLink(OnThisDayLink link, bool leftButton);
  QWidget* Owner() const;
  // `TForm1.Button13MouseDown`'s right press: the day files built again.
  void Rebuild();
  void ShowQuoteEditor(bool shown);
  // Opens the news file's page `key` with `path` added ("" when the
  // news file gives none and there is no default).
  void OpenWebKey(const std::string& key, const std::string& path, const std::string& fallback = "");
  bool eventFilter(QObject* watched, QEvent* event) override;

  TForm1& form_;
  ProgramCore& core_;
  std::filesystem::path folder_;
  std::string base_;  // `OnThisDayBase`
  QuoteBook quotes_;
  SaveSound sound_;
  QDateEdit* OnThisDayPicker = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;
  QLineEdit* AuthorEdit = nullptr;
  QLineEdit* CategoryEdit = nullptr;
  QLabel* Label333 = nullptr;
  QPushButton* newQuote_ = nullptr;
  QPushButton* insertQuote_ = nullptr;
  QPushButton* deleteQuote_ = nullptr;
  QPushButton* RxQuoteBut2010 = nullptr;  // "Q"
  QWidget* QuotePanel = nullptr;
  QLabel* OnThisDayImg = nullptr;
  QSize pictureSize_;  // of the picture file, whose pixels the frames count
  // Kept while the page is not built, and after: what its widgets show.
  QDate date_;
  QString dayText_;
  bool editorShown_ = false;
  std::vector<std::function<void()>> quotationShown_;
};

}  // namespace orbisal
