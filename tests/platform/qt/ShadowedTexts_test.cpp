#include "platform/qt/ShadowedTexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/qt/SheetLookLabels.h"
#include "support/GradientBackdrop.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using Backdrop = testing::GradientBackdrop;

const QPointF kOffset(1, 1);
constexpr qreal kBlur = 4;
const QColor kColour(0, 0, 0, 220);

// Rows as the Events tab has them: a right-aligned name, a weekday and a
// date, 12 pixels apart with 13-pixel labels, so that each row's shadow
// falls on its neighbours' texts; names that are alike, one too long for
// its place and an empty one.
struct Text {
  const char* text;
  int x, y, w;
  Qt::Alignment align;
};
const Text kTexts[] = {
    {"New Year's Day: Thu,", 5, 72, 195, Qt::AlignRight}, {"Thu,", 200, 72, 34, Qt::AlignLeft},
    {"01 Jan", 234, 72, 52, Qt::AlignLeft},
    {"Twelfth Night: Mon,", 5, 84, 195, Qt::AlignRight}, {"Mon,", 200, 84, 34, Qt::AlignLeft},
    {"05 Jan", 234, 84, 52, Qt::AlignLeft},
    {"", 5, 96, 195, Qt::AlignRight}, {"Mon,", 200, 96, 34, Qt::AlignLeft},
    {"Spring Bank Holiday (United Kingdom and Crown Dependencies): Mon,", 5, 108, 195, Qt::AlignRight},
    {"Full Moon", 40, 120, 246, Qt::AlignHCenter},
};

// One text as a bold label with Qt's drop shadow, as the Events rows were.
QLabel* ShadowedLabel(const Text& t, const QString& text, QWidget* parent, SheetLookLabels* look) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setPointSize(8);
  font.setBold(true);
  label->setFont(font);
  look->Apply(label);
  label->setAlignment(t.align | Qt::AlignVCenter);
  label->setGeometry(t.x, t.y, t.w, 13);
  auto* shadow = new QGraphicsDropShadowEffect(label);
  shadow->setOffset(kOffset);
  shadow->setBlurRadius(kBlur);
  shadow->setColor(kColour);
  label->setGraphicsEffect(shadow);
  return label;
}

// The texts as labels with Qt's drop shadow.
std::unique_ptr<Backdrop> LabelsPage(SheetLookLabels** look = nullptr) {
  auto page = std::make_unique<Backdrop>();
  page->resize(300, 150);
  auto* white = new SheetLookLabels(page.get(), Qt::white);
  if (look) *look = white;
  for (const Text& t : kTexts) ShadowedLabel(t, t.text, page.get(), white);
  return page;
}

// The same texts as places of one widget that stands off the page's origin.
struct TextsPage {
  Backdrop page;
  ShadowedTexts* texts;
  SheetLookLabels* white;

  TextsPage() {
    page.resize(300, 150);
    white = new SheetLookLabels(&page, Qt::white);
    texts = new ShadowedTexts(&page, kOffset, kBlur, kColour);
    texts->setGeometry(0, 64, 300, 80);
    QFont font = texts->Look().font();
    font.setPointSize(8);
    font.setBold(true);
    texts->Look().setFont(font);
    white->Apply(&texts->Look());
    texts->SetTipWidget(white->Carrier());
    for (const Text& t : kTexts) {
      const int index = texts->Add(QRect(t.x, t.y - 64, t.w, 13), t.align | Qt::AlignVCenter);
      texts->SetText(index, t.text);
    }
  }
};

QImage Picture(QWidget& page, qreal ratio) { return testing::WidgetPicture(page, ratio); }

// The texts show the pixels of labels with Qt's drop shadow, at their first
// paint, prepared or not, at a repaint and after a text changes; texts that
// paint alike are worked out once.
TEST(ShadowedTexts, PaintTheLabelsPixels) {
  for (const qreal ratio : {1.0, 2.0}) {
    for (const bool prepared : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "ratio " << ratio << (prepared ? ", prepared" : ""));
      auto labels = LabelsPage();
      TextsPage ours;
      if (prepared && ratio == ours.page.devicePixelRatio()) {
        ours.texts->Prepare();
        EXPECT_EQ(ours.texts->WorkedOut(), 8);  // "Mon," twice, the empty one none
      }
      EXPECT_EQ(Picture(ours.page, ratio), Picture(*labels, ratio));
      EXPECT_EQ(ours.texts->WorkedOut(), 8);
      EXPECT_EQ(Picture(ours.page, ratio), Picture(*labels, ratio));
      EXPECT_EQ(ours.texts->WorkedOut(), 8);
      // A new name in the empty row, and the long one gone.
      labels->findChildren<QLabel*>()[6]->setText("Epiphany: Tue,");
      labels->findChildren<QLabel*>()[8]->clear();
      ours.texts->SetText(6, "Epiphany: Tue,");
      ours.texts->SetText(8, "");
      EXPECT_EQ(Picture(ours.page, ratio), Picture(*labels, ratio));
      EXPECT_EQ(ours.texts->WorkedOut(), 9);
    }
  }
}

// A page of 50 rows prepared at once (their shadows made a batch at a time
// beside the drawing of the next texts) paints the labels' pixels.
TEST(ShadowedTexts, ManyRowsPreparedAtOnce) {
  const char* weekdays[] = {"Mon,", "Tue,", "Wed,", "Thu,", "Fri,", "Sat,", "Sun,"};
  std::vector<Text> rows;
  std::vector<QString> texts;
  texts.reserve(150);
  for (int slot = 0; slot < 50; ++slot) {
    const int top = 72 + 12 * (slot % 25);
    const bool left = slot < 25;
    texts.push_back(QString("Event number %1 of the year:").arg(slot + 1));
    texts.push_back(weekdays[slot % 7]);
    texts.push_back(QString("%1 Mar").arg(slot % 31 + 1, 2, 10, QChar('0')));
    rows.push_back({nullptr, left ? 5 : 290, top, left ? 195 : 190, Qt::AlignRight});
    rows.push_back({nullptr, left ? 200 : 480, top, 34, Qt::AlignLeft});
    rows.push_back({nullptr, left ? 234 : 514, top, 52, Qt::AlignLeft});
  }
  auto labels = std::make_unique<Backdrop>();
  Backdrop page;
  for (QWidget* w : {static_cast<QWidget*>(labels.get()), static_cast<QWidget*>(&page)}) w->resize(576, 400);
  auto* white = new SheetLookLabels(labels.get(), Qt::white);
  auto* ourWhite = new SheetLookLabels(&page, Qt::white);
  auto* ours = new ShadowedTexts(&page, kOffset, kBlur, kColour);
  ours->setGeometry(0, 64, 576, 320);
  const auto bold = [](QLabel* label) {
    QFont font = label->font();
    font.setPointSize(8);
    font.setBold(true);
    label->setFont(font);
  };
  bold(&ours->Look());
  ourWhite->Apply(&ours->Look());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Text& t = rows[i];
    ShadowedLabel(t, texts[i], labels.get(), white);
    ours->SetText(ours->Add(QRect(t.x, t.y - 64, t.w, 13), t.align | Qt::AlignVCenter), texts[i]);
  }
  ours->Prepare();
  const int worked = ours->WorkedOut();
  EXPECT_EQ(worked, 50 + 7 + 31);
  const qreal ratio = page.devicePixelRatio();  // 2 where run at 200 %
  EXPECT_EQ(Picture(page, ratio), Picture(*labels, ratio));
  EXPECT_EQ(ours->WorkedOut(), worked);
}

// A press, the cursor and a tip belong to the topmost place under the
// pointer, as to labels; a press goes on to the parent afterwards.
TEST(ShadowedTexts, PressesCursorAndTipsAsLabels) {
  TextsPage ours;
  ours.texts->SetPlaceCursor(Qt::PointingHandCursor);
  ours.texts->SetToolTip(0, "New Year's Day");
  std::vector<int> pressed;
  ours.texts->pressed = [&pressed](int index) { pressed.push_back(index); };
  struct Presses : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::MouseButtonPress) ++count;
      return false;
    }
  } parentPresses;
  ours.page.installEventFilter(&parentPresses);
  ours.page.show();
  const struct {
    QPoint at;  // in the widget
    Qt::MouseButton button;
    int place;  // -1: none
  } presses[] = {
      {{100, 14}, Qt::LeftButton, 0},
      {{210, 32}, Qt::LeftButton, 7},
      {{210, 20}, Qt::LeftButton, 4},  // the line both rows 2 and 3 cover: the later row's
      {{100, 14}, Qt::RightButton, -1},
      {{295, 14}, Qt::LeftButton, -1},
  };
  int expectedParent = 0;
  for (const auto& p : presses) {
    SCOPED_TRACE(::testing::Message() << p.at.x() << "," << p.at.y());
    pressed.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p.at), ours.texts->mapToGlobal(QPointF(p.at)), p.button,
                      p.button, Qt::NoModifier);
    QApplication::sendEvent(ours.texts, &press);
    EXPECT_EQ(pressed, p.button == Qt::LeftButton && p.place >= 0 ? std::vector<int>{p.place} : std::vector<int>{});
    EXPECT_EQ(ours.texts->At(p.at), p.at == QPoint(100, 14) ? 0 : p.place);
    EXPECT_EQ(parentPresses.count, ++expectedParent);
  }
  // The cursor over a place and off it.
  for (const auto& [at, hand] : {std::pair{QPoint(100, 14), true}, std::pair{QPoint(295, 14), false}}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), ours.texts->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ours.texts, &move);
    EXPECT_EQ(ours.texts->testAttribute(Qt::WA_SetCursor), hand);
    if (hand) {
      EXPECT_EQ(ours.texts->cursor().shape(), Qt::PointingHandCursor);
    }
  }
  // A place without a tip leaves the tip event to the parent.
  QHelpEvent none(QEvent::ToolTip, QPoint(210, 14), ours.texts->mapToGlobal(QPoint(210, 14)));
  QApplication::sendEvent(ours.texts, &none);
  EXPECT_FALSE(none.isAccepted());
}

// A place's tip looks as the tip of a label with the look's sheet.
TEST(ShadowedTexts, TipLooksAsALabels) {
  const auto tipImage = [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel") && w->isVisible()) {
        QImage tip = w->grab().toImage();
        w->hide();
        return tip;
      }
    }
    return QImage();
  };
  SheetLookLabels* look = nullptr;
  auto labels = LabelsPage(&look);
  QLabel* first = labels->findChildren<QLabel*>()[0];
  first->setToolTip("New Year's Day");
  labels->show();
  QHelpEvent labelHelp(QEvent::ToolTip, QPoint(4, 4), first->mapToGlobal(QPoint(4, 4)));
  QApplication::sendEvent(first, &labelHelp);
  const QImage expected = tipImage();
  labels->hide();
  TextsPage ours;
  ours.texts->SetToolTip(0, "New Year's Day");
  ours.page.show();
  QHelpEvent help(QEvent::ToolTip, QPoint(100, 14), ours.texts->mapToGlobal(QPoint(100, 14)));
  QApplication::sendEvent(ours.texts, &help);
  const QImage tip = tipImage();
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(tip, expected);
}

}  // namespace
}  // namespace orbisal
