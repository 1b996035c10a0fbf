#include "core/gui/DesktopServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Presses the button with `caption` (or closes the box when empty) once the
// box is up, and records the captions it carries.
void AnswerWith(const QString& caption, QStringList& seen) {
  QTimer::singleShot(0, [caption, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) seen << button->text();
    if (caption.isEmpty()) {
      box->close();
      if (box->isVisible()) box->done(0);  // a box that refuses to close is ended by the program
      return;
    }
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == caption) button->click();
    }
  });
}

TEST(MessageDlgCaptions, AnswerIsTheIndexOfThePressedButton) {
  const std::vector<std::string> captions{"Cancel", "Snooze 5", "Snooze 10"};
  struct Case {
    QString press;
    int answer;
  };
  const Case cases[] = {{"Cancel", 0}, {"Snooze 5", 1}, {"Snooze 10", 2}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press.toStdString());
    QStringList seen;
    AnswerWith(c.press, seen);
    EXPECT_EQ(orbisal::MessageDlgCaptions(nullptr, "Your Orbisal alarm call is ready!", QMessageBox::Information,
                                          captions),
              c.answer);
    EXPECT_EQ(seen, (QStringList{"Cancel", "Snooze 5", "Snooze 10"}));
  }
}

TEST(MessageDlgCaptions, ALoneButtonAlsoClosesTheBox) {
  QStringList seen;
  AnswerWith("", seen);
  EXPECT_EQ(orbisal::MessageDlgCaptions(nullptr, "Note", QMessageBox::Information, {"OK"}), 0);
  EXPECT_EQ(seen, QStringList{"OK"});
}

}  // namespace
