#include "BookCommands.h"

#include <iomanip>
#include <istream>
#include <ostream>

#include "contavo/addressbook/BookFile.h"
#include "contavo/addressbook/BookStream.h"
#include "tools/brindle/JsonText.h"
#include "tools/brindle/RecordJson.h"
#include "tools/brindle/RecordLine.h"
#include "tools/brindle/TableText.h"

namespace brindle::cli {

namespace {

using Json = nlohmann::json;

std::optional<bool> FlagFromJson(const Json& value, std::string_view key, std::string& error) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer() && (value.get<long long>() == 0 || value.get<long long>() == 1))
        return value.get<long long>() == 1;
    error = "\"" + std::string(key) + "\" must be true or false";
    return std::nullopt;
}

// Makes a stream pass on what stopped it, for the life of this object. A
// stream that cannot hold a line (memory ran out) otherwise only marks
// itself bad, which reads like the end of the input: the records read so far
// would be written as if they were all.
class ThrowingWhenBad {
public:
    explicit ThrowingWhenBad(std::istream& in) : in_(in), before_(in.exceptions()) {
        in_.exceptions(before_ | std::ios::badbit);
    }
    ~ThrowingWhenBad() {
        try {
            in_.exceptions(before_);
        } catch (const std::ios::failure&) {
            // The caller's own mask: what it would have thrown is its affair.
        }
    }
    ThrowingWhenBad(const ThrowingWhenBad&) = delete;
    ThrowingWhenBad& operator=(const ThrowingWhenBad&) = delete;

private:
    std::istream& in_;
    std::ios::iostate before_;
};

// A record is an object of texts, numbers, booleans and one array of
// numbers: a line is read to that depth, and anything deeper is dropped
// (whatever it was, a record could not take it).
bool KeptInRecordLine(int depth, Json::parse_event_t, Json&) {
    return depth < 3;
}

// Empties a parsed line from the leaves up, without memory. The library
// destroys a non-empty object or array through a list it allocates, which,
// with memory run out, would abort the program in a destructor; an emptied
// one needs none.
class EmptiedAtEnd {
public:
    explicit EmptiedAtEnd(Json& line) : line_(line) {}
    ~EmptiedAtEnd() {
        if (!line_.is_structured()) return;
        for (Json& member : line_) {
            if (!member.is_structured()) continue;
            for (Json& inner : member)
                inner.clear();
            member.clear();
        }
        line_.clear();
    }
    EmptiedAtEnd(const EmptiedAtEnd&) = delete;
    EmptiedAtEnd& operator=(const EmptiedAtEnd&) = delete;

private:
    Json& line_;
};

} // namespace

std::optional<ContactRecord> RecordFromJson(const Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a record must be a JSON object";
        return std::nullopt;
    }
    ContactRecord record = BlankRecord();
    for (int f = 0; f < TextFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        const auto found = object.find(std::string(FieldName(field)));
        if (found == object.end()) continue;
        auto text = TextFromJson(*found, "\"" + std::string(FieldName(field)) + "\"", error);
        if (!text) return std::nullopt;
        record[field] = std::move(*text);
    }
    if (const auto num = object.find("Num"); num != object.end()) {
        if (!num->is_number()) {
            error = "\"Num\" must be a number";
            return std::nullopt;
        }
        const auto value = Real48::FromDouble(num->get<double>());
        if (!value) {
            error = "\"Num\" " + num->dump() + " is too large for the address book's numbers";
            return std::nullopt;
        }
        record.num = *value;
    }
    if (const auto date = object.find("Date"); date != object.end()) {
        const bool valid = date->is_array() && date->size() == 3 &&
                           std::all_of(date->begin(), date->end(), [](const Json& part) {
                               return part.is_number_integer() && part.get<long long>() >= 0 &&
                                      part.get<long long>() <= 65535;
                           });
        if (!valid) {
            error = "\"Date\" must be [Year, Month, Day], each 0 to 65535";
            return std::nullopt;
        }
        record.year = (*date)[0].get<std::uint16_t>();
        record.month = (*date)[1].get<std::uint16_t>();
        record.day = (*date)[2].get<std::uint16_t>();
    }
    for (const auto& [key, box] : {std::pair{"Check Box 1", &record.checkBox1},
                                   std::pair{"Check Box 2", &record.checkBox2}}) {
        const auto found = object.find(key);
        if (found == object.end()) continue;
        const auto flag = FlagFromJson(*found, key, error);
        if (!flag) return std::nullopt;
        *box = *flag ? 1 : 0;
    }
    return record;
}

int BookShow(const std::string& path, bool json, Io io) {
    // One record at a time, in file order: memory stays the same whatever
    // the size of the book.
    BookStream book(path);
    if (book.Status() == BookContent::Status::Missing ||
        book.Status() == BookContent::Status::CannotRead) {
        io.err << "brindle: " << book.Error() << "\n";
        return 1;
    }
    if (json) {
        // The lines are written into room made once, not grown (and
        // cleared) for every record, and passed on 64 KB at a time.
        constexpr std::size_t passOn = std::size_t{1} << 16;
        RecordJsonWriter writer;
        std::string room(2 * passOn, '\0');
        std::size_t used = 0;
        RecordView view;
        while (book.Next(view)) {
            const std::size_t need = writer.RoomFor(view) + 1;
            if (room.size() - used < need) room.resize(used + need);
            char* end = writer.Write(room.data() + used, view);
            *end++ = '\n';
            used = static_cast<std::size_t>(end - room.data());
            if (used >= passOn) {
                io.out.write(room.data(), static_cast<std::streamsize>(used));
                used = 0;
            }
        }
        io.out.write(room.data(), static_cast<std::streamsize>(used));
    } else {
        ContactRecord record;
        io.out << std::left << std::setw(7) << "#" << TableCell("Name", 30) << " "
               << TableCell("Company", 24) << " " << TableCell("City", 16) << " "
               << TableCell("Phone", 16) << " Date\n";
        while (book.Next(record)) {
            io.out << std::left << std::setw(7) << book.Count()
                   << TableCell(DisplayName(record), 30) << " "
                   << TableCell(record[CompanyName], 24) << " " << TableCell(record[City], 16)
                   << " " << TableCell(record[Phone], 16) << " " << record.month << "/"
                   << record.day << "/" << record.year << "\n";
        }
        io.out << book.Count() << (book.Count() == 1 ? " record\n" : " records\n");
    }
    if (book.Status() == BookContent::Status::CannotRead) { // a read failed on the way
        io.err << "brindle: " << book.Error() << "\n";
        return 1;
    }
    if (book.Status() == BookContent::Status::Damaged) {
        const std::int32_t shown = book.Count();
        io.err << "brindle: \"" << path << "\" is damaged from byte " << book.Offset() << ": "
               << book.Error() << "; "
               << (shown == 0 ? std::string("no record could be read")
                              : "the " + std::to_string(shown) +
                                    (shown == 1 ? " complete record before it was shown"
                                                : " complete records before it were shown"))
               << "\n";
        return 1;
    }
    return 0;
}

int BookMake(const std::string& path, Io io) {
    // Each record is packed as soon as its line is read, and the list is
    // sorted once at the end, filed as if each in turn were inserted.
    RecordList records;
    RecordList::BulkFiling filing(records, RecordList::BulkFiling::EqualNames::LastAddedFirst);
    std::string line;
    ContactRecord plain;
    try {
        const ThrowingWhenBad passOn(io.in);
        for (long lineNumber = 1; std::getline(io.in, line); ++lineNumber) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            // Most lines are as book show writes them; the others, and every
            // mistake, go through the JSON reader.
            if (ReadPlainRecordLine(line, plain)) {
                filing.Add(plain);
                continue;
            }
            Json object = Json::parse(line, KeptInRecordLine, false);
            const EmptiedAtEnd emptied(object);
            std::string error;
            std::optional<ContactRecord> record;
            if (object.is_discarded()) {
                error = "not valid JSON";
            } else {
                record = RecordFromJson(object, error);
            }
            if (!record) {
                io.err << "brindle: standard input, line " << lineNumber << ": " << error
                       << "; nothing was written\n";
                return 1;
            }
            filing.Add(*record);
        }
    } catch (const std::ios::failure&) {
        // Memory running out is passed on as itself; this is anything else.
        io.err << "brindle: standard input could not be read; nothing was written\n";
        return 1;
    }
    filing.Finish();
    const std::string error = WriteBook(path, records, FontRecord::NoFont());
    if (!error.empty()) {
        io.err << "brindle: " << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace brindle::cli
