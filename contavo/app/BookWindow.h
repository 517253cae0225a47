#pragma once
// TPeopleBook: the window of one address book. On the left the name list with
// the record counter and the Add/Save, Clear, Find and Delete buttons; on the
// right the form of one record, in New Record Mode or Change Record Mode.

#include <array>
#include <memory>

#include "contavo/addressbook/AddressBook.h"
#include "contavo/addressbook/ListedRun.h"
#include "contavo/addressbook/RecordForm.h"
#include "contavo/app/PrintedRecords.h"
#include "contavo/labels/ui/PrintLabelsDialog.h"
#include "kit/ui/DocumentFile.h"
#include "kit/ui/DocumentWindow.h"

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

// The smallest size the window keeps when cascaded; it is also its first size.
inline constexpr int BookWindowWidth = 558;
inline constexpr int BookWindowHeight = 325;

class BookWindow : public ui::DocumentWindow {
public:
    BookWindow(ContavoFrame& frame, AddressBook book,
               int nameListCapacity = DefaultNameListCapacity);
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
    // Writes the records as delimited text, with the columns the user chooses.
    void Export();
    // Writes the records as a vCard or CSV file for today's programs.
    void ExportContacts();
    // The records a label or mail merge job prints: the form as it stands
    // (unsaved changes too), the selected names, or the whole book.
    std::unique_ptr<PrintedRecords> RecordsToPrint(RecordChoice choice) const;
    // "Print Labels with..." and the records chosen there; nothing when the
    // user closed it, or when there is nothing to print (the user is told).
    // With `startAt` it asks for the label to start at too (label printing).
    std::unique_ptr<PrintedRecords> ChooseRecordsToPrint(int* startAt = nullptr,
                                                         bool* previewing = nullptr);
    // Prints a form letter for each of the records the user chooses.
    void MailMerge();
    // One label per chosen record on the label form chosen in "Label Setup".
    void PrintLabels();
    bool Save() { return file_.Save(); }
    bool SaveAs() { return file_.SaveAs(); }

    // The name list.
    void FullFill();
    void ShowFilter(const LetterFilter& filter);
    void OnSelectionChanged();

    void Activated() override;
    void Deactivated() override;
    // Whether the window may close: the record questions, then the file's.
    bool CanClose() override;
    std::uint16_t UntitledNumber() const override { return book_.untitledNumber; }

    const AddressBook& Book() const { return book_; }
    const ListedRun& Run() const { return run_; }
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ApplyWindowFont();
    void SetUpCommands();
    // How the book's file is written and named.
    ui::DocumentFile::Hooks FileHooks();
    FormFields ReadFields() const;
    void PutFields(const FormFields& fields);
    // Makes the name list what the run says it is.
    void Mirror(const ListChange& change);
    void Fill(const LetterFilter& filter);
    // Selects the shown record's name, if it is listed.
    void SelectShownRow();
    std::vector<int> SelectedRows() const;
    void DeselectAll();
    void EnableSpecialCutCopy();
    void FocusFirstName();

    ContavoFrame& frame_;
    AddressBook book_;
    ui::DocumentFile file_;
    // Which records the name list shows and which one the form shows.
    ListedRun run_;
    // What the fields read when the shown record was put there.
    RecordForm recordForm_;
    RecordMode mode_ = RecordMode::NewRecord;
    // What the form held when it was last filled or cleared: a form that
    // differs from it has been edited.
    ContactRecord shownRecord_;
    // Set while the list is changed by the program, whose selection
    // changes are not the user's.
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
    FormFirstName,
    FormLastName,
    FormCompany,
    FormAddress1,
    FormAddress2,
    FormCity,
    FormState,
    FormZip,
    FormCountry,
    FormPhone,
    FormFax,
    FormNum,
    FormDate,
    FormEmail1,
    FormEmail2
};

} // namespace brindle::contavo
