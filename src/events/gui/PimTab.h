#pragma once

// The PIM tab: the contacts list with its Personal / Business / All filter,
// the form of the selected contact, adding, editing and deleting, and the
// actions on the shown contact (dial, mail, web site, copy the address).
//
// A form being added or edited is never dropped unasked: choosing another
// contact or filter first asks whether to save it.

#include <QObject>

#include <array>
#include <filesystem>

#include "events/ContactBook.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QComboBox;
class QLabel;
class QWidget;

namespace orbisal {

struct ProgramCore;
class TForm1;

class PimTab : public QObject {
  Q_OBJECT
 public:
  PimTab(TForm1& form, ProgramCore& core, std::filesystem::path programFolder, ContactKindFilter filter);
  void Start();
  ContactKindFilter Filter() const { return filter_; }

 private:
  enum class FormState { kViewing, kAdding, kEditing };

  void Build(QWidget* sheet);
  void FillList(int selectRecord);
  void ContactsListBoxClick();
  void SetEditable(bool editable);
  ContactRecord FormContact() const;
  // True when the form may be left (saved, discarded, or nothing typed).
  bool LeaveForm();
  void NewContactButton2010Click();
  void EditContactButton2010Click();
  void DeleteContactButton2010Click();
  void SetFilter(ContactKindFilter filter);
  void Dial();
  void Mail();
  void Web();
  void CopyAddress();
  // Writes every contact to the readable file "Diagnostics/CONTACTS.TXT".
  void JvImgBtn47Click();
  QWidget* Owner() const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  TForm1& form_;
  ProgramCore& core_;
  std::filesystem::path folder_;
  ContactBook book_;
  ContactKindFilter filter_;
  FormState state_ = FormState::kViewing;
  std::vector<ContactListEntry> entries_;
  int shownRecord_ = -1;
  bool filling_ = false;

  QListWidget* ContactsListBox = nullptr;
  QLabel* Label281 = nullptr;
  std::array<QPushButton*, 3> filterButtons_{};
  std::array<QLineEdit*, kContactFieldCount> edits_{};  // all but comments and kind
  QPlainTextEdit* MemoEdit = nullptr;
  QRadioButton* PersonalRad1 = nullptr;
  QRadioButton* Businessrad1 = nullptr;
  QPushButton* NewContactButton2010 = nullptr;
  QPushButton* EditContactButton2010 = nullptr;
  QPushButton* DeleteContactButton2010 = nullptr;
  // The dialling-code view.
  QLabel* Label62 = nullptr;  // to the codes
  QLabel* Label61 = nullptr;  // back to the contacts
  QWidget* Panel4 = nullptr;
  QComboBox* DiallingByCode = nullptr;
  QComboBox* DiallingByName = nullptr;
};

}  // namespace orbisal
