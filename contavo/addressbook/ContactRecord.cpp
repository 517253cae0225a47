/*
 * Builds a record's display name and puts records in order by it, with a-z and A-Z held equal.
 * Functions taking a whole record narrow it to three views with NameTextsOf and pass these on. The
 * same order is reached in three ways: NameKey builds the folded name, CompareNames walks two
 * names side by side, and NameKeyPrefix writes the leading folded bytes into a buffer. They must
 * agree on how a name is put together, or records sorted by one would be out of order for another.
 */
#include "ContactRecord.h"

#include <cstring>

#include "kit/text/ByteWords.h"
#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

// Indexed by Field, so the order must follow the enum. A name left out would still compile and
// leave an empty view at the end.
constexpr std::array<std::string_view, TextFieldCount> kFieldNames = {
    "First Name", "Last Name", "Company Name", "Address1", "Address2", "City",   "State",
    "Zip Code",   "Country",   "Phone",        "Fax",      "Email1",   "Email2", "Notes"};

} // namespace

std::string_view FieldName(Field field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

// The views point into the record's own strings and last until those change or go away.
NameTexts NameTextsOf(const ContactRecord& record) {
    return {record[LastName], record[FirstName], record[CompanyName]};
}

ContactRecord BlankRecord() {
    ContactRecord record;
    record.num = Real48(Real48::Bytes{0x81, 0, 0, 0, 0, 0x80});
    return record;
}

std::string DisplayName(const NameTexts& names) {
    // One name is enough to keep the separator: last "Smith" alone gives "Smith, " and first "Ann"
    // alone gives ", Ann".
    if (!names.last.empty() || !names.first.empty()) {
        std::string name;
        name.reserve(names.last.size() + 2 + names.first.size());
        name.append(names.last).append(", ").append(names.first);
        return name;
    }
    return std::string(names.company);
}

std::string DisplayName(const ContactRecord& record) {
    return DisplayName(NameTextsOf(record));
}

// The first name plays no part: first "Ann" with company "Zeta" is displayed as ", Ann" but gives
// 'Z' here. Case is not folded.
unsigned char KeyCharacter(const NameTexts& names) {
    if (!names.last.empty()) return static_cast<unsigned char>(names.last.front());
    if (!names.company.empty()) return static_cast<unsigned char>(names.company.front());
    return 0;
}

unsigned char KeyCharacter(const ContactRecord& record) {
    return KeyCharacter(NameTextsOf(record));
}

std::string NameKey(const ContactRecord& record) {
    std::string key = DisplayName(record);
    for (char& c : key)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return key;
}

namespace {

// Walks the display name of a record byte by byte without building it.
class NameCursor {
public:
    explicit NameCursor(const NameTexts& names) {
        if (!names.last.empty() || !names.first.empty()) {
            parts_ = {names.last, ", ", names.first};
            count_ = 3;
        } else {
            parts_[0] = names.company;
            count_ = 1;
        }
        Settle();
    }
    bool AtEnd() const { return part_ >= count_; }
    unsigned char Byte() const {
        return FoldCase(static_cast<unsigned char>(parts_[part_][index_]));
    }
    void Next() {
        ++index_;
        Settle();
    }

private:
    // Keeps the rule that the cursor is at a byte or at the end. It loops because parts may be
    // empty: after the space of "Smith, " it steps past the separator and then past the empty
    // first name.
    void Settle() {
        while (part_ < count_ && index_ >= parts_[part_].size()) {
            ++part_;
            index_ = 0;
        }
    }
    std::array<std::string_view, 3> parts_{};
    std::size_t count_ = 0;
    std::size_t part_ = 0;
    std::size_t index_ = 0;
};

} // namespace

int CompareNames(const NameTexts& a, const NameTexts& b) {
    NameCursor x(a), y(b);
    for (; !x.AtEnd() && !y.AtEnd(); x.Next(), y.Next()) {
        if (x.Byte() != y.Byte()) return x.Byte() < y.Byte() ? -1 : 1;
    }
    // One name ran out first, and the shorter goes before: "Smith, A" precedes "Smith, Ann".
    return x.AtEnd() ? (y.AtEnd() ? 0 : -1) : 1;
}

int CompareNames(const ContactRecord& a, const ContactRecord& b) {
    return CompareNames(NameTextsOf(a), NameTextsOf(b));
}

namespace {

// FoldCase on every byte of a word at once: a byte a..z loses 0x20.
std::uint64_t FoldCaseWord(std::uint64_t word) {
    // Relies on a marked byte having just its top bit set, as 0x80 >> 2 is 0x20. No borrow reaches
    // the next byte, since a marked one is at least 0x61.
    return word - (LowerCaseBytes(word) >> 2);
}

void FoldCaseBytes(unsigned char* bytes, std::size_t count) {
    std::size_t k = 0;
    for (; k + 8 <= count; k += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + k, 8);
        word = FoldCaseWord(word);
        std::memcpy(bytes + k, &word, 8);
    }
    for (; k < count; ++k)
        bytes[k] = FoldCase(bytes[k]);
}

} // namespace

std::size_t NameKeyPrefix(const NameTexts& names, unsigned char* out, std::size_t most) {
    // The parts are copied as they are and folded afterwards, a word at a
    // time: building the keys is a good part of reading a big book.
    const bool person = !names.last.empty() || !names.first.empty();
    const std::array<std::string_view, 3> parts =
        person ? std::array<std::string_view, 3>{names.last, ", ", names.first}
               : std::array<std::string_view, 3>{names.company, {}, {}};
    std::size_t length = 0;
    for (const std::string_view part : parts) {
        // length counts whole parts, even those cut off, so it can pass `most`; a plain
        // subtraction would then wrap. With `most` 8, "Smith" and "Ann" write "SMITH, A" and
        // return 10.
        const std::size_t room = length < most ? most - length : 0;
        const std::size_t count = part.size() < room ? part.size() : room;
        // An unused part has a null pointer, which memcpy must not be given even for zero bytes.
        if (count > 0) std::memcpy(out + length, part.data(), count);
        length += part.size();
    }
    FoldCaseBytes(out, length < most ? length : most);
    return length;
}

// Texts are compared with case, so two records that CompareNames holds equal can differ here. Box
// bytes 1 and 5 both mean on and match.
bool RecordsEqual(const ContactRecord& a, const ContactRecord& b) {
    return a.texts == b.texts && a.num == b.num && a.year == b.year && a.month == b.month &&
           a.day == b.day && (a.checkBox1 != 0) == (b.checkBox1 != 0) &&
           (a.checkBox2 != 0) == (b.checkBox2 != 0);
}

} // namespace brindle
