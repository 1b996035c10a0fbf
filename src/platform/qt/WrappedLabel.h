#pragma once

// A word-wrapped label that remembers its height for each width it was
// asked about, until its text, font or style changes. A layout asks each of
// its wrapped labels for the height at a width many times while it settles
// (a page's first show asks hundreds of times), and QLabel lays its text out
// anew for every answer. The answers are QLabel's own, so the label looks
// and sits exactly as a plain wrapped QLabel would.
//
// For labels that, once made, change only their text, font or style; a
// change of margin, indent, alignment or text format after the first layout
// is not noticed.

#include <QLabel>
#include <QString>

#include <utility>
#include <vector>

namespace orbisal {

class WrappedLabel : public QLabel {
 public:
  explicit WrappedLabel(QWidget* parent = nullptr);
  int heightForWidth(int width) const override;
  // How many heights were worked out (for tests).
  int Measured() const { return measured_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  mutable QString measuredText_;
  mutable std::vector<std::pair<int, int>> heights_;  // (width, height), the few widths of one layout
  // The narrowest width measured whose height is the one-line-per-paragraph
  // height (-1: none yet).
  mutable int fewestLinesFrom_ = -1;
  mutable int measured_ = 0;
};

}  // namespace orbisal
