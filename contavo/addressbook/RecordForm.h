#pragma once
// What the address book form's fields hold, and the record they stand for.
//
// The form shows Num with two decimals and the date with its year in full;
// reading such a text back would round Num and could change the date. So the
// form remembers what its fields read right after a record was shown: a field
// the user left alone reads back as the stored value, bit for bit, and only a
// field the user changed is converted from its text.

#include <array>
#include <optional>
#include <string>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle {

// The fields' contents in Windows-1252: the fourteen texts, the Num and Date
// texts and the two check boxes.
struct FormFields {
    std::array<std::string, TextFieldCount> texts;
    std::string num;
    std::string date;
    bool box1 = false;
    bool box2 = false;
    friend bool operator==(const FormFields&, const FormFields&) = default;
};

class RecordForm {
public:
    // The fields that show a record: Num as FormatNum, the date as FormatDate.
    static FormFields FieldsOf(const ContactRecord& record);

    // The record has been put into the fields, which then read `echo`.
    void Shown(const ContactRecord& record, const FormFields& echo);
    // The fields no longer show a stored record (cleared, or a new one typed).
    void Forget() { shown_.reset(); }

    // The record the fields stand for: a BlankRecord filled from them. Num
    // and Date are converted from their whole texts (an empty or unreadable
    // Num gives 0) unless the field still reads as it did when the record
    // was shown; the same goes for each check box's stored byte and text.
    ContactRecord Read(const FormFields& fields) const;

private:
    struct Remembered {
        ContactRecord record;
        FormFields echo;
    };
    std::optional<Remembered> shown_;
};

} // namespace brindle
