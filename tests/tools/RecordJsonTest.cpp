#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "kit/text/Cp1252.h"
#include "tools/brindle/RecordJson.h"

namespace brindle::cli {
namespace {

// The line as the JSON library builds it from a document object: how
// `book show --json` printed records before it wrote them directly. The
// direct writer must give the same bytes.
std::string LibraryLine(const ContactRecord& record) {
    nlohmann::ordered_json object;
    for (int f = 0; f < TextFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        object[std::string(FieldName(field))] = Utf8FromCp1252(record[field]);
    }
    object["Num"] = record.num.ToDouble();
    object["Date"] = {record.year, record.month, record.day};
    object["Check Box 1"] = record.checkBox1 != 0;
    object["Check Box 2"] = record.checkBox2 != 0;
    return object.dump();
}

std::string Written(const ContactRecord& record) {
    RecordJsonWriter writer;
    std::string line;
    writer.Append(line, record);
    return line;
}

TEST(RecordJson, EveryByteAndOddTextIsWrittenAsTheLibraryWritesIt) {
    std::string everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.push_back(static_cast<char>(b));
    const std::string texts[] = {"",
                                 everyByte,
                                 "\"",
                                 "\\",
                                 "a\"b\\c\"",
                                 "Caf\xE9 \x93"
                                 "Bar\x94\r\nx",
                                 std::string("\0zero\0", 6),
                                 "\x7F\x80\x81\x8D\x8F\x90\x9D\xFF",
                                 "tab\there\bback\fform",
                                 "\x01\x1F\x1E"};
    for (const std::string& text : texts) {
        for (int f = 0; f < TextFieldCount; f += 13) { // the first field and the last
            ContactRecord record = BlankRecord();
            record[static_cast<Field>(f)] = text;
            EXPECT_EQ(Written(record), LibraryLine(record)) << f << " " << text;
        }
    }
    // Plain text is copied eight bytes at a time, the last few bytes too:
    // one byte that needs more than itself, at each place of a text of any
    // length around the word sizes, must still be caught.
    for (const char special : {'"', '\\', '\x1F', '\x00', '\x80', '\xFF', '\x7F', ' '}) {
        for (std::size_t length = 1; length <= 24; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                ContactRecord record = BlankRecord();
                record[Notes] = std::string(length, 'x');
                record[Notes][at] = special;
                EXPECT_EQ(Written(record), LibraryLine(record))
                    << int(special) << " at " << at << " of " << length;
            }
        }
    }
    // Each byte on its own, so that a wrong escape cannot hide in a long text.
    for (int b = 0; b < 256; ++b) {
        ContactRecord record = BlankRecord();
        record[City] = std::string(1, static_cast<char>(b));
        EXPECT_EQ(Written(record), LibraryLine(record)) << b;
    }
}

TEST(RecordJson, RandomRecordsNumbersDatesAndBoxesAreWrittenAsTheLibraryWritesThem) {
    std::mt19937 random(2026);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    RecordJsonWriter writer; // one writer for all, as the tool uses it
    for (int n = 0; n < 3000; ++n) {
        ContactRecord record = BlankRecord();
        for (std::string& text : record.texts) {
            text.clear();
            for (auto k = random() % 12; k > 0; --k)
                text.push_back(static_cast<char>(byte()));
        }
        // Any six bytes: zero exponents, tiny and huge values, negative zero,
        // repeats of the previous record's value.
        switch (random() % 4) {
        case 0:
            break; // the blank record's -1
        case 1:
            record.num = Real48(Real48::Bytes{0, byte(), 0, 0, 0, byte()});
            break;
        default:
            record.num = Real48(Real48::Bytes{byte(), byte(), byte(), byte(), byte(), byte()});
        }
        record.year = static_cast<std::uint16_t>(random() % 3 == 0 ? 65535 : random() & 0xFFFF);
        record.month = static_cast<std::uint16_t>(random() & 0xFFFF);
        record.day = static_cast<std::uint16_t>(random() % 32);
        record.checkBox1 = byte();
        record.checkBox2 = static_cast<std::uint8_t>(random() % 2);
        std::string line;
        writer.Append(line, record);
        ASSERT_EQ(line, LibraryLine(record)) << n;
    }
}

} // namespace
} // namespace brindle::cli
