/*
 * Checks that the Options page's own widgets report the same size hints as the Qt widgets they
 * take the place of. Each test builds a plain Qt widget and one of the page's widgets side by
 * side, puts both through identical steps by way of a base class pointer or reference, and
 * compares the results exactly. The Qt widget measured in the same run is the yardstick, so no
 * pixel sizes are written down and the tests hold for whatever style and fonts are in use. Several
 * tests measure, change the widget and measure again, which catches a kept measure that has gone
 * stale.
 */
#include "core/gui/OptionsLists.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <string>

namespace orbisal {
namespace {

// Fills a list box: its items (with a swatch each when asked) and its
// placeholder.
void Fill(QComboBox& box, const QStringList& items, bool icons, const QString& placeholder) {
  QPixmap swatch(16, 11);
  // A new pixmap's pixels are undefined until filled; the hints depend on there being an icon, not
  // on its colour.
  swatch.fill(Qt::red);
  for (const QString& item : items) {
    if (icons) {
      box.addItem(QIcon(swatch), item);
    } else {
      box.addItem(item);
    }
  }
  // Comes after the items: the first item added to a box without a placeholder becomes current, so
  // a filled box is measured with a choice made.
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
    // Defaulted so that only the row that needs a line edit has to name it.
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
    // The cast gives both pointers one type, without which the braced list could not be deduced.
    for (QComboBox* box : {&plain, static_cast<QComboBox*>(&ours)}) {
      box->setEditable(c.editable);
      Fill(*box, c.items, c.icons, c.placeholder);
    }
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    // Showing a widget polishes it with its style, which can alter what it measures, so the hints
    // are compared again afterwards.
    plain.show();
    ours.show();
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
  }
}

// The font list's stand-in measures as the font list itself, in any font
// it inherits.
TEST(OptionsLists, FontListStandInMeasuresAsTheFontList) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSize(15);
  // Where this family isn't installed Qt substitutes another, the same for both groups, so the
  // comparison still holds.
  QFont serif("DejaVu Serif", 7);
  for (const QFont& font : {QApplication::font(), bold, serif}) {
    SCOPED_TRACE(font.toString().toStdString());
    QWidget realGroup, standInGroup;
    // Set before the children are made, so that they take the font from their parent rather than
    // by a later change.
    for (QWidget* group : {&realGroup, &standInGroup}) group->setFont(font);
    // Owned by its group, which deletes it at the end of each turn.
    auto* real = new QFontComboBox(&realGroup);
    auto* standIn = new FontListStandIn(&standInGroup);
    EXPECT_EQ(standIn->count(), real->count());
    EXPECT_EQ(standIn->sizeHint(), real->sizeHint());
    EXPECT_EQ(standIn->minimumSizeHint(), real->minimumSizeHint());
    // A layout also goes by the policy and the greatest size, so equal hints alone would not give
    // the two the same room.
    EXPECT_EQ(standIn->sizePolicy(), real->sizePolicy());
    EXPECT_EQ(standIn->maximumSize(), real->maximumSize());
    EXPECT_EQ(standIn->focusPolicy(), real->focusPolicy());
  }
}

// The page's labels measure as Qt's own do, for any text, font and room,
// and again after each change.
TEST(OptionsLists, LabelsMeasureAsQtsOwn) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSize(14);
  struct Case {
    const char* what;
    // A std::function, since some rows capture a font by reference; that font is declared before
    // the table and so outlives it.
    std::function<void(QLabel&)> set;
  };
  const Case cases[] = {
      {"a caption", [](QLabel& l) { l.setText("Start Orbisal With ..."); }},
      {"a day", [](QLabel& l) {
         l.setText("29");
         l.setAlignment(Qt::AlignCenter);
       }},
      {"a preview line", [](QLabel& l) {
         l.setText("Saturday, 1st June 2002");
         l.setAlignment(Qt::AlignCenter);
         // Adds 3 pixels on every side, so 6 to the width and 6 to the height.
         l.setMargin(3);
       }},
      {"right and top", [](QLabel& l) {
         l.setText("[0]");
         l.setAlignment(Qt::AlignRight | Qt::AlignTop);
       }},
      {"two lines", [](QLabel& l) { l.setText("Moonrise: 07:53\nMoonset: 19:49"); }},
      {"a font of its own", [&bold](QLabel& l) {
         l.setText("Nature 1");
         l.setFont(bold);
       }},
      {"margins and a least size", [](QLabel& l) {
         l.setText("Face:");
         l.setContentsMargins(2, 1, 5, 3);
         l.setMinimumSize(60, 10);
       }},
      {"an empty text", [](QLabel& l) { l.setText(""); }},
      {"never given a text", [](QLabel&) {}},
      {"wrapped", [](QLabel& l) {
         l.setText("A caption long enough to be wrapped over more lines than one");
         l.setWordWrap(true);
       }},
      {"a mnemonic", [](QLabel& l) {
         l.setText("&Save Settings");
         // QLabel treats the ampersand as a mnemonic mark only when it has a buddy; the label
         // serves as its own.
         l.setBuddy(&l);
       }},
      {"rich text", [](QLabel& l) { l.setText("<b>Events</b> and more"); }},
      {"a frame", [](QLabel& l) {
         l.setText("[0]");
         l.setFrameShape(QFrame::Box);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QLabel plain;
    OptionsLabel ours;
    c.set(plain);
    c.set(ours);
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    // Changed after a first measure: measured again.
    for (QLabel* label : {&plain, static_cast<QLabel*>(&ours)}) {
      // The label that never had a text becomes " 2026" here, and the preview line's margin goes
      // from 3 to 4. The setters are called through QLabel and are not virtual, so a new measure
      // can't rely on OptionsLabel having setters of the same names.
      label->setText(label->text() + " 2026");
      label->setFont(bold);
      label->setMargin(label->margin() + 1);
    }
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
  }
}

// Labels showing the same text share its measure only where it measures
// alike: each still measures as Qt's own, in whichever font, alignment or
// least width it shows the text, before and after another did.
TEST(OptionsLists, LabelsOfOneTextMeasureEachAsQtsOwn) {
  QFont big = QApplication::font();
  big.setPointSize(18);
  struct Case {
    const char* what;
    QFont font;
    Qt::Alignment alignment;
    int leastWidth;
  };
  // The second row repeats the first, so a measure already taken can be met again; the later rows
  // each differ from it in one respect: font, alignment or least width.
  const Case cases[] = {
      {"centred", QApplication::font(), Qt::AlignCenter, 0},
      {"the same again", QApplication::font(), Qt::AlignCenter, 0},
      {"a larger font", big, Qt::AlignCenter, 0},
      {"right and bottom", QApplication::font(), Qt::AlignRight | Qt::AlignBottom, 0},
      {"a least width", QApplication::font(), Qt::AlignCenter, 40},
  };
  for (const QString& text : {QStringLiteral("12"), QStringLiteral("[0]")}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " " + text.toStdString());
      QLabel plain;
      OptionsLabel ours;
      for (QLabel* label : {&plain, static_cast<QLabel*>(&ours)}) {
        label->setText(text);
        label->setFont(c.font);
        label->setAlignment(c.alignment);
        label->setMinimumWidth(c.leastWidth);
      }
      EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
      EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    }
  }
}

// The page's groups take their least size as Qt's own do, and again after
// a change to their title, their look or their controls.
TEST(OptionsLists, GroupsMeasureAsQtsOwn) {
  QFont big = QApplication::font();
  big.setPointSize(20);
  struct Case {
    const char* what;
    std::function<void(QGroupBox&)> change;
  };
  // The last two rows reach the "Face:" label as layout item 0, so it must stay the first widget
  // added below. Hiding it takes its room out of the layout.
  const Case cases[] = {
      {"as made", [](QGroupBox&) {}},
      {"a longer title", [](QGroupBox& g) { g.setTitle("Calendar Settings and a good deal more besides"); }},
      {"no title", [](QGroupBox& g) { g.setTitle(QString()); }},
      {"a font of its own", [&big](QGroupBox& g) { g.setFont(big); }},
      {"checkable", [](QGroupBox& g) { g.setCheckable(true); }},
      {"flat", [](QGroupBox& g) { g.setFlat(true); }},
      {"a wider control", [](QGroupBox& g) { g.layout()->itemAt(0)->widget()->setMinimumWidth(900); }},
      {"a control hidden", [](QGroupBox& g) { g.layout()->itemAt(0)->widget()->hide(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QGroupBox plain("Chime Selection");
    OptionsGroupBox ours("Chime Selection");
    for (QGroupBox* group : {&plain, static_cast<QGroupBox*>(&ours)}) {
      // Given the group as parent, the layout installs itself there, and the widgets added to it
      // become the group's children.
      auto* row = new QHBoxLayout(group);
      row->addWidget(new QLabel("Face:"));
      row->addWidget(new QPushButton("New"));
    }
    // Measured before the change on purpose: a value kept from here would be wrong after most of
    // the changes.
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    for (QGroupBox* group : {&plain, static_cast<QGroupBox*>(&ours)}) c.change(*group);
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    // Asked twice, so that both the fresh measure and a repeated one are checked.
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
  }
}

}  // namespace
}  // namespace orbisal
