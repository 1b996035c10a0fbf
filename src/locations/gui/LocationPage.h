#pragma once

// The Location tab: choose a list and a city, see its coordinates, zone and
// daylight-saving rule, find it on the globe or the map, store it among the
// favourites or make it home. The favourites file is rewritten whole and
// atomically; the page says what happened.

#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "locations/CityLists.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace orbisal {

class GlobeWidget;

class LocationPage : public QWidget {
  Q_OBJECT

 public:
  // `dataFolder`: the program folder's Data.
  explicit LocationPage(std::filesystem::path dataFolder, QWidget* parent = nullptr);

  void ChooseList(int index);
  void ChooseCity(int position);
  const LocationRecord& ChosenCityRecord() const { return chosen_; }
  GlobeWidget* Globe() const { return globe_; }
  QString Message() const;

  // Store (opens Replace Favourite), Memorise (into a slot) and Use (make
  // it home).
  void StoreButtonClick();
  void MemoriseButtonClick(int replaceSlot);
  void UseButtonClick();
  // New and Edit of the user's own cities.
  void NewButtonClick();
  void EditButtonClick();
  class TNewCityForm* NewCityForm();

 signals:
  void FavouritesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCity();
  void Say(const QString& text, bool problem);

  std::filesystem::path data_;
  std::vector<std::string> zones_;
  CityList list_;
  int listIndex_ = 0;
  LocationRecord chosen_{};
  QComboBox* lists_ = nullptr;
  QComboBox* cities_ = nullptr;
  QLabel* details_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* projection_ = nullptr;
  GlobeWidget* globe_ = nullptr;
  class TNewCityForm* newCity_ = nullptr;
  class TReplaceForm* replace_ = nullptr;
};

}  // namespace orbisal
