#include "platform/qt/PictureItemDelegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <functional>

#include "support/Flush.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using testing::Flush;

// A list like the program's, on a page of a window: ticked and unticked
// items, red ones, light blue lines in turn, icons, and a line too long for
// the width.
struct List {
  explicit List(bool withPictures = true) {
    window.resize(240, 180);
    list.setGeometry(10, 10, 220, 160);
    pictures = new PictureItemDelegate(&list);
    list.setItemDelegate(withPictures ? static_cast<QAbstractItemDelegate*>(pictures) : &plain);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Flush();
    const QIcon icon = list.style()->standardIcon(QStyle::SP_DialogYesButton);
    const char* names[] = {"New Year's Day", "Easter Sunday",   "Whit Monday", "Summer Solstice",
                           "Full Moon",      "Remembrance Day", "A holiday with a name far too long to fit the list",
                           "Christmas Day",  "Boxing Day",      "New Year's Eve"};
    for (int i = 0; i < 10; ++i) {
      auto* item = new QListWidgetItem(names[i], &list);
      if (i % 3 == 0) item->setForeground(QColor(255, 0, 0));
      if (i % 2 == 1) item->setBackground(QColor(0xDA, 0xEA, 0xFA));
      if (i < 6) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i % 2 == 0 ? Qt::Checked : Qt::Unchecked);
      } else {
        item->setIcon(icon);
      }
    }
    list.setCurrentRow(2);
    list.setFocus();
    Flush();
  }
  QStyledItemDelegate plain;
  QWidget window;
  QListWidget list{&window};
  PictureItemDelegate* pictures = nullptr;
};

// The list as the screen shows it.
QImage Shown(QWidget& list) {
  list.update();
  for (QWidget* child : list.findChildren<QWidget*>()) child->update();
  Flush();
  QPaintDevice* device = list.window()->backingStore()->paintDevice();
  EXPECT_EQ(device->devType(), QInternal::Image);
  return static_cast<QImage*>(device)->copy(list.geometry());
}

// The list drawn into a picture of its own at `ratio` pixels a point.
QImage Rendered(QWidget& window, qreal ratio) { return testing::WidgetPicture(window, ratio, Qt::white); }

// What the list shows through the pictures, and then through the plain
// delegate, on screen and rendered (the tests run at 100 % and 200 %).
void ExpectAsPlain(List& l, const char* step) {
  // A new delegate lays the list out afresh; so is it laid out here first.
  l.list.doItemsLayout();
  const QImage shown = Shown(l.list);
  const QImage rendered = Rendered(l.list, l.list.devicePixelRatio());
  l.list.setItemDelegate(&l.plain);
  EXPECT_TRUE(shown == Shown(l.list)) << step << ", on screen";
  EXPECT_TRUE(rendered == Rendered(l.list, l.list.devicePixelRatio())) << step << ", rendered";
  l.list.setItemDelegate(l.pictures);
}

// A list just made and filled looks as one made with the plain delegate.
TEST(PictureItemDelegate, ANewListLooksAsWithThePlainDelegate) {
  QImage ours, plain;
  {
    List l(true);
    ours = Shown(l.list);
    EXPECT_GT(l.pictures->ItemsDrawn(), 0);
  }
  {
    List l(false);
    plain = Shown(l.list);
  }
  EXPECT_TRUE(ours == plain);
}

TEST(PictureItemDelegate, DrawsWhatThePlainDelegateDrawsAfterEveryChange) {
  List l;
  const struct {
    const char* step;
    std::function<void(QListWidget&)> change;
  } steps[] = {
      {"a new text", [](QListWidget& w) { w.item(1)->setText("Easter Monday"); }},
      {"a tick taken off", [](QListWidget& w) { w.item(0)->setCheckState(Qt::Unchecked); }},
      {"a new colour", [](QListWidget& w) { w.item(4)->setForeground(QColor(0, 0, 255)); }},
      {"another current item", [](QListWidget& w) { w.setCurrentRow(7); }},
      {"a new background", [](QListWidget& w) { w.item(8)->setBackground(QColor(0xFF, 0xFF, 0xC0)); }},
      {"another highlight colour", [](QListWidget& w) {
         QPalette palette = w.palette();
         palette.setColor(QPalette::Highlight, QColor(0x80, 0x20, 0x20));
         w.setPalette(palette);
       }},
      {"scrolled", [](QListWidget& w) { w.scrollToBottom(); }},
      {"a larger font", [](QListWidget& w) {
         QFont font = w.font();
         font.setPointSizeF(font.pointSizeF() * 1.5);
         w.setFont(font);
       }},
  };
  for (const auto& s : steps) {
    s.change(l.list);
    Flush();
    ExpectAsPlain(l, s.step);
  }
}

TEST(PictureItemDelegate, AListShownAgainCopiesItsItemsAndAChangedItemIsDrawnAnew) {
  List l;
  l.list.clearFocus();  // the item with the focus is never kept
  (void)Shown(l.list);
  const int first = l.pictures->ItemsDrawn();
  ASSERT_GT(first, 0);
  // Another page shown in its place, and the list again.
  l.list.hide();
  Flush();
  l.list.show();
  (void)Shown(l.list);
  EXPECT_EQ(l.pictures->ItemsDrawn(), first) << "every item was copied";
  l.list.item(3)->setText("Midsummer");
  (void)Shown(l.list);
  EXPECT_EQ(l.pictures->ItemsDrawn(), first + 1) << "only the changed item was drawn";
}

// A picture could not stand for drawing that is blended or on a background
// of more than one colour: there the delegate draws as the plain one does.
TEST(PictureItemDelegate, DrawsDirectlyWhereACopyWouldDiffer) {
  List l;
  QPalette patterned = l.list.viewport()->palette();
  patterned.setBrush(QPalette::Base, QBrush(QColor(200, 220, 200), Qt::Dense4Pattern));
  l.list.viewport()->setPalette(patterned);
  Flush();
  const int before = l.pictures->ItemsDrawn();
  ExpectAsPlain(l, "patterned background");
  EXPECT_GT(l.pictures->ItemsDrawn(), before);
  l.list.viewport()->setPalette(QPalette());
  QImage faint(l.list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
  faint.fill(Qt::white);
  QPainter painter(&faint);
  painter.setOpacity(0.5);
  QStyleOptionViewItem option;
  option.initFrom(&l.list);
  option.widget = &l.list;
  option.rect = QRect(0, 0, 200, 20);
  const QModelIndex index = l.list.model()->index(0, 0);
  QImage plain = faint;
  {
    QPainter p(&plain);
    p.setOpacity(0.5);
    l.plain.paint(&p, option, index);
  }
  l.pictures->paint(&painter, option, index);
  painter.end();
  EXPECT_TRUE(faint == plain);
}

}  // namespace
}  // namespace orbisal
