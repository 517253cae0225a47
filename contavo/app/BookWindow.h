#pragma once
// TPeopleBook: the window of one address book. On the left the name list with
// the record counter and the Add/Save, Clear, Find and Delete buttons; on the
// right the form of one record, in New Record Mode or Change Record Mode.

#include <QMdiSubWindow>

#include <array>

#include "contavo/addressbook/AddressBook.h"
#include "contavo/addressbook/RecordSearch.h"
#include "kit/ui/Commands.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace brindle::ui {
class MultiLineField;
}

namespace brindle::contavo {

class ContavoFrame;
class NameListModel;

enum class RecordMode { NewRecord, ChangeRecord };

// The names list's default capacity; a window can be given another.
inline constexpr int DefaultNameListCapacity = 1000000;

class BookWindow : public QMdiSubWindow, public ui::CommandTarget {
public:
    BookWindow(ContavoFrame& frame, AddressBook book, int nameListCapacity = DefaultNameListCapacity);
    ~BookWindow() override;

    // The form.
    ContactRecord ReadForm() const;
    void ShowRecord(const ContactRecord& record);
    void ClearForm();
    void SetMode(RecordMode mode);
    RecordMode Mode() const { return mode_; }
    void UpdateCounter();

    // The buttons and commands.
    void AddOrSave();
    void Clear();
    void Find();
    void Delete();
    void SpecialCutOrCopy(bool cut);
    void SpecialPaste();
    void SelectWindowFont();
    bool Save();
    bool SaveAs();

    // The name list.
    void FullFill();
    void ShowFilter(const LetterFilter& filter);
    void OnSelectionChanged();

    // Activation as the active document window.
    void Activated();
    void Deactivated();
    // Whether the window may close: the record questions, then the file's.
    bool CanClose();

    const AddressBook& Book() const { return book_; }
    QLineEdit* Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    ui::MultiLineField* NotesField() const { return notes_; }
    QCheckBox* CheckBox(int which) const { return which == 1 ? check1_ : check2_; }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* ClearButton() const { return clearButton_; }
    QPushButton* FindButton() const { return findButton_; }
    QPushButton* DeleteButton() const { return deleteButton_; }
    QListView* NameList() const { return nameList_; }
    NameListModel& Names() const { return *names_; }
    QLabel* Counter() const { return counter_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void ApplyWindowFont();
    void SetUpCommands();
    bool Write(const std::string& path);
    std::int32_t FirstListed() const { return listStart_ + 1; } // S
    std::vector<int> SelectedRows() const;
    void DeselectAll();
    void EnableSpecialCutCopy();
    // Puts a record's name into the list where its place in the book says,
    // when that place lies within the listed run.
    void ListInserted(std::int32_t position, const ContactRecord& record);
    // Keeps the element before the listed run in step with changes before it.
    void BookInserted(std::int32_t position);
    void BookDeleted(std::int32_t position);
    void FocusFirstName();

    ContavoFrame& frame_;
    AddressBook book_;
    RecordMode mode_ = RecordMode::NewRecord;
    ContactRecord shownRecord_;
    int currentListPosition_ = 0;
    std::int32_t listStart_ = -1; // Position of the element before the listed run; -1 the head
    LetterFilter filter_;
    std::int32_t totalCount_ = 0;
    std::int32_t listedCount_ = 0;
    bool updatingList_ = false;

    // Fields in the order of the form: the 13 single-line texts with Num and
    // Date among them, then Email1 and Email2.
    std::array<QLineEdit*, 15> fields_{};
    ui::MultiLineField* notes_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QLabel* counter_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QListView* nameList_ = nullptr;
    NameListModel* names_ = nullptr;
    QWidget* form_ = nullptr;
};

// Indexes into the form's single-line fields.
enum FormField : int {
    FormFirstName, FormLastName, FormCompany, FormAddress1, FormAddress2, FormCity, FormState,
    FormZip, FormCountry, FormPhone, FormFax, FormNum, FormDate, FormEmail1, FormEmail2
};

} // namespace brindle::contavo
