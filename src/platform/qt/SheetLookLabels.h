#pragma once

// Labels drawn in one colour on whatever is behind them, as the label style
// sheet "color: <colour>; background: transparent;" draws them, without a
// style sheet of their own.
//
// A style sheet gives each widget a style object of its own, a parse and a
// polish by its rules; a page of a hundred such labels spends most of its
// first show there. The sheet's look on a label's text is its palette's
// window text colour, so the labels get that colour in their palette
// instead. The one other place the sheet shows is a label's tooltip: Qt
// styles the tip by the rules of the widget it is shown for, so the labels'
// tips are shown for a hidden carrier that holds the same sheet, and they
// look as they would with the sheet on the label.

#include <QColor>
#include <QObject>

class QLabel;
class QWidget;

namespace orbisal {

class SheetLookLabels : public QObject {
  Q_OBJECT

 public:
  // The carrier of the sheet is a hidden child of `page`.
  SheetLookLabels(QWidget* page, QColor colour);

  // Gives `label` the sheet's look.
  void Apply(QLabel* label);

  // "color: <colour>; background: transparent;".
  QString Sheet() const;

  // The hidden widget that holds the sheet: a tip shown for it looks as a
  // tip of a label with the sheet.
  QWidget* Carrier() const { return carrier_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QColor colour_;
  QWidget* carrier_;
};

}  // namespace orbisal
