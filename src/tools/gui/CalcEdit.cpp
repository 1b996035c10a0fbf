#include "tools/gui/CalcEdit.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace orbisal::tools {

CalcEdit::CalcEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight);
  QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
  drop->setToolTip("Calculator");
  connect(drop, &QAction::triggered, this, &CalcEdit::DropDown);

  popup_ = new QFrame(this, Qt::Popup);
  popup_->setObjectName("CalcPopup");
  popup_->setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(popup_);
  column->setContentsMargins(4, 4, 4, 4);
  display_ = new QLabel("0", popup_);
  display_->setObjectName("CalcDisplay");
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFrameShape(QFrame::Panel);
  display_->setFrameShadow(QFrame::Sunken);
  display_->setMinimumHeight(display_->fontMetrics().height() + 8);
  column->addWidget(display_);
  auto* keys = new QGridLayout;
  keys->setSpacing(2);
  column->addLayout(keys);
  const struct {
    const char* caption;
    char key;
  } buttons[4][5] = {
      {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"\u00F7", '/'}, {"C", 'C'}},
      {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"\u00D7", '*'}, {"\u2190", 'B'}},
      {{"1", '1'}, {"2", '2'}, {"3", '3'}, {"\u2212", '-'}, {"\u00B1", 'N'}},
      {{"0", '0'}, {".", '.'}, {"=", '='}, {"+", '+'}, {"OK", 'K'}},
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) {
      auto* button = new QPushButton(QString::fromUtf8(buttons[r][c].caption), popup_);
      button->setFocusPolicy(Qt::NoFocus);
      button->setMinimumWidth(button->fontMetrics().horizontalAdvance("OK") + 16);
      const char key = buttons[r][c].key;
      connect(button, &QPushButton::clicked, this, [this, key] { key == 'K' ? Accept() : PressKey(key); });
      keys->addWidget(button, r, c);
    }
  popup_->installEventFilter(this);
}

double CalcEdit::Value() const {
  const QLocale locale;
  QString digits = text();
  digits.remove(locale.groupSeparator());
  bool ok = false;
  const double value = locale.toDouble(digits, &ok);
  return ok ? value : 0;
}

void CalcEdit::SetValue(double value) {
  const QLocale locale;
  const QString group = locale.groupSeparator();
  const QString point = locale.decimalPoint();
  setText(QString::fromStdString(FieldNumberText(value, group.size() == 1 && group[0].unicode() < 0x80
                                                            ? static_cast<char>(group[0].unicode())
                                                            : ',',
                                                 point.size() == 1 && point[0].unicode() < 0x80
                                                     ? static_cast<char>(point[0].unicode())
                                                     : '.')));
}

void CalcEdit::DropDown() {
  calculator_.SetValue(Value());
  display_->setText(QString::fromStdString(calculator_.Display()));
  popup_->adjustSize();
  popup_->move(mapToGlobal(QPoint(width() - popup_->width(), height())));
  popup_->show();
  popup_->setFocus();
}

void CalcEdit::PressKey(char key) {
  calculator_.Press(key);
  display_->setText(QString::fromStdString(calculator_.Display()));
}

void CalcEdit::Accept() {
  calculator_.Press('=');
  if (!calculator_.Failed()) SetValue(calculator_.Value());
  popup_->hide();
}

bool CalcEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == popup_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: Accept(); return true;
      case Qt::Key_Escape: popup_->hide(); return true;
      case Qt::Key_Backspace: PressKey('B'); return true;
      case Qt::Key_Delete: PressKey('C'); return true;
      default: break;
    }
    const QString typed = key->text();
    if (typed.size() == 1 && QString("0123456789.+-*/=").contains(typed[0])) {
      PressKey(typed[0].toLatin1());
      return true;
    }
    if (typed == QLocale().decimalPoint()) {
      PressKey('.');
      return true;
    }
  }
  return QLineEdit::eventFilter(watched, event);
}

}  // namespace orbisal::tools
