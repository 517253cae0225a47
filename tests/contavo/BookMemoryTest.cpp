// Opening a book and pasting records when memory runs out part way: the
// model says so instead of throwing through the windows, and keeps the
// records it had (the file's first ones, or the book's own).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contavo/addressbook/BookFile.h"
#include "contavo/addressbook/ListedRun.h"
#include "tests/support/FailingAllocation.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

using testing::FailingAllocation;

ContactRecord Person(const std::string& last) {
    ContactRecord record = BlankRecord();
    record[LastName] = last;
    record[Notes] = std::string(20000, 'n'); // large enough for a chunk of its own
    return record;
}

std::vector<std::string> LastNames(const RecordList& list) {
    std::vector<std::string> names;
    list.ForEach(
        [&](const ContactRecord& record, std::int32_t) { names.push_back(record[LastName]); });
    return names;
}

TEST(BookMemory, OpeningKeepsTheRecordsReadBeforeMemoryRanOut) {
    const testing::TestFolder folder;
    RecordList written;
    for (const char* name : {"Abe", "Kim", "Lee", "Moe", "Zorn"})
        written.Append(Person(name));
    const std::string path = folder.Path("b.wab");
    ASSERT_EQ(WriteBook(path, written, FontRecord::NoFont()), "");
    const std::vector<std::string> all = LastNames(written);
    bool keptSome = false;
    // Each round reads the file afresh and fails a later allocation than the round before. The
    // loop has no limit of its own: it ends at the first round in which nothing failed, when the
    // allocations of a whole read have each had their turn.
    for (long fail = 0;; ++fail) {
        BookContent content;
        bool returned = false;
        const bool failed = FailingAllocation(fail, [&] {
            content = ReadBook(path);
            // Reached only when ReadBook returns normally, so an exception leaves this false.
            returned = true;
        });
        ASSERT_TRUE(returned) << "allocation " << fail << " failed and was thrown";
        const std::vector<std::string> read = LastNames(content.records);
        if (content.outOfMemory) {
            EXPECT_EQ(content.status, BookContent::Status::Damaged) << fail;
            // Fatal because std::equal below takes its length from read alone and would run past
            // the end of all if read were longer.
            ASSERT_LT(read.size(), all.size()) << fail;
            EXPECT_TRUE(std::equal(read.begin(), read.end(), all.begin())) << fail;
            // An early failure may keep nothing, and an empty list passes the prefix check, so at
            // least one round has to show that records survive.
            keptSome = keptSome || !read.empty();
        } else {
            EXPECT_EQ(content.status, BookContent::Status::Ok) << fail;
            EXPECT_EQ(read, all) << "allocation " << fail << " failed unnoticed";
        }
        if (!failed) break;
    }
    EXPECT_TRUE(keptSome) << "no failure kept the records read before it";
}

TEST(BookMemory, APasteKeepsTheBookAndTellsWhenMemoryRanOut) {
    RecordList pasted;
    for (const char* name : {"Bo", "Cy", "Di"})
        pasted.InsertSorted(Person(name));
    for (long fail = 0;; ++fail) {
        // The book and the run are built outside the failing block, so only allocations made
        // during Paste fail, and a half-done paste does not carry over into the next round.
        RecordList book;
        for (const char* name : {"Abe", "Kim", "Zorn"})
            book.InsertSorted(Person(name));
        ListedRun run(book, 100);
        run.Fill({});
        ListChange change;
        bool returned = false;
        const bool failed = FailingAllocation(fail, [&] {
            change = run.Paste(pasted);
            returned = true;
        });
        ASSERT_TRUE(returned) << "allocation " << fail << " failed and was thrown";
        const std::vector<std::string> names = LastNames(book);
        // How many of the pasted records got in is left open; the three that were there before
        // must remain.
        for (const char* name : {"Abe", "Kim", "Zorn"})
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << fail;
        // Memory may also run out after the last record was filed, while
        // the list's edits are noted.
        if (change.outOfMemory) {
            // The edits may be incomplete once memory has run out, so the list has to be loaded
            // again as a whole.
            EXPECT_TRUE(change.refill) << fail;
        } else {
            EXPECT_EQ(names.size(), 6) << "allocation " << fail << " failed unnoticed";
        }
        // This must hold after a failure too, when the paste may have stopped part way.
        EXPECT_EQ(run.Total(), book.Size());
        if (!failed) break;
    }
}

} // namespace
} // namespace brindle
