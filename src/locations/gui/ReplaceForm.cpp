#include "locations/gui/ReplaceForm.h"
#include "locations/gui/WidgetColours.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "locations/FavouritesStore.h"

namespace orbisal {
namespace {

QString Coordinates(const LocationRecord& r, const std::string& zone) {
  return QString::fromStdString(Line(r, kLocLatitude) + "° " + Line(r, kLocNorthSouth) + ", " +
                                Line(r, kLocLongitude) + "° " + Line(r, kLocEastWest) + "; TZ: " + zone);
}

}  // namespace

TReplaceForm::TReplaceForm(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle("Replace Favourite");
  auto* v = new QVBoxLayout(this);
  v->setSpacing(2);
  v->addWidget(new QLabel("Please click on the location you\nwant to change and then click 'Replace'.", this));
  for (int n = 0; n < 9; ++n) {
    if (n == 8) v->addSpacing(8);
    auto* box = new QFrame(this);
    auto* b = new QVBoxLayout(box);
    b->setContentsMargins(6, 2, 6, 2);
    b->setSpacing(0);
    QLabel* top = new QLabel(box);
    QFont f = top->font();
    f.setBold(true);
    top->setFont(f);
    QLabel* bottom = new QLabel(box);
    b->addWidget(top);
    b->addWidget(bottom);
    v->addWidget(box);
    boxes_[static_cast<std::size_t>(n)] = box;
    labels_[static_cast<std::size_t>(2 * n)] = top;
    labels_[static_cast<std::size_t>(2 * n + 1)] = bottom;
  }
  auto* buttons = new QHBoxLayout;
  auto* cancel = new QPushButton("Cancel", this);
  auto* replace = new QPushButton("Replace", this);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(replace);
  v->addLayout(buttons);
  connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
  connect(replace, &QPushButton::clicked, this, &TReplaceForm::Button2Click);
  replace->setDefault(true);
}

void TReplaceForm::Fill(const std::vector<LocationRecord>& favourites, const LocationRecord& chosen,
                        const std::vector<std::string>& zoneTexts) {
  homeSlot_ = HomeSlotOf(favourites);
  const auto zone = [&](const LocationRecord& r) {
    const int z = LeadingInteger(Line(r, kLocZone));
    return z >= 1 && z <= static_cast<int>(zoneTexts.size()) ? ZoneOffsetText(zoneTexts[static_cast<std::size_t>(z - 1)])
                                                             : std::string("?");
  };
  for (std::size_t n = 0; n < 8; ++n) {
    const bool present = n < favourites.size();
    labels_[2 * n]->setText(present ? QString::fromStdString(Line(favourites[n], kLocCity) + ", " +
                                                             Line(favourites[n], kLocCountry))
                                    : QString());
    labels_[2 * n + 1]->setText(present ? Coordinates(favourites[n], zone(favourites[n])) : QString());
    const bool home = static_cast<int>(n) + 1 == homeSlot_;
    boxes_[n]->setEnabled(present && !home);
    boxes_[n]->setToolTip(home ? "Your home location cannot be replaced." : QString());
  }
  labels_[16]->setText(QString::fromStdString(Line(chosen, kLocCity) + ", " + Line(chosen, kLocCountry)));
  labels_[17]->setText(Coordinates(chosen, zone(chosen)));
  PaintWidget(boxes_[8], QColor(255, 255, 192), Qt::black);
  int first = DefaultReplaceSlotOf(favourites);
  if (first == 0 || first == homeSlot_) first = homeSlot_ == 1 ? 2 : 1;
  ChooseSlot(first);
  // Centred on the screen it opens on, at the size of what it now shows.
  adjustSize();
  const QWidget* owner = parentWidget();
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TReplaceForm::ChooseSlot(int slot) {
  if (slot < 1 || slot > 8 || slot == homeSlot_) return;
  replaceSlot_ = slot;
  for (int n = 0; n < 8; ++n) {
    const bool chosen = n + 1 == slot;
    QFrame* box = boxes_[static_cast<std::size_t>(n)];
    // The home stands greyed: it is not offered.
    PaintWidget(box, chosen ? QColor(0, 0, 128) : QColor(Qt::white),
           chosen ? QColor(Qt::white) : box->isEnabled() ? QColor(Qt::black) : QColor(150, 150, 150));
  }
}

void TReplaceForm::mousePressEvent(QMouseEvent* event) {
  for (int n = 0; n < 8; ++n)
    if (boxes_[static_cast<std::size_t>(n)]->geometry().contains(event->position().toPoint())) ChooseSlot(n + 1);
}

void TReplaceForm::Button2Click() {
  hide();
  emit Replace(replaceSlot_);
}

}  // namespace orbisal
