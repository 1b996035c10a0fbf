#include "tools/gui/AutoRunWindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace orbisal::tools {

namespace {

QString Boxed(const std::string& text) { return QString::fromStdString(text).replace('\r', '\n'); }

constexpr int kEntryRole = Qt::UserRole + 1;

}  // namespace

TNewAutoRunForm::TNewAutoRunForm(AutostartFolders folders, QWidget* parent)
    : QDialog(parent), folders_(std::move(folders)) {
  setObjectName("NewAutoRunForm");
  setWindowTitle("Start-up Entries");
  setFixedSize(606, 326);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName("ListView1");
  ListView1->setGeometry(0, 0, 606, 279);
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({"Program", "Path", "Entry"});
  ListView1->setColumnWidth(0, 175);
  ListView1->setColumnWidth(1, 225);
  ListView1->setRootIsDecorated(false);
  ListView1->setAlternatingRowColors(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setCursor(Qt::PointingHandCursor);
  // Even rows in the tip colour, odd rows white.
  QPalette rows = ListView1->palette();
  rows.setColor(QPalette::Base, rows.color(QPalette::ToolTipBase));
  rows.setColor(QPalette::AlternateBase, Qt::white);
  rows.setColor(QPalette::Text, Qt::black);
  ListView1->setPalette(rows);

  auto* band = new QWidget(this);
  band->setObjectName("Shape1");
  band->setGeometry(0, 281, 605, 17);
  band->setAutoFillBackground(true);
  Label1 = new QLabel(band);
  Label1->setObjectName("Label1");
  Label1->setGeometry(2, 0, 601, 17);
  Label1->setAlignment(Qt::AlignCenter);

  Button5 = new QPushButton("Add File to Current User Startup", this);
  Button5->setObjectName("Button5");
  Button5->setGeometry(0, 300, 302, 25);
  Button6 = new QPushButton("Save Registry Entries", this);
  Button6->setObjectName("Button6");
  Button6->setGeometry(304, 300, 301, 25);

  dialogs_.ask = [this](const std::string& question) {
    return QMessageBox::question(this, windowTitle(), Boxed(question)) != QMessageBox::No;
  };
  dialogs_.tell = [this](const std::string& text, bool ok) {
    if (ok) QMessageBox::information(this, windowTitle(), Boxed(text));
    else QMessageBox::warning(this, windowTitle(), Boxed(text));
  };
  dialogs_.chooseProgram = [this] {
    return QFileDialog::getOpenFileName(this, "Add File to Current User Startup", QDir::homePath()).toStdString();
  };
  dialogs_.askTitle = [this]() -> std::optional<std::string> {
    bool ok = false;
    const QString title =
        QInputDialog::getText(this, "Autorun Program Title Confirmation",
                              "Please enter the title to appear in the Startup menu.", QLineEdit::Normal, {}, &ok);
    if (!ok) return std::nullopt;
    return title.toStdString();
  };

  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ItemClicked(item); });
  connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { ItemChanged(item); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { ShowCommand(item); });
  connect(Button5, &QPushButton::clicked, this, &TNewAutoRunForm::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TNewAutoRunForm::Button6Click);
  FillList();
}

void TNewAutoRunForm::FillList() {
  entries_ = ListAutostartItems(folders_);
  const QSignalBlocker block(ListView1);
  ListView1->clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const AutostartItem& entry = entries_[i];
    auto* item = new QTreeWidgetItem(ListView1);
    item->setText(0, QString::fromStdString(entry.name));
    item->setText(1, QString::fromStdString(entry.command));
    item->setText(2, QString::fromStdString(entry.file.parent_path().string()));
    item->setToolTip(1, item->text(1));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    item->setData(0, kEntryRole, static_cast<int>(i));
  }
  const int count = ListView1->topLevelItemCount();
  ListView1->setFixedHeight(count > 15 ? 278 : 17 * count + 23);
  removed_.assign(entries_.size(), false);
}

void TNewAutoRunForm::ItemClicked(QTreeWidgetItem* item) {
  if (!item) return;
  const int index = item->data(0, kEntryRole).toInt();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  Label1->setText(QString::fromStdString(entries_[static_cast<std::size_t>(index)].file.string()));
}

void TNewAutoRunForm::ItemChanged(QTreeWidgetItem* item) {
  // The check box decides, whether it was changed by the mouse or the keys.
  if (!item) return;
  const int index = item->data(0, kEntryRole).toInt();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  entries_[static_cast<std::size_t>(index)].keep = item->checkState(0) == Qt::Checked;
}

void TNewAutoRunForm::ShowCommand(QTreeWidgetItem* item) {
  if (!item) return;
  const int index = item->data(0, kEntryRole).toInt();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  dialogs_.tell(entries_[static_cast<std::size_t>(index)].command, true);
}

void TNewAutoRunForm::Button6Click() {
  if (!dialogs_.ask(kAutostartSaveQuestion)) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    // Once out of the session's start, a second save has nothing to do.
    if (entries_[i].keep || removed_[i]) continue;
    const AutostartChange change = RemoveAutostartItem(folders_, entries_[i]);
    dialogs_.tell(change.message, change.ok);
    removed_[i] = change.ok;
  }
}

void TNewAutoRunForm::Button5Click() {
  const std::string program = dialogs_.chooseProgram();
  if (program.empty()) return;
  const std::optional<std::string> title = dialogs_.askTitle();
  if (!title) return;
  const AutostartChange change = AddAutostartProgram(folders_, program, *title);
  dialogs_.tell(change.message, change.ok);
}

void JvImgBtn7Click(QWidget& owner) {
  static QPointer<TNewAutoRunForm> window;
  if (!window) {
    window = new TNewAutoRunForm(FindAutostartFolders(qgetenv("XDG_CONFIG_HOME").toStdString(),
                                                      QDir::homePath().toStdString(),
                                                      qgetenv("XDG_CONFIG_DIRS").toStdString()),
                                 &owner);
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orbisal::tools
