#pragma once

// Many one-line texts with drop shadows, painted by one widget with the
// pixels a plain QLabel with a LabelShadowEffect paints for each.
//
// A page of a hundred and fifty shadowed labels pays for every label as a
// widget at its first show: each is shown, marked for its repaint apart and
// checked against all its siblings, and painted through its effect. Here the
// texts are places in one widget. Each is painted as the widget's look label
// (a hidden child; the texts take its font and palette) paints with the
// place's text, size and alignment, and its pictures are kept until the text
// or the look changes; texts that paint alike share them. The places are
// painted in the order they were added, as sibling labels made in that order
// are (a later one's shadow over an earlier one's text). A press, a tip or
// the cursor over a place is the topmost place's, as over labels; a press
// goes on to the parent afterwards, as a label's does.

#include <QColor>
#include <QCursor>
#include <QHash>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/qt/LabelShadowEffect.h"

class QLabel;

namespace orbisal {

class ShadowedTexts : public QWidget {
  Q_OBJECT

 public:
  // `offset` and `blurRadius` in logical pixels, as LabelShadowEffect has them.
  ShadowedTexts(QWidget* parent, QPointF offset, qreal blurRadius, QColor color);
  ~ShadowedTexts() override;

  // The hidden label every text is painted as; set the texts' font and
  // palette on it.
  QLabel& Look() { return *look_; }

  // A place for a text (empty until set): `rect` in this widget, as a
  // label's geometry, and a name to find it by. Returns its index; the
  // first is 0.
  int Add(const QRect& rect, Qt::Alignment alignment, const QString& name = QString());
  // The place of that name, or -1.
  int Find(const QString& name) const;
  int Count() const { return static_cast<int>(places_.size()); }
  void SetText(int index, const QString& text);
  const QString& Text(int index) const { return places_[static_cast<std::size_t>(index)].text; }
  QRect TextRect(int index) const { return places_[static_cast<std::size_t>(index)].rect; }
  void SetToolTip(int index, const QString& tip) { places_[static_cast<std::size_t>(index)].tip = tip; }
  const QString& ToolTip(int index) const { return places_[static_cast<std::size_t>(index)].tip; }
  // The topmost place that holds `pos`, or -1.
  int At(QPoint pos) const;

  // The widget the tips are shown for (Qt styles a tip by the rules of its
  // widget); this one without.
  void SetTipWidget(QWidget* widget) { tipWidget_ = widget; }
  // The cursor over a place; elsewhere the parent's shows.
  void SetPlaceCursor(const QCursor& cursor) { placeCursor_ = cursor; }
  // Run at a left press on a place, with its index.
  std::function<void(int)> pressed;

  // Works out the pictures of every text as this widget's first paint at its
  // present pixel ratio would, so that paint only draws them. The shadows
  // may still be on their way (on helper threads) when it returns; the
  // paint waits for them.
  void Prepare();
  // How many pictures were worked out so far.
  int WorkedOut() const { return workedOut_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  struct Place {
    QRect rect;
    Qt::Alignment alignment;
    QString name;
    QRect reach;  // what its pictures cover, in this widget
    QString text;
    QString tip;
    std::shared_ptr<const LabelShadowEffect::Picture> picture;
  };
  // The place's pictures at `ratio`, made or shared unless kept.
  void Renew(Place& place, qreal ratio);
  // What places that paint alike share.
  static QString KeyOf(const Place& place);
  // The place's text painted as the look paints it, without its shadow.
  std::shared_ptr<LabelShadowEffect::Picture> Source(const Place& place, qreal ratio);
  // Forgets every picture (the look or the pixel ratio changed).
  void Forget();
  // The shadows of the last Prepare, once made, in their pictures.
  void Finish();
  void ShowCursorAt(QPoint pos);

  // A shadow on its way: made from `source` into `shadow` on a helper.
  struct Job {
    std::shared_ptr<LabelShadowEffect::Picture> picture;
    QImage source;
    QImage shadow;
  };
  struct Pending {
    // A deque: a helper's batch stays where it is while the next are added.
    std::deque<std::vector<Job>> batches;
    std::vector<std::future<void>> helpers;
  };
  std::unique_ptr<Pending> pending_;

  QLabel* look_;
  QPointF offset_;
  qreal blurRadius_;
  QColor color_;
  std::vector<Place> places_;
  QHash<QString, std::shared_ptr<const LabelShadowEffect::Picture>> shared_;
  qreal ratio_ = 0;  // of the pictures kept
  int workedOut_ = 0;
  QWidget* tipWidget_ = nullptr;
  QCursor placeCursor_;
  bool overPlace_ = false;
};

}  // namespace orbisal
