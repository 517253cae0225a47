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
    EXPECT_EQ(Hex(entry.Data()), std::string(28 * 2, '0') + "810000000080" + "000000000000" + "0000");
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
    adams.checkBox2 = 2;                                  // another program's "on"
    WriteRecordEntry(out, adams);
    return out.Take();
}

TEST(BookFile, ReadingKeepsFileOrderAndWritingReproducesTheBytes) {
    const std::string original = ForeignBook();
    BookContent book = ParseBook(original);
    ASSERT_TRUE(book.opened);
    EXPECT_FALSE(book.truncated);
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

TEST(BookFile, ATruncatedEntryIsDropped) {
    const std::string original = ForeignBook();
    const BookContent whole = ParseBook(original);
    const std::size_t secondStart = original.size() - (42 + 5 + 4); // Adams, Acme
    for (std::size_t cut : {secondStart + 1, original.size() - 1, secondStart - 3}) {
        SCOPED_TRACE(cut);
        const BookContent book = ParseBook(std::string_view(original).substr(0, cut));
        EXPECT_TRUE(book.truncated);
        EXPECT_EQ(book.records.Size(), cut > secondStart ? 1 : 0);
    }
    const BookContent exact = ParseBook(std::string_view(original).substr(0, secondStart));
    EXPECT_FALSE(exact.truncated);
    EXPECT_EQ(exact.records.Size(), 1);
    EXPECT_TRUE(ParseBook(std::string_view(original).substr(0, 20)).truncated);
}

TEST(BookFile, FilesOnDiskAndAFailedWriteKeepsTheOldFile) {
    const testing::TestFolder folder;
    const fs::path& dir = folder.Dir();
    const std::string path = (dir / "people.wab").string();
    const std::string original = ForeignBook();
    ASSERT_EQ(WriteFileAtomically(path, original), "");
    BookContent book = ReadBook(path);
    ASSERT_TRUE(book.opened);
    ASSERT_EQ(WriteBook(path, book.records, book.font), "");
    EXPECT_EQ(ReadWholeFile(path).data, original);

    const BookContent missing = ReadBook((dir / "none.wab").string());
    EXPECT_FALSE(missing.opened);
    EXPECT_NE(missing.error.find("none.wab"), std::string::npos);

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
