#pragma once
// "Label Form Characteristics": the name, the sheet's rows and columns, the
// label's size and the page margins of one form, shown in inches or
// centimetres. The units switch converts the four measures at once and is
// the program's choice from then on, whether the dialog ends with OK or not.

#include <QDialog>

#include <array>
#include <cstdint>

#include "contavo/labels/LabelFormEntries.h"

class QPushButton;
class QRadioButton;

namespace brindle::ui {
class Cp1252LineEdit;
class SystemDialogs;
} // namespace brindle::ui

namespace brindle::contavo {

class LabelFormDialog : public QDialog {
public:
    // `forms` are checked for a duplicate name; `units` is the program's.
    LabelFormDialog(QWidget* owner, ui::SystemDialogs& dialogs, const LabelFormList& forms,
                    const LabelForm& form, std::uint8_t& units);

    // The values saved by OK.
    const LabelForm& Saved() const { return saved_; }

    ui::Cp1252LineEdit* Field(LabelFormField field) const { return fields_[field]; }
    QRadioButton* InchesButton() const { return inches_; } // 105
    QRadioButton* CmButton() const { return cm_; }         // 106
    QPushButton* OkButton() const { return ok_; }          // 1
    QPushButton* CancelButton() const { return cancel_; }  // 2

private:
    void BuildFields();
    void SwitchUnits(bool toCentimetres);
    LabelFormEntries Entries() const;
    void Save();

    ui::SystemDialogs& dialogs_;
    const LabelFormList& forms_;
    // The form as it was when the dialog opened: its name may be kept, and
    // so may the measures the user left as shown.
    LabelForm opened_;
    std::uint8_t& units_;
    LabelForm saved_;
    std::array<ui::Cp1252LineEdit*, LabelFormFieldCount> fields_{};
    QRadioButton* inches_ = nullptr;
    QRadioButton* cm_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brindle::contavo
