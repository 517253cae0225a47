#include "ContactRecord.h"

#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

constexpr std::array<std::string_view, TextFieldCount> kFieldNames = {
    "First Name", "Last Name", "Company Name", "Address1", "Address2", "City",   "State",
    "Zip Code",   "Country",   "Phone",        "Fax",      "Email1",   "Email2", "Notes"};

} // namespace

std::string_view FieldName(Field field) {
    return kFieldNames[static_cast<std::size_t>(field)];
}

ContactRecord BlankRecord() {
    ContactRecord record;
    record.num = Real48(Real48::Bytes{0x81, 0, 0, 0, 0, 0x80});
    return record;
}

std::string DisplayName(const ContactRecord& record) {
    const std::string& last = record[LastName];
    const std::string& first = record[FirstName];
    if (!last.empty() || !first.empty()) {
        std::string name;
        name.reserve(last.size() + 2 + first.size());
        name.append(last).append(", ").append(first);
        return name;
    }
    return record[CompanyName];
}

unsigned char KeyCharacter(const ContactRecord& record) {
    if (!record[LastName].empty()) return static_cast<unsigned char>(record[LastName][0]);
    if (!record[CompanyName].empty()) return static_cast<unsigned char>(record[CompanyName][0]);
    return 0;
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
    explicit NameCursor(const ContactRecord& record) {
        if (!record[LastName].empty() || !record[FirstName].empty()) {
            parts_ = {record[LastName], ", ", record[FirstName]};
            count_ = 3;
        } else {
            parts_[0] = record[CompanyName];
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

int CompareNames(const ContactRecord& a, const ContactRecord& b) {
    NameCursor x(a), y(b);
    for (; !x.AtEnd() && !y.AtEnd(); x.Next(), y.Next()) {
        if (x.Byte() != y.Byte()) return x.Byte() < y.Byte() ? -1 : 1;
    }
    return x.AtEnd() ? (y.AtEnd() ? 0 : -1) : 1;
}

bool RecordsEqual(const ContactRecord& a, const ContactRecord& b) {
    return a.texts == b.texts && a.num == b.num && a.year == b.year && a.month == b.month &&
           a.day == b.day && (a.checkBox1 != 0) == (b.checkBox1 != 0) &&
           (a.checkBox2 != 0) == (b.checkBox2 != 0);
}

} // namespace brindle
