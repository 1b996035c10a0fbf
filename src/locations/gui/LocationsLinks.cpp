#include "locations/gui/LocationsLinks.h"

#include "locations/gui/AtomicForm.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/WorldClocks.h"

#include <QImage>
#include <QStringList>

namespace orbisal {

LocationsLinks::LocationsLinks(QObject* parent) : QObject(parent) {}

void LocationsLinks::SetClocks(WorldClocks* clocks) {
  clocks_ = clocks;
  if (clocks) connect(clocks, &WorldClocks::Refreshed, this, &LocationsLinks::ClocksRefreshed);
}

void LocationsLinks::SetLocationPage(LocationPage* page) {
  page_ = page;
  if (!page) return;
  connect(page, &LocationPage::FavouritesChanged, this, &LocationsLinks::ReloadFavourites);
  connect(page, &LocationPage::HomeChosenFromMenu, this, &LocationsLinks::HomeChosenFromMenu);
  connect(page, &LocationPage::LookChanged, this, &LocationsLinks::LookChanged);
  connect(page, &LocationPage::CursorPositionToggled, this, &LocationsLinks::CursorPositionToggled);
}

void LocationsLinks::SetDeskClock(TForm6* desk) { desk_ = desk; }

TForm6* LocationsLinks::DeskClock() const { return desk_.data(); }

void LocationsLinks::SetAtomicClock(TAtomicForm* atomic) { atomic_ = atomic; }

WorldClockInputs LocationsLinks::ClockInputs() const { return clocks_ ? clocks_->Inputs() : WorldClockInputs{}; }

std::array<WorldClockRow, 8> LocationsLinks::ClockRows() const {
  return clocks_ ? clocks_->Rows() : std::array<WorldClockRow, 8>{};
}

LocationLook LocationsLinks::Look() const { return page_ ? page_->Look() : defaultLook_; }

bool LocationsLinks::CursorPositionShown() const { return page_ && page_->CursorPositionShown(); }

LocationPage* LocationsLinks::Page() const {
  if (!page_ && buildPage_) buildPage_();
  return page_.data();
}

QString LocationsLinks::CountryText() const {
  LocationPage* page = Page();
  return page ? page->CountryText() : QString();
}

QMenu* LocationsLinks::FavouritesMenu() const {
  LocationPage* page = Page();
  return page ? page->FavouritesMenu() : nullptr;
}

void LocationsLinks::SelectRememberedCity() {
  if (LocationPage* page = Page()) page->SelectRememberedCity();
}

void LocationsLinks::ReloadFavourites() {
  // The tab's own followers first, so the other tabs see the favourites as
  // reloaded.
  if (reload_) reload_();
  emit FavouritesChanged();
}

void LocationsLinks::OpenAtomicClock() {
  if (!atomic_) return;
  atomic_->show();
  atomic_->raise();
}

void LocationsLinks::OpenDeskClock() {
  if (desk_) orbisal::OpenDeskClock(*desk_, false);
}

void LocationsLinks::ShowDeskClockWeather(const QString& picture, const QString& summary, const QString& highLow,
                                          const QStringList& lines, unsigned textColour, unsigned backColour) {
  if (desk_) desk_->SetWeather(picture, summary, highLow, lines, textColour, backColour);
}

void LocationsLinks::ShowDeskClockMoon(const QImage& picture) {
  if (desk_) desk_->SetMoonPicture(picture);
}

}  // namespace orbisal
