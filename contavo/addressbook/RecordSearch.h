#pragma once
// Finding records by example, and the letter filter of the name list.

#include "contavo/addressbook/RecordList.h"

namespace brindle {

// The records that match the example, in the order InsertSorted gives them:
// every non-empty text of the example occurs in the record's text (letters
// a-z compared without case), a non-zero Num is equal, a date whose three
// numbers are all non-zero is equal, and both check boxes are equal.
RecordList FindMatching(const RecordList& records, const ContactRecord& example);

// The name list's filter: all items, numbers and symbols, or one letter.
struct LetterFilter {
    enum Kind { AllItems, NumbersSymbols, Letter };
    Kind kind = AllItems;
    char letter = 'A'; // 'A'..'Z' when kind is Letter

    bool Passes(const ContactRecord& record) const;
    bool PassesKey(unsigned char keyCharacter) const; // by the record's KeyCharacter
    friend bool operator==(const LetterFilter&, const LetterFilter&) = default;
};

// The run a filter shows: the Position of the element before it (-1: the
// head) and how many consecutive records pass, starting right after it.
struct FilteredRun {
    std::int32_t listStart = -1;
    std::int32_t count = 0;
};
FilteredRun FindRun(const RecordList& records, const LetterFilter& filter);

} // namespace brindle
