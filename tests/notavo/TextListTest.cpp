/*
 * Checks the case folding of plain letters and the sorted list built with the same ordering. The
 * folding tests compare pairs of byte strings; the list tests add, remove, select and look up rows
 * and follow the row numbers. A Recorder attached as observer notes what the list announces, so
 * that the order of the announcements is checked as well as the final rows.
 */
#include <gtest/gtest.h>

#include "notavo/manager/FoldedText.h"
#include "notavo/manager/TextList.h"

namespace brindle {
namespace {

TEST(FoldedText, FoldsOnlyTheLettersAToZ) {
    const struct {
        const char* a;
        const char* b;
        // CompareFolded promises a sign, not a particular number, so the result is reduced to -1,
        // 0 or 1 before the comparison. A text that is the start of another sorts first, as "car"
        // before "Carpet".
        int sign; // of CompareFolded
    } cases[] = {
        {"apple", "APPLE", 0}, {"apple", "Banana", -1}, {"Zebra", "apple", 1},
        {"car", "Carpet", -1}, {"\xE9", "\xC9", 1},     {"", "a", -1},
        {"a b", "a-b", -1},
    };
    for (const auto& c : cases) {
        const int result = CompareFolded(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
    }
}

// An empty needle is found nowhere. "ccar" needs the search to start again at the second c after
// the first one has failed to match.
TEST(FoldedText, ContainsAnywhereWithoutRegardToCase) {
    const struct {
        const char* text;
        const char* needle;
        bool found;
    } cases[] = {
        {"Carpet, Bills", "car", true}, {"car", "car", true},
        {"the CAR", "car", true},       {"", "car", false},
        {"ca", "car", false},           {"anything", "", false},
        {"cAr", "CaR", true},           {"\xC9t\xE9", "\xE9", true},
        {"\xC9t\xC9", "\xE9", false},   {"ccar", "car", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContainsFolded(c.text, c.needle), c.found) << c.text << " / " << c.needle;
}

// Logs the Before calls and selection changes as short strings, so that a whole sequence can be
// compared at once. The After calls carry no row and are left out.
struct Recorder : TextList::Observer {
    std::vector<std::string> log;
    void BeforeInsert(int row) override { log.push_back("insert " + std::to_string(row)); }
    void AfterInsert() override {}
    void BeforeRemove(int row) override { log.push_back("remove " + std::to_string(row)); }
    void AfterRemove() override {}
    void BeforeReset() override { log.push_back("reset"); }
    void AfterReset() override {}
    void SelectionChanged(int row) override { log.push_back("select " + std::to_string(row)); }
};

TEST(TextList, SortsWithoutRegardToCaseBelowTheFixedRow) {
    TextList list;
    Recorder recorder;
    // Set before the first row goes in, so that "insert 0" for the fixed row is logged too. Fill
    // then counts as a single reset, not as four inserts.
    list.SetObserver(&recorder);
    list.InsertFixed(" -Show All-");
    list.Fill({"work", "Home", "apple", "Work"});
    EXPECT_EQ(list.Rows(),
              (std::vector<std::string>{" -Show All-", "apple", "Home", "work", "Work"}));
    // Equal texts keep their order; a new one goes after them.
    EXPECT_EQ(list.Add("WORK"), 5);
    EXPECT_EQ(list.Add("!"), 1); // sorts before letters, but stays below the fixed row
    // The rows are now the fixed one, "!", "apple", "Home" and the three spellings of work, so
    // "Bills" goes in at 3, before "Home".
    EXPECT_EQ(list.Add("Bills"), 3);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"insert 0", "reset", "insert 5", "insert 1", "insert 3"}));
}

TEST(TextList, SelectionFollowsItsRow) {
    TextList list;
    list.Fill({"b", "d", "f"});
    list.Select(1); // d
    // "a" goes in above "d" and pushes the selection from 1 to 2; "z" goes in below and leaves it
    // there.
    list.Add("a");
    EXPECT_EQ(list.Selected(), 2);
    list.Add("z");
    EXPECT_EQ(list.Selected(), 2);
    list.Remove(0);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(list.Text(list.Selected()), "d");
    // Removing the selected row clears the selection; it does not pass to the neighbour.
    list.Remove(1);
    EXPECT_EQ(list.Selected(), -1);
    // Three rows are left, so 7 is out of range and selects nothing.
    list.Select(7);
    EXPECT_EQ(list.Selected(), -1);
}

TEST(TextList, FindsTheFirstRowStartingWithATextAndWrapsAround) {
    TextList list;
    list.Fill({"Alpha", "Beta", "beta two", "Gamma"});
    // The search begins at the row after the given one, and -1 begins at the top. That row itself
    // is tried last: "Gamma" after 3 comes round to 3 again. An empty start matches the first row
    // tried.
    const struct {
        const char* start;
        int after;
        int row;
    } cases[] = {
        {"beta", -1, 1}, {"BETA", 1, 2}, {"beta", 2, 1},  {"a", 0, 0},
        {"", -1, 0},     {"x", -1, -1},  {"Gamma", 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.FindStarting(c.start, c.after), c.row) << c.start << " after " << c.after;
}

} // namespace
} // namespace brindle
