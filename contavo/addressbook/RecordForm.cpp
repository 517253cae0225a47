/*
 * Turns a record into field contents and back. Read compares each field with the echo last given
 * to Shown, not with what FieldsOf built, so Shown needs the contents as the fields give them
 * back.
 */
#include "RecordForm.h"

#include "contavo/addressbook/ParseDate.h"
#include "contavo/addressbook/RecordText.h"

namespace brindle {

FormFields RecordForm::FieldsOf(const ContactRecord& record) {
    FormFields fields;
    fields.texts = record.texts;
    fields.num = FormatNum(record.num);
    fields.date = FormatDate({record.year, record.month, record.day});
    fields.box1 = record.checkBox1 != 0;
    fields.box2 = record.checkBox2 != 0;
    return fields;
}

void RecordForm::Shown(const ContactRecord& record, const FormFields& echo) {
    shown_ = Remembered{record, echo};
}

ContactRecord RecordForm::Read(const FormFields& fields) const {
    ContactRecord record = BlankRecord();
    // Both pointers are set or null together, so testing echo covers stored too.
    const ContactRecord* stored = shown_ ? &shown_->record : nullptr;
    const FormFields* echo = shown_ ? &shown_->echo : nullptr;
    for (std::size_t f = 0; f < record.texts.size(); ++f)
        record.texts[f] = echo != nullptr && fields.texts[f] == echo->texts[f] ? stored->texts[f]
                                                                               : fields.texts[f];
    record.num = echo != nullptr && fields.num == echo->num ? stored->num : ParseNum(fields.num);
    // The date is one field: a change to its day alone converts year and month from the text too.
    if (echo != nullptr && fields.date == echo->date) {
        record.year = stored->year, record.month = stored->month, record.day = stored->day;
    } else {
        const Date date = ParseDate(fields.date);
        record.year = date.year, record.month = date.month, record.day = date.day;
    }
    // A stored byte of 2 shows as ticked and stays 2 if left alone; a changed box gives 0 or 1.
    record.checkBox1 =
        echo != nullptr && fields.box1 == echo->box1 ? stored->checkBox1 : fields.box1;
    record.checkBox2 =
        echo != nullptr && fields.box2 == echo->box2 ? stored->checkBox2 : fields.box2;
    return record;
}

} // namespace brindle
