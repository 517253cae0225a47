/*
 * Shows one label form as editable text and turns the text back into a form. The constructor fills
 * the edits in the current units, a click on the other unit rewrites the measures, and Save builds
 * a form from the entries and checks it. Only a form that passes reaches `saved_` and closes the
 * dialog. The list of forms and the units are held by reference, so both must outlive the dialog.
 */
#include "LabelFormDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "contavo/labels/LabelFormProblem.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

namespace {

// The longest text each edit keeps; the rest could not be read anyway.
constexpr int MaxEntryLength = 254;

struct Pair {
    const char* caption;
    LabelFormField first;
    const char* firstLabel;
    LabelFormField second;
    const char* secondLabel;
};

// The three groups, left to right, each with two edits.
constexpr Pair Groups[] = {
    {"Label Sheet:", LabelEntryRows, "Rows", LabelEntryColumns, "Columns"},
    {"Individual Label:", LabelEntryWidth, "Width", LabelEntryHeight, "Height"},
    {"Label Page Margins:", LabelEntryLeft, "Left", LabelEntryTop, "Top"},
};

} // namespace

// `saved_` starts as the form passed in, so Saved() returns that form unchanged until Save
// succeeds.
LabelFormDialog::LabelFormDialog(QWidget* owner, ui::SystemDialogs& dialogs,
                                 const LabelFormList& forms, const LabelForm& form,
                                 std::uint8_t& units)
    : QDialog(owner), dialogs_(dialogs), forms_(forms), opened_(form), units_(units), saved_(form) {
    setWindowTitle("Label Form Characteristics");
    setModal(true);
    setFixedSize(490, 194);
    // Must come before the texts are set: until it has run, the pointers in `fields_` are null.
    BuildFields();
    const LabelFormEntries entries = EntriesForForm(form, InCentimetres(units_));
    for (std::size_t field = 0; field < LabelFormFieldCount; ++field)
        fields_[field]->setText(ui::FromCp1252(entries[field]));

    inches_ = new QRadioButton("inches", this);
    inches_->setGeometry(14, 154, 80, 22);
    cm_ = new QRadioButton("cm", this);
    cm_->setGeometry(96, 154, 60, 22);
    auto* group = new QButtonGroup(this);
    group->addButton(inches_);
    group->addButton(cm_);
    (InCentimetres(units_) ? cm_ : inches_)->setChecked(true);
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(306, 152, 80, 28);
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setGeometry(396, 152, 80, 28);

    // Connected only after the current unit has been checked, so opening the dialog converts
    // nothing. A switch toggles both buttons, one off and one on; acting on the "on" signal alone
    // gives one conversion per switch.
    connect(inches_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SwitchUnits(false);
    });
    connect(cm_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SwitchUnits(true);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { Save(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    fields_[LabelEntryName]->setFocus();
    fields_[LabelEntryName]->selectAll();
}

void LabelFormDialog::BuildFields() {
    const auto makeEdit = [this](LabelFormField field, QWidget* parent, QRect place) {
        auto* edit = new ui::Cp1252LineEdit(parent);
        edit->setMaxLength(MaxEntryLength);
        edit->setGeometry(place);
        if (field != LabelEntryName) edit->setAlignment(Qt::AlignRight);
        fields_[field] = edit;
    };
    auto* nameLabel = new QLabel("Label Form Name:", this);
    nameLabel->setGeometry(14, 14, 110, 22);
    makeEdit(LabelEntryName, this, QRect(128, 13, 348, 24));
    int x = 12;
    for (const Pair& pair : Groups) {
        auto* box = new QGroupBox(pair.caption, this);
        box->setGeometry(x, 48, 148, 94);
        auto* firstLabel = new QLabel(pair.firstLabel, box);
        firstLabel->setGeometry(10, 28, 56, 22);
        makeEdit(pair.first, box, QRect(68, 27, 70, 24));
        auto* secondLabel = new QLabel(pair.secondLabel, box);
        secondLabel->setGeometry(10, 60, 56, 22);
        makeEdit(pair.second, box, QRect(68, 59, 70, 24));
        // Boxes 148 wide at steps of 160 leave gaps of 12: they start at 12, 172 and 332, and the
        // last ends at 480 of the dialog's 490.
        x += 160;
    }
}

// Works on the text now in the edits, so measures typed but not yet saved are converted too. Name,
// rows and columns are not written back.
void LabelFormDialog::SwitchUnits(bool toCentimetres) {
    LabelFormEntries entries = Entries();
    // The qualifier is needed: inside the class the member SwitchUnits hides the free function of
    // the same name.
    brindle::SwitchUnits(entries, units_, toCentimetres);
    for (const LabelFormField field : MeasureFields)
        fields_[field]->setText(ui::FromCp1252(entries[field]));
}

LabelFormEntries LabelFormDialog::Entries() const {
    LabelFormEntries entries;
    for (std::size_t field = 0; field < LabelFormFieldCount; ++field)
        entries[field] = ui::ToCp1252(fields_[field]->text());
    return entries;
}

void LabelFormDialog::Save() {
    const LabelForm form = FormFromEntries(Entries(), InCentimetres(units_), opened_);
    // The name the form opened with is passed along so that a form can keep its own name without
    // counting as a duplicate.
    if (LabelFormNameTaken(forms_, form.name, opened_.name)) {
        dialogs_.Message(this, "Label form name already used. Please use another name");
        fields_[LabelEntryName]->setFocus();
        return;
    }
    // A form that cannot hold a label would only be refused when printing.
    if (const auto fault = FindLabelFormFault(form)) {
        // As with a taken name, the dialog stays open with the entries as typed; the fault's field
        // number picks the edit to correct.
        dialogs_.Message(this, QString::fromStdString(fault->reason));
        fields_[fault->field]->setFocus();
        fields_[fault->field]->selectAll();
        return;
    }
    // Stored before accept(), because the caller reads Saved() as soon as exec() returns.
    saved_ = form;
    accept();
}

} // namespace brindle::contavo
