/*
 * Holds the reading and writing of contact books to exact bytes, in memory and on disk. A book is
 * a 56-byte font header followed by entries until the data ends, with no record count; an entry
 * takes 42 bytes plus its text. ForeignBook builds sample bytes for the round-trip, damage and
 * disk tests, while two fixture files check the layout without the writer's help. Parsed records
 * are compared first, then serialized again and compared with the source bytes, so a value that is
 * tidied on the way shows up as a difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

// Gives two upper-case digits per byte, high half first. The casts matter where char is signed: a
// byte such as 0x80 would otherwise be negative and index in front of the digits.
std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        out.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        out.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    return out;
}

TEST(BookFile, EmptyBookAndBlankRecordAreExact) {
    RecordList records;
    const ByteWriter empty = SerializeBook(records, FontRecord::NoFont());
    // The header is 2 marker bytes, 48 zero bytes and 6 more zero bytes, 56 in all; a book without
    // records is nothing but this header.
    EXPECT_EQ(Hex(empty.Data()), "7824" + std::string(48 * 2, '0') + "000000000000");
    EXPECT_EQ(empty.Data().size(), 56u);

    ByteWriter entry;
    WriteRecordEntry(entry, BlankRecord());
    // The 28 zero bytes are the two-byte length prefixes of 14 empty texts. Then come the number
    // -1.0 as a Real48 (exponent 81 for 2^0, sign bit in the last byte), six bytes of date and two
    // of check boxes: 28 + 6 + 6 + 2 = 42.
    EXPECT_EQ(Hex(entry.Data()),
              std::string(28 * 2, '0') + "810000000080" + "000000000000" + "0000");
}

// A book as another program might have written it: records out of name
// order, junk behind the no-font marker, every field used.
std::string ForeignBook() {
    // The damage test cuts by these sizes: header 56, Zorn 42 + 4 + 27 = 73, Adams 42 + 5 + 4 =
    // 51, so 180 bytes with the second entry at 129.
    ByteWriter out;
    FontRecord font;
    font.font.lfHeight = -16;
    font.font.SetFaceName("Helv");
    font.chosen = 0x1234;
    font.colour = 0x00FF;
    font.pointSize = 12;
    WriteFontRecord(out, font);
    ContactRecord zorn = BlankRecord();
    zorn[LastName] = "Zorn";
    zorn[Notes] = "line one\r\nline two \x93quoted\x94";
    // This is 2.54: the first byte 0x82 is the exponent, giving 2^1, and the other five hold the
    // mantissa 1.27, lowest byte first, with a clear sign bit at the top.
    zorn.num = Real48(Real48::Bytes{0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22});
    zorn.year = 1994, zorn.month = 5, zorn.day = 2;
    zorn.checkBox1 = true;
    WriteRecordEntry(out, zorn);
    ContactRecord adams = BlankRecord();
    adams[LastName] = "Adams";
    adams[CompanyName] = "Acme";
    // An exponent byte of 0 makes the value zero whatever the other five hold, so only keeping the
    // raw bytes, not the converted number, writes the same entry again.
    adams.num = Real48(Real48::Bytes{0, 9, 9, 9, 9, 9}); // a zero with junk bytes
    adams.checkBox2 = 2;                                 // another program's "on"
    WriteRecordEntry(out, adams);
    return out.Take();
}

TEST(BookFile, ReadingKeepsFileOrderAndWritingReproducesTheBytes) {
    const std::string original = ForeignBook();
    BookContent book = ParseBook(original);
    // These two checks are fatal because the lines below dereference what GetAt returns.
    ASSERT_EQ(book.status, BookContent::Status::Ok);
    ASSERT_EQ(book.records.Size(), 2);
    EXPECT_EQ(book.records.GetAt(0)->texts[LastName], "Zorn");
    // 2.54 has to go through Real48 first: its mantissa is shorter than a double's, so the value
    // read back does not equal the plain literal.
    EXPECT_EQ(book.records.GetAt(0)->num.ToDouble(), Real48::FromDouble(2.54)->ToDouble());
    EXPECT_EQ(book.font.font.FaceName(), "Helv");
    EXPECT_EQ(book.records.At(1)->checkBox2, 2);
    EXPECT_EQ(SerializeBook(book.records, book.font).Data(), original);

    // New records still go in by the scan from the front.
    ContactRecord baker = BlankRecord();
    baker[LastName] = "Baker";
    // The scan stops at the first larger name. That is Zorn at 0, so Baker goes in front of it
    // although Adams, further back, sorts before Baker.
    EXPECT_EQ(book.records.InsertSorted(baker), 0);
}

TEST(BookFile, DamagedFilesKeepTheEntriesBeforeTheDamageAndSayWhere) {
    using Status = BookContent::Status;
    const std::string original = ForeignBook();
    const BookContent whole = ParseBook(original);
    // Counted back from the end, so Zorn's text may change freely; a change to the Adams entry's
    // texts must be matched here.
    const std::size_t secondStart = original.size() - (42 + 5 + 4); // Adams, Acme
    const std::string second = std::to_string(secondStart);
    std::string flipped = original;
    // Bytes 0 and 1 of the entry are the length of the empty first name, so byte 2 is the low
    // length byte of the last name. Only 47 bytes follow that prefix, far fewer than 133.
    flipped[secondStart + 2] = static_cast<char>(5 | 0x80); // "Adams" now claims 133 bytes
    const std::string_view cut(original);
    // The offset is where the broken entry starts, not where the bytes gave out, and it stays 0
    // for a good book or a short header. Cuts at 56 and at secondStart count as Ok because a file
    // ending on an entry boundary looks like any finished book.
    const struct {
        const char* name;
        std::string data;
        Status status;
        std::int32_t records;
        std::size_t offset;
        bool fontRead;
        std::string reason;
    } cases[] = {
        {"a text file", "This is a plain text file, 31b.", Status::Damaged, 0, 0, false,
         "the file is 31 bytes long, shorter than the 56-byte font header"},
        {"an empty file", "", Status::Damaged, 0, 0, false,
         "the file is 0 bytes long, shorter than the 56-byte font header"},
        {"cut inside the header", std::string(cut.substr(0, 20)), Status::Damaged, 0, 0, false,
         "the file is 20 bytes long, shorter than the 56-byte font header"},
        {"the header alone", std::string(cut.substr(0, 56)), Status::Ok, 0, 0, true, ""},
        {"cut inside the first entry", std::string(cut.substr(0, secondStart - 3)), Status::Damaged,
         0, 56, true, "record entry 1 at byte 56 runs past the end of the file"},
        {"cut just inside the second entry", std::string(cut.substr(0, secondStart + 1)),
         Status::Damaged, 1, secondStart, true,
         "record entry 2 at byte " + second + " runs past the end of the file"},
        {"last byte missing", std::string(cut.substr(0, original.size() - 1)), Status::Damaged, 1,
         secondStart, true, "record entry 2 at byte " + second + " runs past the end of the file"},
        {"cut exactly between entries", std::string(cut.substr(0, secondStart)), Status::Ok, 1, 0,
         true, ""},
        {"a length byte flipped upward", flipped, Status::Damaged, 1, secondStart, true,
         "record entry 2 at byte " + second + " runs past the end of the file"},
        {"trailing bytes that are no entry", original + "xyz", Status::Damaged, 2, original.size(),
         true,
         "record entry 3 at byte " + std::to_string(original.size()) +
             " runs past the end of the file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BookContent book = ParseBook(c.data);
        EXPECT_EQ(book.status, c.status);
        EXPECT_EQ(book.records.Size(), c.records);
        EXPECT_EQ(book.offset, c.offset);
        EXPECT_EQ(book.error, c.reason);
        // A complete header keeps its font even when an entry behind it is damaged; with fewer
        // than 56 bytes the font stays as default-constructed.
        EXPECT_EQ(book.font, c.fontRead ? whole.font : FontRecord{});
        if (c.records > 0) {
            EXPECT_EQ(book.records.GetAt(0)->texts[LastName], "Zorn");
        }
    }
}

TEST(BookFile, FilesOnDiskAndAFailedWriteKeepsTheOldFile) {
    const testing::TestFolder folder;
    const fs::path& dir = folder.Dir();
    const std::string path = (dir / "people.wab").string();
    const std::string original = ForeignBook();
    // An empty string means success; a failure comes back as the error text.
    ASSERT_EQ(WriteFileAtomically(path, original), "");
    BookContent book = ReadBook(path);
    ASSERT_EQ(book.status, BookContent::Status::Ok);
    ASSERT_EQ(WriteBook(path, book.records, book.font), "");
    EXPECT_EQ(ReadWholeFile(path).data, original);

    const BookContent missing = ReadBook((dir / "none.wab").string());
    EXPECT_EQ(missing.status, BookContent::Status::Missing);
    EXPECT_NE(missing.error.find("none.wab\": No such file"), std::string::npos) << missing.error;
    // Both paths exist, so they are refused for what they are and not reported as Missing.
    // /dev/zero has no end: a reader that tried to take it whole would not finish.
    for (const auto& [unreadable, reason] :
         {std::pair{dir.string(), "it is a folder"},
          std::pair{std::string("/dev/zero"), "it is a device"}}) {
        const BookContent refused = ReadBook(unreadable);
        EXPECT_EQ(refused.status, BookContent::Status::CannotRead) << unreadable;
        EXPECT_EQ(refused.error, "cannot read \"" + unreadable + "\": " + reason);
        EXPECT_EQ(refused.records.Size(), 0);
    }

    // A two-byte length prefix can say at most 65,535, so 70,000 bytes of notes cannot be written.
    // The record follows Zorn and Adams, hence the 1-based "record 3" in the error.
    ContactRecord huge = BlankRecord();
    huge[Notes] = std::string(70000, 'x');
    book.records.Append(huge);
    const std::string error = WriteBook(path, book.records, book.font);
    EXPECT_NE(error.find("record 3"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(path).data, original);
    EXPECT_NE(WriteBook((dir / "no" / "such" / "dir.wab").string(), book.records, book.font), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file left behind";
}

// Books built by hand from the byte layout (tests/fixtures/make_fixtures.py),
// so that a reader and writer agreeing on a wrong layout cannot both pass.
std::string Fixture(const std::string& name) {
    return std::string(BRINDLE_FIXTURES) + "/" + name;
}

// The checks are non-fatal, so one run shows all the fields that differ. The number is compared by
// its bytes because different bytes can mean the same value, as with a zero followed by junk.
void ExpectRecord(const ContactRecord& read, const ContactRecord& expected) {
    for (int f = FirstName; f < TextFieldCount; ++f)
        EXPECT_EQ(read[static_cast<Field>(f)], expected[static_cast<Field>(f)])
            << FieldName(static_cast<Field>(f));
    EXPECT_EQ(read.num.GetBytes(), expected.num.GetBytes());
    EXPECT_EQ(read.year, expected.year);
    EXPECT_EQ(read.month, expected.month);
    EXPECT_EQ(read.day, expected.day);
    EXPECT_EQ(read.checkBox1, expected.checkBox1);
    EXPECT_EQ(read.checkBox2, expected.checkBox2);
}

TEST(BookFile, HandBuiltBookWithAFontReadsEveryFieldAndIsWrittenBackByteForByte) {
    const std::string path = Fixture("book-font.wab");
    const BookContent book = ReadBook(path);
    ASSERT_EQ(book.status, BookContent::Status::Ok) << book.error;

    // Arial, bold italic, 13 pixels, chosen (1), red, 10 points.
    const LOGFONT& font = book.font.font;
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfEscapement, 0);
    EXPECT_EQ(font.lfOrientation, 0);
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfUnderline, 0);
    EXPECT_EQ(font.lfStrikeOut, 0);
    EXPECT_EQ(font.lfCharSet, 0);
    EXPECT_EQ(font.lfOutPrecision, 3);
    EXPECT_EQ(font.lfClipPrecision, 2);
    EXPECT_EQ(font.lfQuality, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 0x22);
    EXPECT_EQ(font.FaceName(), "Arial");
    EXPECT_TRUE(book.font.HasFont());
    EXPECT_EQ(book.font.chosen, 1);
    EXPECT_EQ(book.font.colour, 0x00FF);
    EXPECT_EQ(book.font.pointSize, 10);

    // Three entries in file order, which is not name order.
    ContactRecord zimmermann;
    // The texts stand in Field order, so the empty string must hold the place of the unused field.
    // Escapes such as \xE9 are single bytes, and lengths count bytes.
    zimmermann.texts = {"Zo\xE9", "Zimmermann", "Caf\xE9 Noir", "12 Rue de l'\xC9glise",
                        "B\xE2timent B", "K\xF6ln", "NRW", "50667", "Germany", "+49 221 123456",
                        "+49 221 123457", "zoe@cafe-noir.example", "",
                        // 292 bytes: the length prefix is 24 01.
                        "Deposit: 5 \x80 paid.\r\nCalls on \x93quiet\x94 Mondays only.\r\n" +
                            std::string(240, '=')};
    // This is 1234.5: exponent 0x8B gives 2^10, and the mantissa is 1 + 0x1A50 / 32768, about
    // 1.2056, which times 1024 is the value.
    zimmermann.num = Real48(Real48::Bytes{0x8B, 0x00, 0x00, 0x00, 0x50, 0x1A});
    zimmermann.year = 1994, zimmermann.month = 5, zimmermann.day = 2;
    zimmermann.checkBox1 = 1;
    ContactRecord adams;
    adams[FirstName] = "Ann";
    adams[LastName] = "Adams";
    // These are the bytes of 2.54 with the sign bit 0x80 set in the last one, turning 0x22 into
    // 0xA2.
    adams.num = Real48(Real48::Bytes{0x82, 0xF6, 0x28, 0x5C, 0x8F, 0xA2});
    adams.year = 2000, adams.month = 2, adams.day = 29;
    adams.checkBox2 = 1;
    ContactRecord acme;
    acme[CompanyName] = "Acme & Co.";
    // The record is default-constructed and not a BlankRecord, so its untouched number is 0.0,
    // where a blank one would bring -1.0.
    acme.checkBox1 = acme.checkBox2 = 1;

    ASSERT_EQ(book.records.Size(), 3);
    const ContactRecord* expected[] = {&zimmermann, &adams, &acme};
    for (std::int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ExpectRecord(*book.records.GetAt(k), *expected[k]);
    }
    // 1234.5 is exact in binary and can be compared for equality. -2.54 is not: at that size
    // Real48 moves in steps of 2^-38, about 3.6e-12, so 1e-11 leaves room for the rounding.
    EXPECT_EQ(book.records.GetAt(0)->num.ToDouble(), 1234.5);
    EXPECT_NEAR(book.records.GetAt(1)->num.ToDouble(), -2.54, 1e-11);
    EXPECT_EQ(book.records.GetAt(2)->num.ToDouble(), 0.0);

    const std::string bytes = ReadWholeFile(path).data;
    // The last entry starts at 558 and takes 42 + 10 bytes, which gives 610.
    EXPECT_EQ(bytes.size(), 610u);
    EXPECT_EQ(SerializeBook(book.records, book.font).Data(), bytes);

    // Entries start at 56, 508 (the first takes 28 bytes of length prefixes,
    // 410 of text and 14 of number, date and boxes) and 558: without its last
    // byte the third entry is damage.
    const BookContent cut = ParseBook(std::string_view(bytes).substr(0, bytes.size() - 1));
    EXPECT_EQ(cut.status, BookContent::Status::Damaged);
    EXPECT_EQ(cut.records.Size(), 2);
    EXPECT_EQ(cut.offset, 558u);
}

TEST(BookFile, HandBuiltBookWithoutAFontHoldsOneBlankRecord) {
    const std::string path = Fixture("book-nofont.wab");
    const BookContent book = ReadBook(path);
    ASSERT_EQ(book.status, BookContent::Status::Ok) << book.error;
    EXPECT_FALSE(book.font.HasFont());
    // The marker sits in lfHeight, the first field of the header, where a real font has its
    // height.
    EXPECT_EQ(book.font.font.lfHeight, NoFontMarker);
    EXPECT_EQ(book.font.chosen, 0);
    EXPECT_EQ(book.font.colour, 0);
    EXPECT_EQ(book.font.pointSize, 0);
    ASSERT_EQ(book.records.Size(), 1);
    ExpectRecord(*book.records.GetAt(0), BlankRecord());
    EXPECT_EQ(book.records.GetAt(0)->num.ToDouble(), -1.0);

    const std::string bytes = ReadWholeFile(path).data;
    EXPECT_EQ(bytes.size(), 56u + 42u);
    // Writing with a fresh NoFont() instead of the font just read also ties NoFont() to the header
    // bytes of the fixture.
    EXPECT_EQ(SerializeBook(book.records, FontRecord::NoFont()).Data(), bytes);
}

} // namespace
} // namespace brindle
