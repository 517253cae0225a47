/*
 * Measures the record-by-record reader against ReadBook, which returns the whole book at once.
 * ExpectSameAsReadBook drains a stream and compares each record and the final verdict, so the
 * expected answers come from ReadBook and not from literals. The tests vary the file: cuts at
 * every length, very large entries, and paths that hold no book.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "contavo/addressbook/BookStream.h"
#include "kit/files/FileIo.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

// Reads the whole file through the stream and compares every record, the
// status, the offset, the reason and the font with ReadBook's.
void ExpectSameAsReadBook(const std::string& path) {
    const BookContent whole = ReadBook(path);
    BookStream stream(path);
    ContactRecord record;
    std::int32_t count = 0;
    while (stream.Next(record)) {
        // Must come before GetAt, whose result is dereferenced, in case the stream yields more
        // records than ReadBook. A fatal check leaves only this helper, so the calling test goes
        // on with its next file.
        ASSERT_LT(count, whole.records.Size());
        ASSERT_TRUE(RecordsEqual(record, *whole.records.GetAt(count))) << count;
        ASSERT_EQ(record.num.GetBytes(), whole.records.GetAt(count)->num.GetBytes());
        ASSERT_EQ(record.checkBox1, whole.records.GetAt(count)->checkBox1);
        ++count;
        EXPECT_EQ(stream.Count(), count);
    }
    EXPECT_EQ(count, whole.records.Size());
    EXPECT_EQ(stream.Status(), whole.status);
    EXPECT_EQ(stream.Error(), whole.error);
    EXPECT_EQ(stream.Offset(), whole.offset);
    EXPECT_EQ(stream.Font(), whole.font);
    EXPECT_FALSE(stream.Next(record)) << "nothing after the end";
}

// The number n sets the name, the year, the letter that fills the notes and a check box value of
// 0, 1 or 2, so a skipped, repeated or mixed-up record shows.
ContactRecord Numbered(int n, std::size_t notes) {
    ContactRecord record = BlankRecord();
    record[LastName] = "Name " + std::to_string(n);
    record[Notes] = std::string(notes, static_cast<char>('a' + n % 26));
    record.year = static_cast<std::uint16_t>(n);
    record.checkBox1 = static_cast<std::uint8_t>(n % 3);
    return record;
}

TEST(BookStream, EveryCutOfABookIsJudgedAsReadBookJudgesIt) {
    const testing::TestFolder folder;
    const std::string path = (folder.Dir() / "cut.wab").string();
    RecordList records;
    for (int n = 0; n < 4; ++n)
        records.Append(Numbered(n, static_cast<std::size_t>(n) * 3));
    FontRecord font = FontRecord::NoFont();
    // A colour behind the no-font marker makes the header differ from a plain NoFont(), so a
    // stream that dropped it would be caught.
    font.colour = 0x1234;
    const std::string bytes = SerializeBook(records, font).Data();
    // The entries take 48, 51, 54 and 57 bytes after the 56 of the header, so the cuts run from an
    // empty file to all 266 bytes.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        SCOPED_TRACE(size);
        ASSERT_EQ(WriteFileAtomically(path, bytes.substr(0, size)), "");
        ExpectSameAsReadBook(path);
    }
    ASSERT_EQ(WriteFileAtomically(path, bytes + "xy"), "");
    ExpectSameAsReadBook(path);
}

TEST(BookStream, EntriesLargerThanItsBufferAndManyEntries) {
    const testing::TestFolder folder;
    const std::string path = (folder.Dir() / "big.wab").string();
    RecordList records;
    for (int n = 0; n < 3000; ++n) // entries of 65,535 bytes of notes amid small ones
        records.Append(Numbered(n, n % 500 == 7 ? 65535 : static_cast<std::size_t>(n % 40)));
    const std::string bytes = SerializeBook(records, FontRecord::NoFont()).Data();
    ASSERT_EQ(WriteFileAtomically(path, bytes), "");
    ExpectSameAsReadBook(path);
    // Cut inside a big entry, and a few bytes after one.
    const std::size_t bigEnd = bytes.find(std::string(65535, 'h')) + 65535;
    // Record 7 is the one filled with 'h', so bigEnd is the end of its notes text. The first size
    // cuts within the notes, the second within the 14 bytes of number, date and boxes that follow
    // them.
    for (const std::size_t size : {bigEnd - 100, bigEnd + 3}) {
        ASSERT_EQ(WriteFileAtomically(path, bytes.substr(0, size)), "");
        ExpectSameAsReadBook(path);
    }
}

TEST(BookStream, MissingAndUnreadableFilesAreRefusedBeforeAnyRecord) {
    const testing::TestFolder folder;
    for (const std::string& path :
         {(folder.Dir() / "none.wab").string(), folder.Dir().string(), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        ExpectSameAsReadBook(path);
        // A new stream that has not been asked for a record must already report the failure.
        EXPECT_NE(BookStream(path).Status(), BookContent::Status::Ok);
    }
}

} // namespace
} // namespace brindle
