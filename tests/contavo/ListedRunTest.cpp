#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "contavo/addressbook/ListedRun.h"

namespace brindle {
namespace {

ContactRecord Person(const std::string& last) {
    ContactRecord r = BlankRecord();
    r[LastName] = last;
    return r;
}

RecordList Book(std::initializer_list<const char*> lastNames) {
    RecordList records;
    for (const char* last : lastNames)
        records.Append(Person(last));
    return records;
}

// The window's list: it only ever applies what the run returns.
struct Mirror {
    std::vector<std::string> rows;
    void Apply(const ListedRun& run, const ListChange& change) {
        if (change.refill) {
            rows = run.Names();
            return;
        }
        for (const ListEdit& edit : change.edits) {
            if (edit.kind == ListEdit::Insert)
                rows.insert(rows.begin() + edit.row, edit.name);
            else
                rows.erase(rows.begin() + edit.row);
        }
    }
};

const LetterFilter kLetterB{LetterFilter::Letter, 'B'};

// Walks edits while the letter B is shown. After every step the mirrored list
// must equal the run's own names, row r must stand for the record at
// FirstListed() + r, and the shown record must still be the one shown.
TEST(ListedRun, EditsWhileALetterIsShownKeepTheListAMirror) {
    enum Op { Add, Save, Delete, Cut, Paste };
    const struct Step {
        const char* what;
        Op op;
        const char* name;      // Add, Save: the new last name
        std::vector<int> rows; // Save: the row to show first; Delete, Cut: the rows
        std::vector<std::string> listed;
        const char* shownAfter; // last name of the shown record, or "" for none
    } steps[] = {
        {"add before the run", Add, "Able", {}, {"Baker, ", "Brown, "}, "Brown"},
        {"add inside the run", Add, "Bird", {}, {"Baker, ", "Bird, ", "Brown, "}, "Brown"},
        {"add just after the run",
         Add,
         "Cab",
         {},
         {"Baker, ", "Bird, ", "Brown, ", "Cab, "},
         "Brown"},
        {"add beyond the run", Add, "Dunn", {}, {"Baker, ", "Bird, ", "Brown, ", "Cab, "}, "Brown"},
        {"save moves a name out of the run",
         Save,
         "Young",
         {0},
         {"Bird, ", "Brown, ", "Cab, "},
         ""},
        {"save moves a name to the front of the run",
         Save,
         "Bart",
         {2},
         {"Bart, ", "Bird, ", "Brown, "},
         ""},
        {"delete", Delete, "", {0, 2}, {"Bird, "}, ""},
        {"cut", Cut, "", {0}, {}, ""},
        {"paste", Paste, "", {}, {"Bird, "}, ""},
    };

    RecordList records = Book({"Adams", "Baker", "Brown", "Clark"});
    ListedRun run(records, 100);
    Mirror mirror;
    mirror.Apply(run, run.Fill(kLetterB));
    ASSERT_EQ(mirror.rows, (std::vector<std::string>{"Baker, ", "Brown, "}));
    ASSERT_TRUE(run.ShowRow(1)); // Brown
    RecordList taken;

    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ListChange change;
        switch (step.op) {
        case Add:
            change = run.Add(Person(step.name));
            break;
        case Save:
            ASSERT_TRUE(run.ShowRow(step.rows.front()));
            change = run.SaveShown(Person(step.name));
            break;
        case Delete:
            change = run.DeleteRows(step.rows);
            break;
        case Cut:
            change = run.DeleteRows(step.rows, &taken);
            break;
        case Paste:
            change = run.Paste(taken);
            break;
        }
        mirror.Apply(run, change);
        EXPECT_EQ(mirror.rows, step.listed);
        EXPECT_EQ(mirror.rows, run.Names());
        EXPECT_EQ(run.Rows(), static_cast<std::int32_t>(mirror.rows.size()));
        EXPECT_EQ(run.Total(), records.Size());
        const std::string shown = run.Shown() < 0 ? "" : (*records.At(run.Shown()))[LastName];
        EXPECT_EQ(shown, step.shownAfter);
    }
    EXPECT_EQ(run.CounterText(), "1 of 6 records");
}

TEST(ListedRun, PasteAndAddKeepTheShownRecord) {
    // The shown record is what Save replaces and what the closing check
    // overwrites: a paste before it must not leave it pointing elsewhere.
    RecordList records = Book({"Baker", "Clark"});
    ListedRun run(records, 100);
    Mirror mirror;
    mirror.Apply(run, run.Fill({}));
    ASSERT_TRUE(run.ShowRow(1));
    RecordList special = Book({"Adams"});
    mirror.Apply(run, run.Paste(special));
    EXPECT_EQ((*records.At(run.Shown()))[LastName], "Clark");
    EXPECT_EQ(run.ShownRow(), 2);

    mirror.Apply(run, run.SaveShown(Person("Clarke")));
    EXPECT_EQ(mirror.rows, (std::vector<std::string>{"Adams, ", "Baker, ", "Clarke, "}));
    EXPECT_EQ(run.Shown(), -1);

    ASSERT_TRUE(run.ShowRow(0));
    mirror.Apply(run, run.ReplaceShownInPlace(Person("Zorn")));
    EXPECT_EQ(mirror.rows, (std::vector<std::string>{"Zorn, ", "Baker, ", "Clarke, "}));
    EXPECT_EQ(mirror.rows, run.Names());
}

TEST(ListedRun, SaveFollowsTheClickedRecord) {
    RecordList records = Book({"Adams", "Brown", "Clark"});
    ListedRun run(records, 100);
    run.Fill({});
    const struct {
        int shown, clicked;
        const char* newName;
        const char* clickedName;
    } cases[] = {{0, 2, "Young", "Clark"}, {2, 0, "Aaron", "Brown"}, {1, 1, "Zeta", "Zeta"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newName);
        ASSERT_TRUE(run.ShowRow(c.shown));
        std::int32_t follow = run.PositionOfRow(c.clicked);
        Mirror mirror;
        mirror.rows = run.Names();
        mirror.Apply(run, run.SaveShown(Person(c.newName), &follow));
        EXPECT_EQ(mirror.rows, run.Names());
        EXPECT_EQ((*records.At(follow))[LastName], c.clickedName);
    }
}

TEST(ListedRun, ATinyListKeepsItsRowsTiedToTheirRecords) {
    RecordList records = Book({"A1", "A2", "A3", "B1", "B2"});
    ListedRun run(records, 3);
    Mirror mirror;
    const ListChange fill = run.Fill({});
    mirror.Apply(run, fill);
    EXPECT_EQ(fill.refused, 2);
    EXPECT_EQ(run.CounterText(), "3 of 5 records");

    // Full: a name filed inside the run pushes the last one out; one filed
    // right after the run is not listed.
    mirror.Apply(run, run.Add(Person("A0")));
    EXPECT_EQ(mirror.rows, (std::vector<std::string>{"A0, ", "A1, ", "A2, "}));
    mirror.Apply(run, run.Add(Person("A25")));
    EXPECT_EQ(mirror.rows, (std::vector<std::string>{"A0, ", "A1, ", "A2, "}));
    EXPECT_EQ(mirror.rows, run.Names());
    EXPECT_EQ(run.Total(), 7);

    mirror.Apply(run, run.DeleteRows({1}));
    EXPECT_EQ(mirror.rows, (std::vector<std::string>{"A0, ", "A2, "}));
    EXPECT_EQ(mirror.rows, run.Names());
}

TEST(ListedRun, LargePastesRefillTheListInOneStep) {
    RecordList records = Book({"Baker"});
    ListedRun run(records, 1000);
    run.Fill({});
    RecordList many;
    for (int k = 0; k < ListedRun::RefillAbove + 1; ++k)
        many.InsertSorted(Person("P" + std::to_string(k)));
    const ListChange change = run.Paste(many);
    EXPECT_TRUE(change.refill);
    EXPECT_TRUE(change.edits.empty());
    EXPECT_EQ(run.Rows(), ListedRun::RefillAbove + 2);
    const std::vector<std::string> names = run.Names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

// Every record of the list in order, each told apart by its City.
std::vector<std::string> Everything(const RecordList& records) {
    std::vector<std::string> all;
    records.ForEach(
        [&](const ContactRecord& r, std::int32_t) { all.push_back(r[LastName] + "/" + r[City]); });
    return all;
}

// Pasting, cutting and deleting many rows at once takes one pass over the
// book; it must leave the book, the run and the shown record exactly as
// taking the records one at a time does: equal names among the records and
// the book, a run in the middle of the book, a list with no room for all.
TEST(ListedRun, ManyRowsAtOnceDoWhatOneAtATimeDoes) {
    std::mt19937 random(17);
    int made = 0;
    const auto people = [&](std::size_t count) {
        std::vector<ContactRecord> records;
        for (std::size_t k = 0; k < count; ++k) {
            ContactRecord r =
                Person(std::string(1, "ABC"[random() % 3]) + std::string(1, "ab"[random() % 2]));
            r[City] = std::to_string(made++); // tells equal names apart
            records.push_back(r);
        }
        return records;
    };
    const struct {
        const char* what;
        bool bookInOrder;
        LetterFilter filter;
        std::int32_t capacity;
    } cases[] = {
        {"all items", true, {}, 1000},
        {"the run of B", true, kLetterB, 1000},
        {"the run of B in a list with little room", true, kLetterB, 200},
        {"a book out of name order", false, {}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList book;
        for (const ContactRecord& r : people(600))
            c.bookInOrder ? static_cast<void>(book.InsertSorted(r)) : book.Append(r);
        RecordList pasted;
        for (const ContactRecord& r : people(300))
            pasted.InsertSorted(r);

        RecordList bulkBook = book, singleBook = book;
        ListedRun bulk(bulkBook, c.capacity), single(singleBook, c.capacity);
        bulk.Fill(c.filter);
        single.Fill(c.filter);
        ASSERT_TRUE(bulk.ShowRow(3));
        ASSERT_TRUE(single.ShowRow(3));
        const auto expectSame = [&] {
            EXPECT_EQ(Everything(bulkBook), Everything(singleBook));
            EXPECT_EQ(bulk.FirstListed(), single.FirstListed());
            EXPECT_EQ(bulk.Names(), single.Names());
            EXPECT_EQ(bulk.Shown(), single.Shown());
        };

        const ListChange change = bulk.Paste(pasted);
        EXPECT_TRUE(change.refill);
        std::int32_t lastPosition = -1;
        pasted.ForEach(
            [&](const ContactRecord& r, std::int32_t) { lastPosition = single.Add(r).position; });
        expectSame();
        EXPECT_EQ(change.position, lastPosition);

        std::vector<int> rows;
        for (int row = 1; row < bulk.Rows(); row += 2)
            rows.push_back(row);
        ASSERT_GT(rows.size(), static_cast<std::size_t>(ListedRun::RefillAbove));
        RecordList bulkTaken, singleTaken;
        EXPECT_TRUE(bulk.DeleteRows(rows, &bulkTaken).refill);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            single.DeleteRows({*row}, &singleTaken);
        expectSame();
        EXPECT_EQ(Everything(bulkTaken), Everything(singleTaken));

        rows.clear();
        for (int row = 0; row < bulk.Rows(); ++row)
            if (row % 4 != 0) rows.push_back(row);
        ASSERT_GT(rows.size(), static_cast<std::size_t>(ListedRun::RefillAbove));
        RecordList copies;
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            copies.InsertSorted(*singleBook.At(single.PositionOfRow(*row)));
        EXPECT_EQ(Everything(bulk.CopyRows(rows)), Everything(copies));
        bulk.DeleteRows(rows);
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            single.DeleteRows({*row});
        expectSame();
    }
}

} // namespace
} // namespace brindle
