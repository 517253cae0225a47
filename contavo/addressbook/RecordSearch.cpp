/*
 * Picks records out of a list in two ways. The search by example walks the whole list and inserts
 * each match in a new one, so the searched list stays as it is. The letter filter copies nothing:
 * it describes a stretch of the list by a start and a count. That works because counting stops at
 * the first record that fails, so it relies on passing records standing next to each other.
 */
#include "RecordSearch.h"

#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

RecordList FindMatching(const RecordList& records, const ContactRecord& example) {
    ContactRecord query = example;
    // Folded once here, so that only the record's side is folded per comparison.
    for (std::string& text : query.texts)
        text = Upper(text);
    // One zero part switches the date test off: month 5, day 0, year 2020 matches any date.
    const bool withDate = query.year != 0 && query.month != 0 && query.day != 0;
    const bool withNum = query.num.ToDouble() != 0.0;
    RecordList results;
    records.ForEach([&](const ContactRecord& record, std::int32_t) {
        for (std::size_t f = 0; f < query.texts.size(); ++f) {
            const std::string& wanted = query.texts[f];
            if (!wanted.empty() && Upper(record.texts[f]).find(wanted) == std::string::npos) return;
        }
        if (withNum && !(record.num == query.num)) return;
        if (withDate &&
            (record.year != query.year || record.month != query.month || record.day != query.day))
            return;
        if ((record.checkBox1 != 0) != (query.checkBox1 != 0) ||
            (record.checkBox2 != 0) != (query.checkBox2 != 0))
            return;
        results.InsertSorted(record);
    });
    return results;
}

bool LetterFilter::Passes(const ContactRecord& record) const {
    return PassesKey(KeyCharacter(record));
}

bool LetterFilter::PassesKey(unsigned char keyCharacter) const {
    const unsigned char key = FoldCase(keyCharacter);
    switch (kind) {
    case AllItems:
        return true;
    case NumbersSymbols:
        return !(key >= 'A' && key <= 'Z');
    case Letter:
        return key == static_cast<unsigned char>(letter);
    }
    return false;
}

FilteredRun FindRun(const RecordList& records, const LetterFilter& filter) {
    FilteredRun run;
    // A letter start of 4 makes position 5 the first one tested; the other kinds start from the
    // head, at position 0.
    run.listStart =
        filter.kind == LetterFilter::Letter ? records.FindLetterStart(filter.letter) : -1;
    for (std::int32_t p = run.listStart + 1; p < records.Size(); ++p) {
        if (!filter.PassesKey(records.KeyCharacterAt(p))) break;
        ++run.count;
    }
    return run;
}

} // namespace brindle
