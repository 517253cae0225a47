/*
 * Builds the form and the name list of an address book window and moves records between the
 * controls and the book. Field texts leave the controls through ReadFields, become a record in
 * recordForm_ and go to run_ when added or saved; the ListChange that run_ returns is then
 * mirrored into the name list. The mode decides whether the Add button adds a record or saves the
 * shown one, and shownRecord_ is the baseline that tells an edited form from an untouched one. The
 * controls have to exist before the mode is set or the form is read.
 */
#include "BookWindow.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/FittedLabel.h"
#include "kit/ui/FontConversion.h"

namespace brindle::contavo {

namespace {

// The record field each single-line form field holds (Num and Date have none).
constexpr std::array<int, 15> kFieldOfForm = {FirstName, LastName, CompanyName, Address1, Address2,
                                              City,      State,    ZipCode,     Country,  Phone,
                                              Fax,       -1,       -1,          Email1,   Email2};

struct Place {
    int x, y, w, h;
};

// Same order as FormField, so one index means the same field here, in fields_ and in kFieldOfForm.
// A new or moved field has to change in all of them.
constexpr std::array<Place, 15> kFieldPlaces = {{
    {225, 10, 115, 20},
    {345, 10, 120, 20},
    {225, 37, 240, 20},
    {225, 64, 240, 20},
    {225, 91, 240, 20},
    {225, 118, 115, 20},
    {345, 118, 35, 20},
    {385, 118, 75, 20},
    {225, 145, 155, 20},
    {225, 172, 115, 20},
    {345, 172, 120, 20},
    {225, 199, 115, 20},
    {345, 199, 120, 20},
    {225, 226, 115, 20},
    {345, 226, 120, 20},
}};

} // namespace

// book_ is declared before file_ and run_, so it already holds the moved book when those two are
// built from its parts. Changing the order of the declarations would hand them a book that is not
// constructed yet.
BookWindow::BookWindow(ContavoFrame& frame, AddressBook book, int nameListCapacity)
    : DocumentWindow(frame), frame_(frame), book_(std::move(book)),
      file_(frame.Dialogs(), this, book_.path, book_.file, FileHooks()),
      run_(book_.records, nameListCapacity) {
    setWindowTitle(ui::PathText(book_.Caption()));
    // Comes before BuildControls, which sets it as the model of the name list.
    names_ = new NameListModel(run_, this);
    BuildControls();
    SetUpCommands();

    SetMode(RecordMode::NewRecord);
    // The baseline is read back from the empty controls, the same way later comparisons read the
    // form, so an untouched form compares equal to it.
    shownRecord_ = ReadForm();
    // Records without a path exist only in memory, so such a book counts as unsaved from the
    // start; an empty new book does not.
    book_.changed = !book_.records.IsEmpty() && book_.path.empty();
    frame_.DocumentOpened();
    frame_.SetCommandEnabled(CmSpecialPaste, !frame_.specialList.IsEmpty());

    // Set-up: the full list, the fonts, the focus and the counter.
    FullFill();
    ApplyWindowFont();
    FocusFirstName();
    UpdateCounter();
}

BookWindow::~BookWindow() = default;

void BookWindow::BuildControls() {
    // The controls keep their places; a window made smaller than they need
    // scrolls rather than hiding them.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    form_ = new QWidget;
    // Everything but the check boxes, which reach past the right edge at the
    // window's first size.
    form_->setMinimumSize(470, 296);
    scroller->setWidget(form_);
    scroller->setWidgetResizable(true);
    setWidget(scroller);
    resize(BookWindowWidth, BookWindowHeight);
    move(5, 5);
    const QFont font = ui::FontFromLogFont(HelvLogFont(10));
    form_->setFont(font);

    for (std::size_t k = 0; k < fields_.size(); ++k) {
        // Email1 and Email2 come after Num and Date, but Notes after them all.
        fields_[k] = new ui::Cp1252LineEdit(form_);
        const Place& p = kFieldPlaces[k];
        fields_[k]->setGeometry(p.x, p.y, p.w, p.h);
    }
    notes_ = new ui::MultiLineField(form_);
    notes_->setGeometry(225, 253, 240, 40);
    check1_ = new QCheckBox("CheckBox1", form_);
    check1_->setGeometry(470, 250, 120, 20);
    check2_ = new QCheckBox("CheckBox2", form_);
    check2_->setGeometry(470, 276, 120, 20);

    const std::pair<int, const char*> labels[] = {
        {13, "Name:"},       {40, "Company:"},         {67, "Address 1:"},
        {94, "Address 2:"},  {121, "City/State/Zip:"}, {148, "Country:"},
        {175, "Phone/Fax:"}, {202, "Num/Date:"},       {229, "Email Addresses:"},
        {256, "Notes:"}};
    for (const auto& [y, text] : labels) {
        auto* label = new QLabel(text, form_);
        label->setGeometry(135, y, 83, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    counter_ = new QLabel("0 records", form_);
    // UpdateCounter repeats this rectangle; the two have to move together.
    counter_->setGeometry(15, 205, 125, 20);
    counter_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const auto button = [&](const char* text, int x, int y) {
        auto* b = new QPushButton(text, form_);
        b->setGeometry(x, y, 50, 30);
        return b;
    };
    addButton_ = button("Add", 20, 225);
    addButton_->setDefault(true);
    clearButton_ = button("Clear", 80, 225);
    findButton_ = button("Find", 20, 265);
    deleteButton_ = button("Delete", 80, 265);

    nameList_ = new QListView(form_);
    nameList_->setGeometry(20, 10, 110, 190);
    nameList_->setModel(names_);
    nameList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view take one item's size for all of them instead of measuring each, which matters
    // with up to a million names.
    nameList_->setUniformItemSizes(true);
    nameList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    nameList_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Enter presses the focused button; from the other controls it presses
    // Add, the default button. The Notes field keeps it for its line breaks.
    for (QWidget* control : form_->findChildren<QWidget*>())
        if (control != notes_) control->installEventFilter(this);
    connect(addButton_, &QPushButton::clicked, this, [this] { AddOrSave(); });
    connect(clearButton_, &QPushButton::clicked, this, [this] { Clear(); });
    connect(findButton_, &QPushButton::clicked, this, [this] { Find(); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { Delete(); });
    // setModel gives the view a new selection model, so this connection has to come after it.
    // Changes made while updatingList_ is set are the program's own and are ignored.
    connect(nameList_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!updatingList_) OnSelectionChanged();
    });
}

// Returning true keeps Enter from the control itself, so that one key press leads to one action.
// Other events go on to QMdiSubWindow, which has a filter of its own.
bool BookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else
                AddOrSave();
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void BookWindow::SetUpCommands() {
    Commands().On(CmSaveBook, [this] { Save(); });
    Commands().On(CmSaveBookAs, [this] { SaveAs(); });
    Commands().On(CmWindowFont, [this] { SelectWindowFont(); });
    Commands().On(CmExport, [this] { Export(); });
    Commands().On(CmExportContacts, [this] { ExportContacts(); });
    Commands().On(CmMailMerge, [this] { MailMerge(); });
    Commands().On(CmLabelPrint, [this] { PrintLabels(); });
    Commands().On(CmSpecialCut, [this] { SpecialCutOrCopy(true); });
    Commands().On(CmSpecialCopy, [this] { SpecialCutOrCopy(false); });
    Commands().On(CmSpecialPaste, [this] { SpecialPaste(); });
    // The letter means nothing for this kind or for NumbersSymbols, but the defaulted == of
    // LetterFilter compares it too. Keeping it at 'A', the default, makes two such filters equal.
    Commands().On(CmShowAll, [this] { ShowFilter({LetterFilter::AllItems, 'A'}); });
    Commands().On(CmShowNumbers, [this] { ShowFilter({LetterFilter::NumbersSymbols, 'A'}); });
    // Needs the commands from CmShowA to CmShowZ to be consecutive and in alphabetical order:
    // CmShowA + 2 gives 'C'. The letter is captured by value, as it is gone after each turn of the
    // loop.
    for (int command = CmShowA; command <= CmShowZ; ++command) {
        const char letter = static_cast<char>('A' + (command - CmShowA));
        Commands().On(command, [this, letter] { ShowFilter({LetterFilter::Letter, letter}); });
    }
}

// Num and Date stay plain text here and become numbers only in recordForm_. Their entries in
// kFieldOfForm are -1, which the loop has to skip before the cast to an unsigned index.
FormFields BookWindow::ReadFields() const {
    FormFields fields;
    for (std::size_t k = 0; k < fields_.size(); ++k)
        if (kFieldOfForm[k] >= 0)
            fields.texts[static_cast<std::size_t>(kFieldOfForm[k])] =
                ui::ToCp1252(fields_[k]->text());
    fields.texts[Notes] = notes_->Text();
    fields.num = ui::ToCp1252(fields_[FormNum]->text());
    fields.date = ui::ToCp1252(fields_[FormDate]->text());
    fields.box1 = check1_->isChecked();
    fields.box2 = check2_->isChecked();
    return fields;
}

// The reverse of ReadFields: a field added to one has to be added to the other, or its contents
// are lost between showing a record and saving it.
void BookWindow::PutFields(const FormFields& fields) {
    for (std::size_t k = 0; k < fields_.size(); ++k)
        if (kFieldOfForm[k] >= 0)
            fields_[k]->setText(
                ui::FromCp1252(fields.texts[static_cast<std::size_t>(kFieldOfForm[k])]));
    notes_->SetText(fields.texts[Notes]);
    fields_[FormNum]->setText(ui::FromCp1252(fields.num));
    fields_[FormDate]->setText(ui::FromCp1252(fields.date));
    check1_->setChecked(fields.box1);
    check2_->setChecked(fields.box2);
}

ContactRecord BookWindow::ReadForm() const {
    return recordForm_.Read(ReadFields());
}

// The fields are read back after filling, so recordForm_ gets the text the controls really hold
// and not the text they were sent. shownRecord_ is left alone here: the caller has to set the new
// baseline, or the form may count as edited.
void BookWindow::ShowRecord(const ContactRecord& record) {
    PutFields(RecordForm::FieldsOf(record));
    recordForm_.Shown(record, ReadFields());
}

// The old record is forgotten before the form is read, so that it has no part in the new baseline.
// Edits still in the fields are dropped without a question, so anything worth keeping has to be
// stored first.
void BookWindow::ClearForm() {
    PutFields(FormFields{});
    recordForm_.Forget();
    shownRecord_ = ReadForm();
    SetMode(RecordMode::NewRecord);
    DeselectAll();
}

// New Record Mode makes run_ forget the shown record. SaveShown and ReplaceShownInPlace work on
// that record, so they have to be called before this, and also before ClearForm, which comes
// through here.
void BookWindow::SetMode(RecordMode mode) {
    mode_ = mode;
    if (mode == RecordMode::NewRecord) run_.ForgetShown();
    addButton_->setText(mode == RecordMode::NewRecord ? "Add" : "Save");
    frame_.statusText =
        mode == RecordMode::NewRecord ? "In New Record Mode." : "In Change Record Mode.";
}

void BookWindow::UpdateCounter() {
    // "1000000 of 1000000 records" needs more than the label's 125 pixels:
    // it may take the margin left of the Num/Date line, then a smaller font.
    ui::SetFittedText(counter_, QString::fromStdString(run_.CounterText()), QRect(15, 205, 125, 20),
                      155);
}

void BookWindow::FocusFirstName() {
    fields_[FormFirstName]->setFocus();
}

// Adds the form in New Record Mode; otherwise it saves the shown record, but only if the form
// differs from the baseline and the user agrees. When nothing is saved, the text stays in the
// fields while the window still goes to New Record Mode, so it then stands as the draft of a new
// record.
void BookWindow::AddOrSave() {
    const ContactRecord form = ReadForm();
    if (mode_ == RecordMode::NewRecord) {
        const ListChange change = run_.Add(form);
        // A negative position means that the record was not added. Returning here keeps the typed
        // text in the form.
        if (change.position < 0) {
            frame_.Dialogs().Message(&frame_, "Memory is dangerously low.");
            return;
        }
        Mirror(change);
        UpdateCounter();
        book_.changed = true;
        // ClearForm is about to drop the selection, which leaves nothing to copy or cut.
        frame_.SetCommandEnabled(CmSpecialCopy, false);
        frame_.SetCommandEnabled(CmSpecialCut, false);
        ClearForm();
        FocusFirstName();
    } else if (!RecordsEqual(shownRecord_, form) &&
               frame_.Dialogs().Ask(this, "Save changes to current record?",
                                    "Record has changed")) {
        const ListChange change = run_.SaveShown(form);
        Mirror(change);
        if (change.position < 0) frame_.Dialogs().Message(&frame_, "Memory is dangerously low.");
        book_.changed = true;
        UpdateCounter();
        ClearForm();
        FocusFirstName();
    }
    SetMode(RecordMode::NewRecord);
    nameList_->viewport()->update();
}

void BookWindow::Clear() {
    ClearForm();
    FocusFirstName();
}

// Only the single-line fields and the notes take the book's font; labels, buttons and the name
// list keep the one set in BuildControls. A book without a font changes nothing.
void BookWindow::ApplyWindowFont() {
    if (!book_.windowFont.HasFont()) return;
    // A font read from a file may be of any size; the screen gets a sane one.
    const QFont font = ui::ScreenFontFromLogFont(book_.windowFont.font);
    for (QLineEdit* field : fields_)
        field->setFont(font);
    notes_->setFont(font);
}

void BookWindow::SelectWindowFont() {
    ui::FontRequest request;
    request.owner = this;
    request.font = book_.windowFont.font;
    request.initFromFont = book_.windowFont.HasFont();
    // The book keeps 16 bits of the colour, and they are widened with their sign: 0x3456 becomes
    // 0x00003456, but 0x8040 becomes 0xFFFF8040.
    request.colour = static_cast<std::uint32_t>(
        static_cast<std::int32_t>(static_cast<std::int16_t>(book_.windowFont.colour)));
    const auto choice = frame_.Dialogs().ChooseFont(request);
    // Nothing has been written to the book yet, so cancelling leaves its font and its changed flag
    // as they were.
    if (!choice) return;
    book_.windowFont.font = choice->font;
    book_.windowFont.colour = static_cast<std::uint16_t>(choice->colour & 0xFFFF);
    // Tenths of a point are cut off, not rounded: 105 gives 10.
    book_.windowFont.pointSize = static_cast<std::int16_t>(choice->sizeTenths / 10);
    book_.windowFont.chosen = 1;
    ApplyWindowFont();
    book_.changed = true;
}

// The frame's commands are shared by its windows, so each activation sets them for this one.
// Special Paste depends on the frame's list, which another window may have filled in the meantime,
// and the checked filter has to follow this window's run.
void BookWindow::Activated() {
    for (const int command :
         {int{CmEditCut}, int{CmEditCopy}, int{CmEditPaste}, int{CmExport}, int{CmExportContacts},
          int{CmLabelPrint}, int{CmMailMerge}, int{CmSaveBook}, int{CmSaveBookAs}})
        frame_.SetCommandEnabled(command, true);
    // Covers every command number from CmShowAll to CmShowNumbers, so the filter commands have to
    // stay within that range.
    for (int command = CmShowAll; command <= CmShowNumbers; ++command)
        frame_.SetCommandEnabled(command, true);
    EnableSpecialCutCopy();
    frame_.SetCommandEnabled(CmSpecialPaste, !frame_.specialList.IsEmpty());
    frame_.CheckShowFilter(run_.Filter());
}

// Turns off what Activated turns on, including the three special commands, which Activated sets by
// their own conditions. A command added to one belongs in the other too.
void BookWindow::Deactivated() {
    for (const int command :
         {int{CmEditCut}, int{CmEditCopy}, int{CmEditPaste}, int{CmExport}, int{CmExportContacts},
          int{CmLabelPrint}, int{CmMailMerge}, int{CmSaveBook}, int{CmSaveBookAs},
          int{CmSpecialCut}, int{CmSpecialCopy}, int{CmSpecialPaste}})
        frame_.SetCommandEnabled(command, false);
    for (int command = CmShowAll; command <= CmShowNumbers; ++command)
        frame_.SetCommandEnabled(command, false);
}

} // namespace brindle::contavo
