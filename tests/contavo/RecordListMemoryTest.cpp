// A record list that runs out of memory part way through an operation must
// stay whole: every allocation an operation makes is made to fail in turn,
// and the list must then read back as a list, take further records at the
// places a plain scan gives, and give them up again.
//
// The allocations fail through tests/support/FailingAllocation.h, which
// replaces the global allocation functions: this is a program of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contavo/addressbook/RecordList.h"
#include "tests/support/FailingAllocation.h"

namespace brindle {
namespace {

using testing::FailingAllocation;
using testing::noMemory;

ContactRecord Person(const std::string& last, int n) {
    ContactRecord record = BlankRecord();
    record[LastName] = last;
    record[FirstName] = std::to_string(n);
    record.year = static_cast<std::uint16_t>(n);
    return record;
}

std::vector<ContactRecord> Contents(const RecordList& list) {
    std::vector<ContactRecord> records;
    list.ForEach([&](const ContactRecord& record, std::int32_t) { records.push_back(record); });
    return records;
}

// The list reads back alike by position and in order, and goes on filing,
// replacing and deleting as the plain sequence of its records does.
::testing::AssertionResult StaysWhole(RecordList& list) {
    std::vector<ContactRecord> records = Contents(list);
    if (list.Size() != static_cast<std::int32_t>(records.size()))
        return ::testing::AssertionFailure() << "size " << list.Size() << " of " << records.size();
    for (std::size_t k = 0; k < records.size(); ++k) {
        const auto got = list.GetAt(static_cast<std::int32_t>(k));
        if (!got || !RecordsEqual(*got, records[k]))
            return ::testing::AssertionFailure() << "record " << k;
    }
    for (const char* name : {"A", "M", "Zz", "M"}) {
        const ContactRecord record = Person(name, 999);
        std::size_t place = 0;
        while (place < records.size() && CompareNames(records[place], record) < 0)
            ++place;
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(place), record);
        const std::int32_t at = list.InsertSorted(record);
        if (at != static_cast<std::int32_t>(place))
            return ::testing::AssertionFailure() << name << " filed at " << at << ", not " << place;
    }
    if (!list.ReplaceAt(0, Person("Q", 998)))
        return ::testing::AssertionFailure() << "replacing the first";
    records.front() = Person("Q", 998);
    while (!records.empty()) {
        const std::size_t middle = records.size() / 2;
        if (!list.DeleteAt(static_cast<std::int32_t>(middle)))
            return ::testing::AssertionFailure() << "deleting " << middle;
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(middle));
        if (list.Size() != static_cast<std::int32_t>(records.size()))
            return ::testing::AssertionFailure() << "size after deleting " << middle;
        for (std::size_t k = 0; k < records.size(); k += 5)
            if (!RecordsEqual(*list.GetAt(static_cast<std::int32_t>(k)), records[k]))
                return ::testing::AssertionFailure() << "record " << k << " after deleting";
    }
    return ::testing::AssertionSuccess();
}

TEST(RecordListMemory, AnOperationThatRunsOutOfMemoryLeavesTheListWhole) {
    // Lists of small blocks, so that operations split and merge them.
    const auto filled = [](int count) {
        RecordList list(8);
        for (int n = 0; n < count; ++n)
            list.InsertSorted(Person(n % 2 == 0 ? "B" : "N", n));
        return list;
    };
    const auto emptied = [&] {
        RecordList list = filled(40);
        while (!list.IsEmpty())
            list.DeleteAt(0);
        return list;
    };
    const struct {
        const char* what;
        std::function<RecordList()> make;
        std::function<void(RecordList&)> run;
    } cases[] = {
        {"filing into a new list", [] { return RecordList(8); },
         [](RecordList& list) { list.InsertSorted(Person("K", 1)); }},
        {"filing into an emptied list", emptied,
         [](RecordList& list) { list.InsertSorted(Person("K", 1)); }},
        {"filing that splits a block", [&] { return filled(7); },
         [](RecordList& list) { list.InsertSorted(Person("C", 1)); }},
        {"appending", [&] { return filled(15); },
         [](RecordList& list) { list.Append(Person("A", 1)); }},
        {"deleting that merges blocks", [&] { return filled(40); },
         [](RecordList& list) {
             for (int n = 0; n < 30; ++n)
                 list.DeleteAt(list.Size() / 3);
         }},
        {"replacing", [&] { return filled(20); },
         [](RecordList& list) { list.ReplaceAt(5, Person("Y", 1)); }},
        {"filing many into an empty list", [] { return RecordList(8); },
         [](RecordList& list) {
             std::vector<ContactRecord> records;
             for (int n = 0; n < 30; ++n)
                 records.push_back(Person(n % 3 == 0 ? "D" : "E", n));
             list.InsertAllSorted(records);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (long fail = 0;; ++fail) {
            RecordList list = c.make();
            const bool failed = FailingAllocation(fail, [&] { c.run(list); });
            ASSERT_TRUE(StaysWhole(list)) << "allocation " << fail << " failed";
            if (!failed) break; // the operation made fewer allocations
        }
    }
}

// Filing a whole list in one pass gives up the list's blocks as it goes
// and takes every record it pastes; running out of memory part way must
// give back the list it was, the positions followed unmoved, and let go of
// every record taken (the leak check sees any that is not).
TEST(RecordListMemory, AMergeThatRunsOutOfMemoryGivesBackTheListItWas) {
    const auto book = [] {
        RecordList list(8);
        for (int n = 0; n < 40; ++n)
            list.InsertSorted(Person(std::string(1, "BDN"[n % 3]), n));
        return list;
    };
    RecordList pasted;
    for (int n = 0; n < 20; ++n)
        pasted.InsertSorted(Person(std::string(1, "ADZ"[n % 3]), 100 + n));
    const std::vector<ContactRecord> before = Contents(book());
    std::vector<ContactRecord> after = before;
    pasted.ForEach([&](const ContactRecord& record, std::int32_t) {
        std::size_t place = 0;
        while (place < after.size() && CompareNames(after[place], record) < 0)
            ++place;
        after.insert(after.begin() + static_cast<std::ptrdiff_t>(place), record);
    });
    const auto same = [](const std::vector<ContactRecord>& a, const std::vector<ContactRecord>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), RecordsEqual);
    };
    bool failedPartWay = false;
    for (long fail = 0;; ++fail) {
        RecordList list = book();
        std::int32_t followed = 17;
        std::optional<std::int32_t> last;
        const bool failed =
            FailingAllocation(fail, [&] { last = list.MergeSorted(pasted, {&followed}); });
        if (last) {
            ASSERT_TRUE(same(Contents(list), after)) << "allocation " << fail << " failed";
        } else {
            ASSERT_TRUE(same(Contents(list), before)) << "allocation " << fail << " failed";
            ASSERT_EQ(followed, 17) << "allocation " << fail << " failed";
            failedPartWay = failedPartWay || fail > 4;
        }
        ASSERT_TRUE(StaysWhole(list)) << "allocation " << fail << " failed";
        if (!failed) break;
    }
    EXPECT_TRUE(failedPartWay) << "no allocation failed while blocks were built";
    ASSERT_EQ(pasted.Size(), 20);
}

TEST(RecordListMemory, CopiesThatRunOutOfMemoryLeaveTheListWhole) {
    RecordList list(8);
    for (int n = 0; n < 40; ++n)
        list.InsertSorted(Person(n % 2 == 0 ? "B" : "N", n));
    // Most of a list is held once more, a few records are copied.
    for (const std::vector<std::int32_t>& positions :
         {std::vector<std::int32_t>{1,  2,  5,  8,  9,  10, 11, 12, 13, 20, 21,
                                    22, 23, 24, 25, 30, 31, 32, 33, 34, 39},
          std::vector<std::int32_t>{0, 17, 18}}) {
        for (long fail = 0;; ++fail) {
            RecordList copies;
            const bool failed = FailingAllocation(fail, [&] { copies = list.CopiesAt(positions); });
            ASSERT_EQ(copies.Size(), failed ? 0 : static_cast<std::int32_t>(positions.size()));
            if (!failed) {
                for (std::size_t k = 0; k < positions.size(); ++k)
                    ASSERT_TRUE(RecordsEqual(*copies.At(static_cast<std::int32_t>(k)),
                                             *list.At(positions[k])));
                ASSERT_TRUE(StaysWhole(copies)); // and its records are its own to change
                ASSERT_EQ(list.Size(), 40);
                break;
            }
        }
    }
    ASSERT_TRUE(StaysWhole(list));
}

TEST(RecordListMemory, RecordsCanBeDeletedWithoutAnyMemoryEvenAfterAFailedFiling) {
    // Deleting needs no memory (a merge of small blocks is left out without
    // it), also once a filing failed while the list's storage was growing.
    // Records this large are kept one to a chunk of the storage.
    ContactRecord large = Person("L", 0);
    large[Notes] = std::string(20000, 'n');
    for (long fail = 0;; ++fail) {
        RecordList list(8);
        for (int n = 0; n < 8; ++n)
            list.Append(large);
        const bool failed = FailingAllocation(fail, [&] { list.Append(large); });
        for (int n = 0; n < 8; ++n)
            list.Append(large);
        const std::int32_t size = list.Size();
        noMemory = true;
        bool deleted = true;
        for (std::int32_t n = size; n > 0 && deleted; --n)
            deleted = list.DeleteAt(n / 2);
        noMemory = false;
        ASSERT_TRUE(deleted) << "allocation " << fail << " failed";
        ASSERT_TRUE(list.IsEmpty()) << "allocation " << fail << " failed";
        ASSERT_TRUE(StaysWhole(list)) << "allocation " << fail << " failed";
        if (!failed) break;
    }
}

} // namespace
} // namespace brindle
