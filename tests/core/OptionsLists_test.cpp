#include "core/gui/OptionsLists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace orbisal {
namespace {

// Fills a list box: its items (with a swatch each when asked) and its
// placeholder.
void Fill(QComboBox& box, const QStringList& items, bool icons, const QString& placeholder) {
  QPixmap swatch(16, 11);
  swatch.fill(Qt::red);
  for (const QString& item : items) {
    if (icons) {
      box.addItem(QIcon(swatch), item);
    } else {
      box.addItem(item);
    }
  }
  box.setPlaceholderText(placeholder);
}

// The Options page's list boxes measure as Qt's own do, before their first
// show and after it, whatever their items.
TEST(OptionsLists, ListBoxesMeasureAsQtsOwn) {
  struct Case {
    const char* what;
    QStringList items;
    bool icons;
    QString placeholder;
    bool editable = false;
  };
  const Case cases[] = {
      {"empty", {}, false, {}},
      {"words", {"None", "Westminster", "Big Ben", "Cuckoo"}, false, {}},
      {"swatches", {"White", "Navy", "Light Grey"}, true, {}},
      {"placeholder wider than its items", {"1", "2"}, false, "Saved schemes"},
      {"one long item", {"Start Orbisal With the Moon Phases page"}, false, {}},
      {"one to type in", {"None", "Westminster Chimes"}, false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QComboBox plain;
    OptionsListBox ours;
    for (QComboBox* box : {&plain, static_cast<QComboBox*>(&ours)}) {
      box->setEditable(c.editable);
      Fill(*box, c.items, c.icons, c.placeholder);
    }
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    plain.show();
    ours.show();
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
  }
}

}  // namespace
}  // namespace orbisal
