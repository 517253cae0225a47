#pragma once
// One record of a contacts file made into a book's record, following the
// targets of the file's columns, with everything it loses on the way.
//
// Each field takes the first non-empty text offered for it, in order of
// preference and then of the file. Texts left over that differ from the one
// taken are losses: a further phone, fax or e-mail address (e-mail addresses
// first fill whichever of Email1 and Email2 is free), a further address line.
// The address fields come from one address only: the preferred one among
// those that have a part filled in (the work address before the home
// address); the parts of any other are lost as a further address. A full
// name fills First and Last Name only when no column gives either of them,
// even an empty one. Texts then become Windows-1252 (see Cp1252Fit.h); Num,
// Date and the check boxes read as ContactValues.h says, keeping the blank
// record's value when empty or unreadable.

#include <array>
#include <cstddef>
#include <vector>

#include "contavo/addressbook/ContactRecord.h"
#include "contavo/addressbook/PackedRecord.h"
#include "contavo/contacts/ContactLoss.h"
#include "contavo/contacts/ContactSource.h"
#include "contavo/contacts/Cp1252Fit.h"

namespace brindle {

struct ConvertedRecord {
    ContactRecord record;
    std::vector<Loss> losses; // empty when the record is kept whole
    std::size_t number = 0;   // the record's number in the file, 1-based
};

class RecordConverter {
public:
    // The columns' targets are taken as they are now; those of columns
    // added later (a file converted as it is read) when first needed.
    explicit RecordConverter(const ContactSource& source);

    // The record at that index of source.records, as the columns' targets say.
    ConvertedRecord Convert(std::size_t index);
    // The same into `converted`, whose room is used again: for whole files.
    void Convert(std::size_t index, ConvertedRecord& converted);
    // The same, the record's texts given in `view` instead: a text that
    // needs no change is a view of the source's, not copied; the others are
    // views of converted.record's. converted.record holds only those, and
    // the values that are no texts: for filing the record at once, before
    // the source changes.
    void Convert(std::size_t index, ConvertedRecord& converted, RecordView& view);

private:
    struct Offer {
        Target target;
        std::string_view text;
        std::int32_t preference;
        std::size_t order;
        std::int32_t group;
        std::uint32_t split; // for Street, as SourceValue::split
    };
    void TakeNewColumns();
    void Gather(const SourceRecord& record);
    void KeepOneAddress(std::vector<Loss>& losses);
    void SplitStreets();
    void NamesFromFullName();
    bool RivalsInOrder() const; // sorting would change nothing that is read
    void SortOffers();
    void FillFields(ConvertedRecord& converted);
    void SetText(ConvertedRecord& converted, Target field, std::string_view utf8);
    void SetValue(ConvertedRecord& converted, Target field, std::string_view text);

    RecordView* view_ = nullptr; // where texts go, while converting into one
    const ContactSource& source_;
    Cp1252Fitter fitter_;
    std::vector<Offer> offers_; // of the record being converted
    std::vector<const Offer*> spareEmails_;
    FittedText fitted_;
    std::array<std::string, RecordFieldCount> dropped_; // texts a field could not take
    std::vector<Target> targets_;                       // of each column
    std::vector<std::uint32_t> nameColumns_;            // the columns for First or Last Name
    bool namesGiven_ = false; // the record has such a column, though empty
};

} // namespace brindle
