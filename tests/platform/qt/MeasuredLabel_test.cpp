/*
 * Lays a MeasuredLabel beside a plain QLabel given the same settings and expects equal size hints
 * and least sizes, so no pixel size is written down and the outcome does not hang on the machine's
 * fonts. The first test sets up fresh labels for each case and also checks which cases the single
 * measure takes. The second keeps one label through a chain of changes, to catch a measure kept
 * too long.
 */
#include "platform/qt/MeasuredLabel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPixmap>

#include <functional>
#include <iterator>

namespace orbisal {
namespace {

// A label measures as a QLabel of the same text, font and room, for its
// size hint and its least size, whether it is one the single measure
// stands in for or one left to Qt.
TEST(MeasuredLabel, MeasuresAsAQLabel) {
  struct Case {
    const char* what;
    QString text;
    std::function<void(QLabel&)> set = [](QLabel&) {};
    // What LabelMeasure::Applies must answer once the case is set up. The sizes have to agree
    // either way, so this alone tells the two paths apart.
    bool measuredOnce = true;
  };
  // Captures by value, since the returned function runs after this call has ended.
  const auto scaled = [](double factor, bool bold) {
    return [factor, bold](QLabel& l) {
      QFont f = l.font();
      f.setPointSizeF(f.pointSizeF() * factor);
      f.setBold(bold);
      l.setFont(f);
    };
  };
  const Case cases[] = {
      {"a word", "Dubai"},
      {"a line of figures", "TZ: +04.00, 3398 miles"},
      {"small bold", "Hong Kong, Hong Kong", scaled(0.8, true)},
      {"underlined", "Sydney, Australia",
       [](QLabel& l) {
         QFont f = l.font();
         f.setUnderline(true);
         l.setFont(f);
       }},
      {"two lines", "Lat: 25.30 N\nDST Begins: N/A"},
      {"plain text given", "<b>not bold</b>", [](QLabel& l) { l.setTextFormat(Qt::PlainText); }},
      {"centred", "+4 hrs 0 mins", [](QLabel& l) { l.setAlignment(Qt::AlignCenter); }},
      {"right and bottom", "Thu 15 Jan, 16:00", [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); }},
      {"a margin", "Continent", [](QLabel& l) { l.setMargin(3); }},
      {"contents margins", "Country", [](QLabel& l) { l.setContentsMargins(2, 5, 7, 1); }},
      {"least width wider than its text", "Location", [](QLabel& l) { l.setMinimumWidth(170); }},
      {"least width narrower than its text", "Location, United Arab Emirates", [](QLabel& l) { l.setMinimumWidth(20); }},
      {"least height", "Use", [](QLabel& l) { l.setMinimumHeight(40); }},
      // Left to Qt.
      {"a style sheet's padding", "Sync", [](QLabel& l) { l.setStyleSheet("padding: 1px 3px"); }, false},
      {"empty", "", {}, false},
      {"rich text", "<b>Dubai</b>, UAE", {}, false},
      {"wrapped", "New location added to your User Defined list!", [](QLabel& l) { l.setWordWrap(true); }, false},
      {"a mnemonic", "&Store", {}, false},
      {"an indent", "Edit", [](QLabel& l) { l.setIndent(6); }, false},
      {"a frame", "Zones", [](QLabel& l) { l.setFrameStyle(QFrame::Box | QFrame::Plain); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QLabel plain;
    MeasuredLabel ours;
    // The cast gives both pointers one type, which the braced list needs to be deduced.
    for (QLabel* label : {&plain, static_cast<QLabel*>(&ours)}) {
      label->setText(c.text);
      // Cases written with {} hold an empty function, not the default above, and calling an empty
      // one would throw.
      if (c.set) c.set(*label);
    }
    EXPECT_EQ(LabelMeasure::Applies(ours), c.measuredOnce);
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
  }
}

// The measure follows what it was taken from: after a new text, font or
// room it is what a QLabel made with all of them measures.
TEST(MeasuredLabel, MeasuresAgainWhenItsTextFontOrRoomChanges) {
  const std::function<void(QLabel&)> changes[] = {
      [](QLabel& l) { l.setText("Dubai"); },
      [](QLabel& l) { l.setText("Hong Kong, Hong Kong"); },
      [](QLabel& l) {
        QFont f = l.font();
        f.setBold(true);
        l.setFont(f);
      },
      [](QLabel& l) { l.setMargin(4); },
      [](QLabel& l) { l.setContentsMargins(1, 2, 3, 4); },
      [](QLabel& l) { l.setMinimumWidth(300); },
      [](QLabel& l) { l.setText("Los Angeles, California, United States of America (Pacific Time)"); },
  };
  MeasuredLabel ours;
  // Starts as an invalid size (-1, -1), so the first step also counts as a change.
  QSize before;
  for (std::size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE(step);
    changes[step](ours);
    QLabel plain;
    // Replays every change so far on a fresh QLabel, which has no earlier measure to go stale: at
    // step 2 it gets both texts, then bold.
    for (std::size_t k = 0; k <= step; ++k) changes[k](plain);
    EXPECT_EQ(ours.sizeHint(), plain.sizeHint());
    EXPECT_EQ(ours.minimumSizeHint(), plain.minimumSizeHint());
    // Each change must move the hint, or a stale measure would pass the comparisons above. A new
    // step therefore needs a visible effect, as the last text must outgrow the least width of 300.
    EXPECT_NE(ours.sizeHint(), before);
    before = ours.sizeHint();
  }
}

}  // namespace
}  // namespace orbisal
