#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "contavo/addressbook/BookFile.h"
#include "kit/format/FileIo.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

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
    EXPECT_EQ(Hex(empty.Data()), "7824" + std::string(48 * 2, '0') + "000000000000");
    EXPECT_EQ(empty.Data().size(), 56u);

    ByteWriter entry;
    WriteRecordEntry(entry, BlankRecord());
    EXPECT_EQ(Hex(entry.Data()),
              std::string(28 * 2, '0') + "810000000080" + "000000000000" + "0000");
}

// A book as another program might have written it: records out of name
// order, junk behind the no-font marker, every field used.
std::string ForeignBook() {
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
    zorn.num = Real48(Real48::Bytes{0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22});
    zorn.year = 1994, zorn.month = 5, zorn.day = 2;
    zorn.checkBox1 = true;
    WriteRecordEntry(out, zorn);
    ContactRecord adams = BlankRecord();
    adams[LastName] = "Adams";
    adams[CompanyName] = "Acme";
    adams.num = Real48(Real48::Bytes{0, 9, 9, 9, 9, 9}); // a zero with junk bytes
    adams.checkBox2 = 2;                                 // another program's "on"
    WriteRecordEntry(out, adams);
    return out.Take();
}

TEST(BookFile, ReadingKeepsFileOrderAndWritingReproducesTheBytes) {
    const std::string original = ForeignBook();
    BookContent book = ParseBook(original);
    ASSERT_EQ(book.status, BookContent::Status::Ok);
    ASSERT_EQ(book.records.Size(), 2);
    EXPECT_EQ(book.records.GetAt(0)->texts[LastName], "Zorn");
    EXPECT_EQ(book.records.GetAt(0)->num.ToDouble(), Real48::FromDouble(2.54)->ToDouble());
    EXPECT_EQ(book.font.font.FaceName(), "Helv");
    EXPECT_EQ(book.records.At(1)->checkBox2, 2);
    EXPECT_EQ(SerializeBook(book.records, book.font).Data(), original);

    // New records still go in by the scan from the front.
    ContactRecord baker = BlankRecord();
    baker[LastName] = "Baker";
    EXPECT_EQ(book.records.InsertSorted(baker), 0);
}

TEST(BookFile, DamagedFilesKeepTheEntriesBeforeTheDamageAndSayWhere) {
    using Status = BookContent::Status;
    const std::string original = ForeignBook();
    const BookContent whole = ParseBook(original);
    const std::size_t secondStart = original.size() - (42 + 5 + 4); // Adams, Acme
    const std::string second = std::to_string(secondStart);
    std::string flipped = original;
    flipped[secondStart + 2] = static_cast<char>(5 | 0x80); // "Adams" now claims 133 bytes
    const std::string_view cut(original);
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
    ASSERT_EQ(WriteFileAtomically(path, original), "");
    BookContent book = ReadBook(path);
    ASSERT_EQ(book.status, BookContent::Status::Ok);
    ASSERT_EQ(WriteBook(path, book.records, book.font), "");
    EXPECT_EQ(ReadWholeFile(path).data, original);

    const BookContent missing = ReadBook((dir / "none.wab").string());
    EXPECT_EQ(missing.status, BookContent::Status::Missing);
    EXPECT_NE(missing.error.find("none.wab\": No such file"), std::string::npos) << missing.error;
    for (const auto& [unreadable, reason] :
         {std::pair{dir.string(), "it is a folder"},
          std::pair{std::string("/dev/zero"), "it is a device"}}) {
        const BookContent refused = ReadBook(unreadable);
        EXPECT_EQ(refused.status, BookContent::Status::CannotRead) << unreadable;
        EXPECT_EQ(refused.error, "cannot read \"" + unreadable + "\": " + reason);
        EXPECT_EQ(refused.records.Size(), 0);
    }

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

} // namespace
} // namespace brindle
