// The tool files each record as it is read; the window reads the whole file
// for its preview and files it on OK. Both must give the same book and tell
// the same losses.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/contacts/ContactTesting.h"

namespace brindle {
namespace {

using testing::Lines;

// Compares lossy records by the text a user would be told, which also makes a failed expectation
// readable.
std::vector<std::string> LossyTexts(const ContactImport& imported) {
    std::vector<std::string> texts;
    for (const LossyRecord& record : imported.lossyRecords)
        texts.push_back(LossyRecordText(record));
    return texts;
}

// Flattens each record into one line of text. The lines keep the order of the list, so two books
// with the same records in a different order do not compare equal.
std::vector<std::string> Shown(const RecordList& records) {
    std::vector<std::string> shown;
    records.ForEach([&](const ContactRecord& record, std::int32_t) {
        std::string line;
        // Runs up to TextFieldCount rather than naming fields, so a text field added within that
        // count is compared too.
        for (int f = 0; f < TextFieldCount; ++f)
            line += record[static_cast<Field>(f)] + "|";
        // to_string writes a double with six decimals, so 2.5 becomes "2.500000" and differences
        // smaller than that go unnoticed.
        line += std::to_string(record.num.ToDouble()) + "|" + std::to_string(record.year) + "-" +
                std::to_string(record.month) + "-" + std::to_string(record.day) + "|" +
                std::to_string(record.checkBox1) + std::to_string(record.checkBox2);
        shown.push_back(line);
    });
    return shown;
}

// Hands out `bytes` `size` bytes at a time, whatever room is asked for.
MoreBytes PiecesOf(const std::string& bytes, std::size_t size) {
    // `bytes` is held by reference and must outlive the returned function. The position lives
    // inside the function, so a second reading needs a new call of PiecesOf.
    return [&bytes, size, at = std::size_t{0}](std::string& into, std::size_t) mutable {
        // The last piece may be shorter, and after it the count is 0, which marks the end: 7 bytes
        // in pieces of 3 come as 3, 3, 1, 0.
        const std::size_t count = std::min(size, bytes.size() - at);
        into.append(bytes, at, count);
        at += count;
        return count;
    };
}

// Read in pieces of any size, a vCard file gives what its whole bytes give.
void ExpectPiecesReadAsWhole(const std::string& file, const std::string& encoding) {
    // The result of the whole file serves as the expectation, so callers pass no expected records
    // or error texts.
    std::string wholeError = "not set";
    const ContactImport whole =
        ImportContactFile(file, {ContactFormat::VCard, encoding}, wholeError);
    // Without this, two empty imports would agree and the comparison would prove nothing. Files
    // that fail are exempt, as they may give no records.
    if (wholeError.empty()) {
        EXPECT_GT(whole.records.Size(), 0);
    }
    // Pieces of one byte cut every multi-byte character and every CR LF. The last size, 1048576
    // bytes, exceeds the largest file used here, so that file arrives in a single piece.
    for (const std::size_t size : {1u, 2u, 3u, 5u, 64u, 1u << 20}) {
        SCOPED_TRACE(size);
        std::string error = "not set";
        // A fresh source for each size starts again at the first byte.
        const ContactImport pieces = ImportVCardPieces(PiecesOf(file, size), encoding, error);
        EXPECT_EQ(error, wholeError);
        EXPECT_EQ(Shown(pieces.records), Shown(whole.records));
        EXPECT_EQ(pieces.losses.Lines(), whole.losses.Lines());
        EXPECT_EQ(LossyTexts(pieces), LossyTexts(whole));
    }
}

// UTF-16LE with its byte-order mark, from ASCII and two-byte UTF-8.
std::string Utf16Le(const std::string& utf8) {
    std::string out = "\xFF\xFE";
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        auto c = static_cast<unsigned char>(utf8[k]);
        unsigned code = c;
        // Joins a two-byte character and steps over its second byte: C3 AB gives (3 << 6) | 0x2B =
        // 0xEB. The texts passed in stay below U+0800, so longer sequences need no handling.
        if (c >= 0xC0 && k + 1 < utf8.size())
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++k]) & 0x3Fu);
        // Low byte first, as the mark FF FE announces: 0xEB is written as EB 00.
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
    }
    return out;
}

// Runs each file along two paths, reading then filing and filing while reading, and compares the
// results. A case with an error text expects both paths to report exactly that text.
TEST(ContactImport, FilingAsReadGivesWhatReadingThenFilingGives) {
    const struct {
        const char* name;
        std::string file;
        ContactLayout layout;
        std::string error;
    } cases[] = {
        {"equal names keep the file's order; a property first met in the last card",
         Lines({"BEGIN:VCARD",
                "VERSION:3.0",
                "N:Lee;Ann;;;",
                "ADR;TYPE=home:;;1 Elm;Salem;;;",
                "ADR;TYPE=work:;;2 Oak;Boston;;;",
                "END:VCARD",
                "BEGIN:VCARD",
                "VERSION:3.0",
                "FN:Bo Dee",
                "EMAIL:a@x",
                "EMAIL:b@x",
                "EMAIL:c@x",
                "END:VCARD",
                "BEGIN:VCARD",
                "VERSION:3.0",
                "N:LEE;ANN;;;",
                "NOTE:two\\nlines",
                "X-BRINDLE-NUM:2.5",
                "X-SOMETHING:new",
                "END:VCARD"}),
         {ContactFormat::VCard, "UTF-8"},
         ""},
        {"a CSV file with a header, and transliterated names",
         "First Name,Last Name,Home Phone,Work Phone\r\n"
         "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9,Lee,1,2\r\nAnn,Lee,3,\r\n",
         {ContactFormat::Csv, "UTF-8", ',', true},
         ""},
        {"a CSV file without a header",
         "Ann;Lee;Acme\r\nBo;Dee\r\n",
         {ContactFormat::Csv, "UTF-8", ';', false},
         ""},
        {"UTF-16, read from a decoded copy of the file",
         Utf16Le(Lines({"BEGIN:VCARD", "N:Lee;Zo\xC3\xAB;;;", "END:VCARD", "BEGIN:VCARD",
                        "N:Dee;Bo;;;", "NOTE:folded", " on", "END:VCARD"})),
         {ContactFormat::VCard, "UTF-16LE"},
         ""},
        {"Windows-1252 with quoted fields",
         "Last Name,Notes\r\nZo\xEB,\"a \"\"b\"\"\"\r\nLee,x\r\n",
         {ContactFormat::Csv, "windows-1252", ',', true},
         ""},
        {"lines ended by CR, LF and CR LF, folded and softly broken across any piece",
         "\xEF\xBB\xBF" +
             std::string("BEGIN:VCARD\rN:Lee;Zo\xC3\xAB;;;\nNOTE;ENCODING=QUOTED-PRINTABLE:a=\r\n"
                         "=C3=A9=\r\nb\r\nADR:;;1 Elm\r\n\t;Salem;;;\r\n  \r\nEND:VCARD\r\n\r\n"
                         "BEGIN:VCARD\nFN:\xE2\x82\xAC Dee\r\n") +
             "NOTE:" + std::string(300, 'x') + "\r\n " + std::string(300, 'y') +
             "\nEND:VCARD\nBEGIN:VCARD\r\nN:Ng;\xF0\x9F\x98\x80;;;\r\nEND:VCARD",
         {ContactFormat::VCard, "UTF-8"},
         ""},
        {"UTF-8 that turns out malformed late in the file",
         Lines({"BEGIN:VCARD", "N:Lee;Zo\xC3\xAB;;;", "END:VCARD", "BEGIN:VCARD", "N:Dee;B\xE9;;;",
                "NOTE:\xC3", "END:VCARD"}),
         {ContactFormat::VCard, "UTF-8"},
         ""},
        {"Windows-1252",
         Lines({"BEGIN:VCARD", "N:Lee;Zo\xEB;;;", "END:VCARD", "BEGIN:VCARD", "N:Dee;\x80;;;",
                "END:VCARD"}),
         {ContactFormat::VCard, "windows-1252"},
         ""},
        {"a file that ends inside a card",
         Lines({"BEGIN:VCARD", "N:Lee;Ann;;;", "END:VCARD", "BEGIN:VCARD", "N:B;;;;"}),
         {ContactFormat::VCard, "UTF-8"},
         "the file ends inside the card that starts on line 4"},
        {"a file that goes wrong after its first card: nothing is filed",
         Lines({"BEGIN:VCARD", "N:Lee;Ann;;;", "END:VCARD", "stray", "BEGIN:VCARD", "N:B;;;;",
                "END:VCARD"}),
         {ContactFormat::VCard, "UTF-8"},
         "line 4 is outside any card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContactSource source;
        // An ASSERT, because the steps below use `source`; a mismatch ends the whole test, not
        // just this case.
        ASSERT_EQ(ReadContactFile(c.file, c.layout, source), c.error);
        // The same limit of 1000 goes to both paths. It is far above the number of records in any
        // case, so no lossy record is cut off and the lists can be compared in full.
        const ContactImport twoSteps = ImportContacts(source, 1000);
        // Starts with a text no case expects, so an import that leaves the error untouched fails,
        // even where success should give an empty one.
        std::string error = "not set";
        const ContactImport onePass = ImportContactFile(c.file, c.layout, error, 1000);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(onePass.outOfMemory);
        // Only vCard files have a reader that takes pieces, so the CSV cases skip this.
        if (c.layout.format == ContactFormat::VCard)
            ExpectPiecesReadAsWhole(c.file, c.layout.encoding);
        if (!c.error.empty()) {
            // In both failing cases the first card is complete and comes before the fault. The
            // book must still be empty, so filing while reading must not leave that card behind.
            EXPECT_TRUE(onePass.records.IsEmpty());
            continue;
        }
        // At least two records are required, so the comparison below also covers their order.
        EXPECT_GT(onePass.records.Size(), 1);
        EXPECT_EQ(Shown(onePass.records), Shown(twoSteps.records));
        EXPECT_EQ(onePass.losses.Lines(), twoSteps.losses.Lines());
        EXPECT_EQ(LossyTexts(onePass), LossyTexts(twoSteps));
    }
}

// The tool reads a vCard file a piece at a time: wherever the pieces end,
// in a line end, a fold, a character or the byte-order mark, it files and
// tells what the whole file's bytes give.
TEST(ContactImport, AVCardFileReadInPiecesGivesWhatItsWholeBytesGive) {
    // Packs the places where a cut could do harm into one text: the byte-order mark, a
    // quoted-printable soft break, a folded line, an empty line between cards, and characters of
    // two, three and four bytes.
    const std::string cards =
        "\xEF\xBB\xBF" +
        Lines({"BEGIN:VCARD", "VERSION:2.1", "N:Lee;Zo\xC3\xAB;;;",
               "NOTE;QUOTED-PRINTABLE:one=", "=0D=0Atwo", "TEL;WORK:1", "TEL;HOME:2", "END:VCARD",
               "", "BEGIN:VCARD", "VERSION:3.0", "FN:\xE2\x82\xAC Dee", " Jr", "EMAIL:a@x",
               "EMAIL:b@x", "EMAIL:c@x", "X-OTHER:\xF0\x9F\x98\x80", "END:VCARD"});
    // No expected errors are listed. Whatever the whole bytes give, success or failure, is what
    // the pieces must give.
    const struct {
        const char* name;
        std::string file;
        std::string encoding;
    } cases[] = {
        {"UTF-8 with its byte-order mark", cards, "UTF-8"},
        {"malformed UTF-8 in the last card",
         cards + Lines({"BEGIN:VCARD", "N:A\xE9;;;;", "END:VCARD"}), "UTF-8"},
        {"Windows-1252", Lines({"BEGIN:VCARD", "N:Zo\xEB;\x80;;;", "END:VCARD"}), "windows-1252"},
        {"UTF-16", Utf16Le(Lines({"BEGIN:VCARD", "N:Lee;Zo\xC3\xAB;;;", "END:VCARD"})), "UTF-16LE"},
        {"a file of many blocks, which a character cuts and a malformed byte ends",
         [] {
             // Notes of 0 to 6 extra letters and the growing number in the name vary the length of
             // the cards. Block ends of a fixed size therefore fall at changing places, some of
             // them inside a character.
             std::string file;
             for (int k = 0; file.size() < 600 * 1024; ++k)
                 file +=
                     Lines({"BEGIN:VCARD", "N:Lee" + std::to_string(k) + ";Zo\xC3\xAB;;;",
                            "NOTE:\xE2\x82\xAC" + std::string(static_cast<std::size_t>(k % 7), 'x'),
                            "END:VCARD"});
             // E9 opens a three-byte character in UTF-8, but ';' follows, so the text proves
             // malformed only after more than 600 KiB of valid input.
             return file + Lines({"BEGIN:VCARD", "N:\xE9;;;;", "END:VCARD"});
         }(),
         "UTF-8"},
        {"no card", "\r\n \r\n", "UTF-8"},
        {"a line outside the cards", cards + "X", "UTF-8"},
        {"an unknown encoding", cards, "NO-SUCH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPiecesReadAsWhole(c.file, c.encoding);
    }
}

// Detecting the encoding of a file read in pieces gives what the whole
// bytes give, wherever a piece cuts a character or a byte-order mark.
TEST(ContactImport, TheEncodingOfAFileReadInPiecesIsTheWholeFiles) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the two UTF-16 texts, where a plain literal would end
    // early. The literal FF FE is split from the "a" because a hex escape would take that letter
    // as another digit. Other entries end inside a character, hold a stray continuation byte,
    // encode a surrogate (ED A0 80) or stop within the byte-order mark.
    const std::string files[] = {""s,
                                 "\xEF\xBB\xBF\xE9"s,
                                 "\xFF\xFE"
                                 "a\0"s,
                                 "\xFE\xFF\0a"s,
                                 "ab\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"s,
                                 "ab\xE2\x82"s,
                                 "ab\xE2\x82z"s,
                                 "\xC3\xA9\xA9"s,
                                 "abc\xE9"s,
                                 "\xED\xA0\x80"s,
                                 "\xEF\xBB"s};
    for (const std::string& bytes : files) {
        // PrintToString escapes unprintable bytes, so a failure shows which text it was.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const DetectedEncoding whole = DetectEncoding(std::string_view(bytes));
        // Each size cuts at other places. The longest text, 12 bytes, in pieces of 3 has all its
        // multi-byte characters split: 61 62 C3, A9 E2 82, AC F0 9F, 98 80 7A.
        for (const std::size_t size : {1u, 2u, 3u, 4u, 7u}) {
            const DetectedEncoding pieces = DetectEncoding(PiecesOf(bytes, size));
            // The size is added to the message because the trace names only the text.
            EXPECT_EQ(pieces.name, whole.name) << size;
            EXPECT_EQ(pieces.bomLength, whole.bomLength) << size;
        }
    }
}

// Only as many lossy records as asked for are kept, the first in the file,
// while the tally counts them all; progress is told every tenth record.
TEST(ContactImport, KeepsTheFirstLossyRecordsAndTellsEveryTenth) {
    std::string file = "Last Name,Work Phone,Home Phone\r\n";
    // Each row fills both phone columns, so all 25 records lose a number and the limit of 2 is put
    // to the test.
    for (int k = 0; k < 25; ++k)
        file += "N" + std::to_string(k) + ",1,2\r\n";
    std::string error;
    std::vector<std::int64_t> told;
    const ContactImport imported =
        ImportContactFile(file, DetectLayout(file, "x.csv"), error, 2,
                          [&](std::int64_t done) { told.push_back(done); });
    EXPECT_EQ(error, "");
    EXPECT_EQ(imported.records.Size(), 25);
    // Losses of the same kind are gathered into one line, and its count is not held down by the
    // limit.
    EXPECT_EQ(imported.losses.Lines(),
              (std::vector<std::string>{"25 records: more phone numbers than Phone"}));
    // Records are counted from 1 without the header row, and the lost value "2" is the one from
    // the second phone column.
    EXPECT_EQ(LossyTexts(imported),
              (std::vector<std::string>{"record 1 (\"N0, \"): more phone numbers than Phone: 2",
                                        "record 2 (\"N1, \"): more phone numbers than Phone: 2"}));
    // 25 is not a multiple of ten, so the end of the import brings no further call.
    EXPECT_EQ(told, (std::vector<std::int64_t>{10, 20}));
}

} // namespace
} // namespace brindle
