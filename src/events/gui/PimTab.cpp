/*
 * Shows the contact book as a filtered list beside a form of fields, and puts a view of the
 * international dialling codes over both. Build lays out the widgets once, then Start loads the
 * book and fills the list. Rows are positions in entries_, while shownRecord_ indexes the book's
 * full record list, so a selection passes through entries_ before the form is filled. state_ tells
 * viewing from adding and editing; two buttons change their caption and meaning with it, and
 * LeaveForm settles unsaved typing before a new row or filter takes effect.
 */
#include "events/gui/PimTab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDesktopServices>
#include <QGroupBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUrl>

#include <algorithm>

#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/system/WebAddress.h"
#include "events/ContactActions.h"
#include "events/TextLines.h"
#include "events/gui/Cp1252Text.h"
#include "events/DiallingCodes.h"
#include "events/gui/PlacedButton.h"
#include "platform/AtomicFileWriter.h"
#include "platform/PathResolver.h"

namespace orbisal {
namespace {

using F = ContactRecord;


// Places one form line: field selects the slot in edits_ and in a ContactRecord, and row counts
// lines of kRowHeight down from kTop. Comments and contact type have widgets of their own, so
// loops over kPlaces do not reach them and each must be handled separately.
struct FieldPlace {
  F::Field field;
  const char* name;
  const char* caption;  // "" for the lines that share the caption above them
  const char* hint;     // what the field holds, shown over it
  int column, row;
};
// Left column: names and numbers; right column: the postal address under
// its caption.
constexpr FieldPlace kPlaces[] = {
    {F::kTitle, "TitleEdit", "Title", "Title", 0, 0},
    {F::kSurname, "SurnameEdit", "Surname", "Surname", 0, 1},
    {F::kChristianName, "ChristianNameEdit", "Christian Name", "Christian Name", 0, 2},
    {F::kCompany, "CompanyEdit", "Company Name", "Company Name", 0, 3},
    {F::kJobTitle, "JobTitleEdit", "Job Title", "Job Title", 0, 4},
    {F::kWebsite, "WebsiteEdit", "Website Address", "Website Address", 0, 5},
    {F::kHome, "HomeEdit", "Home Telephone Number", "Home Telephone Number", 0, 6},
    {F::kMobile, "MobileEdit", "Mobile Phone Number", "Mobile Phone Number", 0, 7},
    {F::kWork, "WorkEdit", "Work Telephone Number", "Work Telephone Number", 0, 8},
    {F::kExtension, "ExtensionEdit", "Extension", "Extension", 0, 9},
    {F::kFax, "FaxEdit", "Fax Number", "Fax Number", 0, 10},
    {F::kEMail1, "EMail1Edit", "@ E-Mail Addresses", "E-Mail Addresses", 0, 11},
    {F::kEMail2, "EMail2Edit", "", "E-Mail Addresses", 0, 12},
    {F::kAddress1, "Address1Edit", "Address", "Address", 1, 1},
    {F::kAddress2, "Address2Edit", "", "Address", 1, 2},
    {F::kAddress3, "Address3Edit", "", "Address", 1, 3},
    {F::kAddress4, "Address4Edit", "", "Address", 1, 4},
    {F::kAddress5, "Address5Edit", "", "Address", 1, 5},
    {F::kAddress6, "Address6Edit", "", "Address", 1, 6},
};

// A line's top is kTop + row * kRowHeight, so row 3 starts at 6 + 3 * 23 = 75. The edits are 21
// high, which leaves a gap of 2 between lines.
constexpr int kRowHeight = 23, kTop = 6;
constexpr int kLeftEditWidth = 110, kFormRight = 572;

}  // namespace

// folder_ takes over programFolder by move, so book_ has to be built from folder_, and folder_
// must be declared before book_ in the class. The form is the parent and deletes this object.
// Nothing is read from the contacts file into the form until Start.
PimTab::PimTab(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, ContactKindFilter filter)
    : QObject(&form), form_(form), core_(core), folder_(std::move(programFolder)),
      book_(PathResolver(folder_).Resolve("Data\\CONTACTS.TXT").value_or(folder_ / "Data/CONTACTS.TXT")),
      filter_(filter) {
  Build(form_.Sheet(static_cast<int>(TabPageIndex::Pim)));
}

// Message boxes get no parent while the form is hidden, as it may be when Start reports a load
// problem.
QWidget* PimTab::Owner() const { return form_.isVisible() ? &form_ : nullptr; }

void PimTab::Build(QWidget* sheet) {
  if (!sheet) return;
  // The order must follow the values of ContactKindFilter: the loop index is cast to that type on
  // a click, and filter_ is used as the index into filterButtons_.
  const char* filterNames[3][2] = {{"RxPersonalBut", "Personal"}, {"RxBusinessBut", "Business"}, {"RxAllBut", "All"}};
  // A button group is exclusive by default, so checking one filter button unchecks the one before
  // it.
  auto* group = new QButtonGroup(this);
  // The list is as wide as its three filter buttons; the form takes the rest.
  const QFontMetrics buttonMetrics(sheet->font());
  int x = 8;
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(filterNames[k][1], sheet);
    b->setObjectName(filterNames[k][0]);
    b->setCheckable(true);
    const int width = buttonMetrics.horizontalAdvance(filterNames[k][1]) + 16;
    b->setGeometry(x, 6, width, 22);
    x += width + 2;
    group->addButton(b);
    filterButtons_[static_cast<std::size_t>(k)] = b;
    // Connected to clicked, which setChecked does not emit. Start and SetFilter can therefore
    // check a button from code without running SetFilter again.
    connect(b, &QPushButton::clicked, this, [this, k] { SetFilter(static_cast<ContactKindFilter>(k)); });
  }
  const int formLeft = x + 4;
  ContactsListBox = new QListWidget(sheet);
  ContactsListBox->setObjectName("ContactsListBox");
  // Each button advances x by its width plus 2. With widths 60, 62 and 30, x goes 8, 70, 134, 166;
  // the list is then 156 wide and ends at 164, level with the last button.
  ContactsListBox->setGeometry(8, 32, x - 10, 300);
  connect(ContactsListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing and refilling the list moves the current row too; FillList sets filling_ so that
    // those changes neither ask about typing nor load a contact halfway.
    if (filling_) return;
    if (!LeaveForm()) {
      // Stay on the contact being typed.
      const QSignalBlocker block(ContactsListBox);
      // Stays -1, meaning no row, when the shown record is not among the listed entries.
      int keep = -1;
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].record == shownRecord_) keep = static_cast<int>(i);
      ContactsListBox->setCurrentRow(keep);
      return;
    }
    // The row counts filtered entries, so under the Business filter row 0 may well be record 4.
    // Clearing the selection gives row -1 and so no record.
    shownRecord_ = row >= 0 && row < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(row)].record : -1;
    ContactsListBoxClick();
  });
  Label281 = new QLabel(sheet);
  Label281->setObjectName("Label281");
  Label281->setGeometry(8, 336, 300, 18);

  // The left column is as wide as its longest caption ("Work Telephone
  // Number"); the address column takes the rest.
  QFont captionFont = sheet->font();
  captionFont.setPointSize(8);
  const QFontMetrics metrics(captionFont);
  int leftCaptionWidth = 0;
  for (const FieldPlace& p : kPlaces)
    if (p.column == 0) leftCaptionWidth = std::max(leftCaptionWidth, metrics.horizontalAdvance(p.caption) + 6);
  // With formLeft 170 and captions 130 wide, the right column starts at 170 + 130 + 110 + 6 = 416
  // and is 572 - 416 = 156 wide. Longer captions or filter names thus narrow the address column.
  const int rightLeft = formLeft + leftCaptionWidth + kLeftEditWidth + 6;
  const int rightWidth = kFormRight - rightLeft;
  for (const FieldPlace& p : kPlaces) {
    const bool left = p.column == 0;
    const int y = kTop + p.row * kRowHeight;
    if (*p.caption) {
      // The address's caption stands above its six lines.
      auto* caption = new QLabel(p.caption, sheet);
      // The address starts at row 1 to leave room for this: its first line is at 6 + 23 = 29, so
      // the caption goes to 6.
      caption->setGeometry(left ? formLeft : rightLeft, left ? y : y - kRowHeight, left ? leftCaptionWidth : 100, 21);
      caption->setFont(captionFont);
    }
    auto* edit = new QLineEdit(sheet);
    edit->setObjectName(p.name);
    edit->setMaxLength(255);
    edit->setToolTip(p.hint);
    edit->setGeometry(left ? formLeft + leftCaptionWidth : rightLeft, y, left ? kLeftEditWidth : rightWidth, 21);
    // Indexed by field and not by position in kPlaces, so the table can be reordered without
    // touching the code that reads or fills the form.
    edits_[p.field] = edit;
  }
  auto* comments = new QLabel("Comments", sheet);
  comments->setFont(captionFont);
  comments->setGeometry(rightLeft, kTop + 7 * kRowHeight, 100, 21);
  MemoEdit = new QPlainTextEdit(sheet);
  MemoEdit->setObjectName("MemoEdit");
  MemoEdit->setToolTip("Comments");
  MemoEdit->setGeometry(rightLeft, kTop + 8 * kRowHeight, rightWidth, 2 * kRowHeight);
  auto* kind = new QGroupBox("Contact Type", sheet);
  // The two radio buttons exclude each other because they share this box as parent; SetEditable
  // also reaches the box through that parent to enable or disable both at once.
  kind->setGeometry(rightLeft, kTop + 10 * kRowHeight + 4, rightWidth, 44);
  PersonalRad1 = new QRadioButton("Personal", kind);
  PersonalRad1->setGeometry(4, 18, rightWidth / 2 - 4, 22);
  Businessrad1 = new QRadioButton("Business", kind);
  Businessrad1->setGeometry(rightWidth / 2, 18, rightWidth / 2 - 2, 22);
  PersonalRad1->setChecked(true);

  auto button = [&](const char* name, const char* text, int x, int y, int w, void (PimTab::*handler)()) {
    QPushButton* b = PlacedButton(sheet, name, text, x, y, w);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  // The last left-hand line, row 12, ends at 6 + 12 * 23 + 21 = 303, and this gives 311. A further
  // row in kPlaces would run into the buttons unless this moves down too.
  const int y = kTop + 13 * kRowHeight + 6;
  NewContactButton2010 = button("NewContactButton2010", "New Contact", formLeft, y, 96, &PimTab::NewContactButton2010Click);
  EditContactButton2010 = button("EditContactButton2010", "Edit Contact", formLeft + 100, y, 92, &PimTab::EditContactButton2010Click);
  DeleteContactButton2010 =
      button("DeleteContactButton2010", "Delete Contact", formLeft + 196, y, 104, &PimTab::DeleteContactButton2010Click);
  const int y2 = y + 28;
  button("DialButton", "Dial", formLeft, y2, 60, &PimTab::Dial);
  button("MailButton", "Mail", formLeft + 64, y2, 60, &PimTab::Mail);
  button("WebButton", "Web Site", formLeft + 128, y2, 70, &PimTab::Web);
  button("CopyAddressButton", "Copy Address", formLeft + 202, y2, 98, &PimTab::CopyAddress);
  button("JvImgBtn47", "Export", formLeft + 304, y2, 84, &PimTab::JvImgBtn47Click);
  // There is no Outlook on this desktop: its contacts button is left out.

  // The dialling-code view lies over the contacts view; a label on each
  // switches to the other.
  auto link = [](const char* name, const char* text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_Hover);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet("QLabel { color: black; } QLabel:hover { color: blue; text-decoration: underline; }");
    return l;
  };
  Label62 = link("Label62", "Click here to view the international telephone dialling codes!", sheet);
  Label62->setGeometry(8, 366, 560, 18);
  Panel4 = new QWidget(sheet);
  Panel4->setObjectName("Panel4");
  Panel4->setAutoFillBackground(true);
  Panel4->setGeometry(0, 0, 576, 392);
  auto* byCodeCaption = new QLabel("Sorted By Dialling Code ...", Panel4);
  byCodeCaption->setGeometry(16, 40, 260, 20);
  DiallingByCode = new QComboBox(Panel4);
  DiallingByCode->setObjectName("DiallingByCode");
  DiallingByCode->setGeometry(16, 62, 260, 24);
  auto* byNameCaption = new QLabel("Sorted By Country Name ...", Panel4);
  byNameCaption->setGeometry(296, 40, 260, 20);
  DiallingByName = new QComboBox(Panel4);
  DiallingByName->setObjectName("DiallingByName");
  DiallingByName->setGeometry(296, 62, 260, 24);
  for (const std::string& item : DiallingCodeItems(DiallingOrder::kByCode))
    DiallingByCode->addItem(QString::fromStdString(item));
  for (const std::string& item : DiallingCodeItems(DiallingOrder::kByName))
    DiallingByName->addItem(QString::fromStdString(item));
  for (QComboBox* box : {DiallingByCode, DiallingByName}) box->setMaxVisibleItems(20);
  Label61 = link("Label61", "Click here for the Contacts view!", Panel4);
  Label61->setGeometry(8, 366, 400, 18);
  Panel4->hide();
  // A QLabel has no clicked signal, so mouse presses on the two labels are caught in eventFilter.
  Label61->installEventFilter(this);
  Label62->installEventFilter(this);
}

// Label61 is a child of Panel4, so hiding the panel takes its own link away and uncovers Label62
// again. Returning true ends the press here; other events go on to the base class.
bool PimTab::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == Label62 || watched == Label61)) {
    // Any mouse button switches the view.
    Panel4->setVisible(watched == Label62);
    if (watched == Label62) Panel4->raise();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// Writes the book's export text, not the form, so typing that has not been saved is left out. The
// folder is created when needed, and a failed write ends here before the success message.
void PimTab::JvImgBtn47Click() {
  const std::filesystem::path folder =
      PathResolver(folder_).Resolve("Diagnostics").value_or(folder_ / "Diagnostics");
  const std::filesystem::path file = folder / "CONTACTS.TXT";
  std::string error;
  if (!WriteFileAtomically(file, book_.ExportText(), &error, ParentFolders::kCreate)) {
    QMessageBox::warning(Owner(), "Contacts", QString::fromStdString(error));
    return;
  }
  const QString path = QString::fromStdString(file.string());
  const auto answer = QMessageBox::information(
      Owner(), "Contacts",
      "Orbisal 2019 Contacts successfully saved!\n\nData can be found in the following location: \n" + path +
          "\n\nClick the OK button below to view the Contacts file.",
      QMessageBox::Ok | QMessageBox::Cancel);
  // The desktop's own viewer for text files.
  if (answer == QMessageBox::Ok) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void PimTab::Start() {
  // A damaged file was named in the start-up's one box already.
  if ((!book_.Load() || !book_.LastMessage().empty()) && !book_.Damaged())
    QMessageBox::warning(Owner(), "Contacts", Show(book_.LastMessage()));
  filterButtons_[static_cast<std::size_t>(filter_)]->setChecked(true);
  FillList(-1);
}

// Lists the contacts that pass filter_ and selects selectRecord, an index into the book's records;
// -1 asks for the first entry. It must run after the book or the filter changes, since entries_
// and shownRecord_ hold record numbers from the last listing.
void PimTab::FillList(int selectRecord) {
  filling_ = true;
  entries_ = book_.List(filter_);
  ContactsListBox->clear();
  int select = entries_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    ContactsListBox->addItem(Show(entries_[i].text));
    if (entries_[i].record == selectRecord) select = static_cast<int>(i);
  }
  // A record that was not found leaves select at 0. Asked for record 7 with record 3 listed first,
  // the numbers differ, so no row is selected instead of the wrong contact.
  if (selectRecord >= 0 && select >= 0 && entries_[static_cast<std::size_t>(select)].record != selectRecord)
    select = -1;  // the filter hides it
  ContactsListBox->setCurrentRow(select);
  shownRecord_ = select >= 0 ? entries_[static_cast<std::size_t>(select)].record : -1;
  filling_ = false;
  ContactsListBoxClick();
}

// Loads shownRecord_ into the form and returns it to viewing, discarding what was typed. Cancel
// relies on this. Without a valid record the fields are emptied and the type falls back to
// Personal.
void PimTab::ContactsListBoxClick() {
  const ContactRecord* c =
      shownRecord_ >= 0 && shownRecord_ < static_cast<int>(book_.Records().size())
          ? &book_.Records()[static_cast<std::size_t>(shownRecord_)]
          : nullptr;
  for (const FieldPlace& p : kPlaces) {
    edits_[p.field]->setText(c ? Show((*c)[p.field]) : QString());
    edits_[p.field]->setCursorPosition(0);  // a long text shows its start
  }
  MemoEdit->setPlainText(c ? Show((*c)[F::kComments]) : QString());
  (c && c->Business() ? Businessrad1 : PersonalRad1)->setChecked(true);
  // Rows count from 0 and the line from 1; with no row selected, -1 + 1 passes 0.
  Label281->setText(QString::fromStdString(ContactBook::CountLine(ContactsListBox->currentRow() + 1,
                                                                  static_cast<int>(entries_.size()),
                                                                  static_cast<int>(book_.Records().size()), filter_)));
  SetEditable(false);
  state_ = FormState::kViewing;
  NewContactButton2010->setText("New Contact");
  DeleteContactButton2010->setText("Delete Contact");
  EditContactButton2010->setVisible(true);
}

// Read-only fields still let their text be selected and copied, which disabled ones would not.
void PimTab::SetEditable(bool editable) {
  for (const FieldPlace& p : kPlaces) edits_[p.field]->setReadOnly(!editable);
  MemoEdit->setReadOnly(!editable);
  PersonalRad1->parentWidget()->setEnabled(editable);
}

// Reads the form as it stands, including unsaved typing. Store turns the widgets' text into the
// book's form, the reverse of Show when the form is filled.
ContactRecord PimTab::FormContact() const {
  ContactRecord c;
  for (const FieldPlace& p : kPlaces) c[p.field] = Store(edits_[p.field]->text());
  c[F::kComments] = Store(MemoEdit->toPlainText());
  c[F::kKind] = Businessrad1->isChecked() ? "1" : "0";
  return c;
}

// Returns whether the caller may move on. Discard resets just the state and leaves the typed text
// in the fields, so the caller has to load a contact or refill the list afterwards.
bool PimTab::LeaveForm() {
  if (state_ == FormState::kViewing) return true;
  const auto answer = QMessageBox::question(Owner(), "Contacts", "Save the contact you are typing?",
                                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Save) {
    NewContactButton2010Click();
    // The save reports failure through the state: when the book refuses the contact, the form is
    // still adding or editing, and the caller must stay.
    return state_ == FormState::kViewing;
  }
  state_ = FormState::kViewing;
  return true;
}

// Starts a new contact while viewing, and otherwise saves the one being added or edited.
// shownRecord_ is left alone while adding, so Cancel can bring back the contact shown before.
void PimTab::NewContactButton2010Click() {
  if (state_ == FormState::kViewing) {
    // Nothing typed into a book that cannot be saved.
    if (book_.Damaged()) {
      QMessageBox::warning(Owner(), "Contacts", Show(book_.Damage()));
      return;
    }
    if (static_cast<int>(book_.Records().size()) >= kMaxContacts) {
      QMessageBox::warning(Owner(), "Contacts", "Maximum of 150 Contacts reached!");
      return;
    }
    for (const FieldPlace& p : kPlaces) edits_[p.field]->clear();
    MemoEdit->clear();
    SetEditable(true);
    state_ = FormState::kAdding;
    NewContactButton2010->setText("Save Contact");
    DeleteContactButton2010->setText("Cancel");
    EditContactButton2010->setVisible(false);
    return;
  }
  // The book reports here which record the saved contact has, so that FillList can select it
  // again.
  int record = -1;
  const bool saved = state_ == FormState::kAdding ? book_.Add(FormContact(), &record)
                                                  : book_.Edit(shownRecord_, FormContact(), &record);
  if (!saved) {
    // The form keeps what was typed, so nothing is lost.
    QMessageBox::warning(Owner(), "Contacts", Show(book_.LastMessage()));
    return;
  }
  state_ = FormState::kViewing;
  FillList(record);
}

void PimTab::EditContactButton2010Click() {
  if (shownRecord_ < 0) return;
  if (book_.Damaged()) {
    QMessageBox::warning(Owner(), "Contacts", Show(book_.Damage()));
    return;
  }
  SetEditable(true);
  state_ = FormState::kEditing;
  NewContactButton2010->setText("Save Contact");
  DeleteContactButton2010->setText("Cancel");
  EditContactButton2010->setVisible(false);
}

void PimTab::DeleteContactButton2010Click() {
  // While adding or editing this button is Cancel, and nothing in the book changes.
  if (state_ != FormState::kViewing) {
    state_ = FormState::kViewing;
    ContactsListBoxClick();  // the stored values come back
    return;
  }
  if (shownRecord_ < 0) return;
  if (book_.Damaged()) {
    QMessageBox::warning(Owner(), "Contacts", Show(book_.Damage()));
    return;
  }
  if (QMessageBox::question(Owner(), "Delete Contact", "Delete Contact?") != QMessageBox::Yes) return;
  if (!book_.Delete(shownRecord_)) {
    QMessageBox::warning(Owner(), "Contacts", Show(book_.LastMessage()));
    return;
  }
  // The deleted record's number must not be used again, so the list is rebuilt and starts from its
  // first entry.
  FillList(-1);
}

void PimTab::SetFilter(ContactKindFilter filter) {
  if (!LeaveForm()) {
    // The click has already checked the new button; checking the old one again makes the group
    // show the filter still in force.
    filterButtons_[static_cast<std::size_t>(filter_)]->setChecked(true);
    return;
  }
  filter_ = filter;
  // The settings keep the view for the next start ("Favourite Contact: ").
  core_.settings.FavouriteContact = static_cast<int>(filter);
  FillList(-1);
}

void PimTab::Dial() {
  // Takes the home number, or the mobile number when home is empty, from the fields and not the
  // stored record, so a number being typed can be dialled.
  const std::string uri = TelephoneUri(Store(edits_[F::kHome]->text().isEmpty() ? edits_[F::kMobile]->text()
                                                                                   : edits_[F::kHome]->text()));
  if (uri.empty()) return;
  // Through the desktop's telephone handler; without one the number is
  // copied for the user to dial.
  if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(uri)))) {
    // Drops the four characters of "tel:" so that the bare number is copied.
    QApplication::clipboard()->setText(QString::fromStdString(uri.substr(4)));
    QMessageBox::information(Owner(), "Contacts", "No telephone program is set up; the number was copied.");
  }
}

void PimTab::Mail() {
  const QString address = edits_[F::kEMail1]->text().trimmed();
  if (address.isEmpty()) return;
  QUrl url;
  url.setScheme("mailto");
  url.setPath(address, QUrl::DecodedMode);  // "?" and "&" stay part of the address
  QDesktopServices::openUrl(url);
}

void PimTab::Web() {
  DesktopWebOpener opener(Owner());
  OpenWebSite(ContactWebAddress(Store(edits_[F::kWebsite]->text())), folder_, opener);
}

// Builds the address from the form, so unsaved changes are copied too.
void PimTab::CopyAddress() { QApplication::clipboard()->setText(Show(PostalAddressText(FormContact()))); }

}  // namespace orbisal
