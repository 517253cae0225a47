/*
 * Checks the two item searches and the date parser between them on one small database.
 * SearchByText and SearchByDate take the reply as the user typed it and return item names in
 * database order. ReadDateReply turns a date reply into numbers plus a flag for a short year, and
 * SearchByDate's results follow that flag. An unusable reply gives an empty result, not an error.
 */
#include <gtest/gtest.h>

#include "notavo/manager/Searches.h"

namespace brindle {
namespace {

using Strings = std::vector<std::string>;

// The items are chosen to collide. "may" stands in the name, text or key words of three of them,
// in "may both" in all three places, which must still list it once. Two dates differ from another
// by exactly a century: 1994 and 2094, 1900 and 2000.
InfoDatabase Sample() {
    InfoDatabase db;
    db.AddItem("Mayday", "", "", {1994, 12, 25});
    db.AddItem("Insurance", "Renew in MAY", "car", {1994, 5, 3});
    db.AddItem("may both", "and may again", "may", {2000, 5, 3});
    db.AddItem("Plain", "nothing here", "", {1900, 5, 3});
    db.AddItem("\xC9t\xE9", "", "", {2094, 12, 25});
    return db;
}

TEST(SearchByText, FindsEachItemOnceInTheOrderOfTheItems) {
    const InfoDatabase db = Sample();
    const struct {
        const char* reply;
        Strings found;
    } cases[] = {
        {"may", {"Mayday", "Insurance", "may both"}},
        {"MAY", {"Mayday", "Insurance", "may both"}},
        {"car", {"Insurance"}},
        {"here", {"Plain"}},
        {"\xE9", {"\xC9t\xE9"}},
        {"\xC9T\xC9", {}}, // letters outside a-z count exactly
        {"", {}},
        {"absent", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchByText(db, c.reply), c.found) << c.reply;
}

TEST(ReadDateReply, ReadsMonthDayYearSeparatedByAnyOneCharacter) {
    const struct {
        const char* reply;
        bool read;
        int month, day;
        long year;
        // This depends on the digits written, not on the value: 94 is short, 094 is not, though
        // both give the year 94.
        bool shortYear;
    } cases[] = {
        {"12/25/94", true, 12, 25, 94, true},
        {"05/03/94", true, 5, 3, 94, true},
        {" 5/ 3/94", true, 5, 3, 94, true},
        {"5/3/94", true, 5, 3, 94, true},
        {"5/3/1994", true, 5, 3, 1994, false},
        {"+5/3/094", true, 5, 3, 94, false},
        {"1/1/0", true, 1, 1, 0, true},
        {"mm/dd/yy", false, 0, 0, 0, true},
        {"", false, 0, 0, 0, true},
        {"5/3", false, 0, 0, 0, true},
        {"5/3/94/1", false, 0, 0, 0, true},
        {"5/3/ ", false, 0, 0, 0, true},
        {"5/3/94 ", false, 0, 0, 0, true},
        {"-5/3/94", false, 0, 0, 0, true},
        {"12-17-26", true, 12, 17, 26, true},
        {"12.17.26", true, 12, 17, 26, true},
        {"5-+3-1994", true, 5, 3, 1994, false},
        {"5.3 94", false, 0, 0, 0, true},
        {"5//3/94", false, 0, 0, 0, true},
        {"5--3-94", false, 0, 0, 0, true},
        {"5x3y94z", false, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        const auto query = ReadDateReply(c.reply);
        ASSERT_EQ(query.has_value(), c.read) << c.reply;
        // For a refused reply there is nothing to compare, so the numbers and the flag in those
        // rows are fillers.
        if (!query) continue;
        EXPECT_EQ(query->month, c.month) << c.reply;
        EXPECT_EQ(query->day, c.day) << c.reply;
        EXPECT_EQ(query->year, c.year) << c.reply;
        EXPECT_EQ(query->shortYear, c.shortYear) << c.reply;
    }
}

TEST(SearchByDate, ShortYearsMatchAnyCenturyAndLongOnesExactly) {
    const InfoDatabase db = Sample();
    // With a short year the last two digits decide: 94 finds 1994 and 2094, and 0 or 00 finds 2000
    // and 1900. With 1994 or 2000 written out, the other century drops out.
    const struct {
        const char* reply;
        Strings found;
    } cases[] = {
        {"12/25/94", {"Mayday", "\xC9t\xE9"}},
        {"12/25/1994", {"Mayday"}},
        {"05/03/94", {"Insurance"}},
        {"5/3/00", {"may both", "Plain"}},
        {"5/3/0", {"may both", "Plain"}},
        {"5/3/2000", {"may both"}},
        {"5/4/94", {}},
        {"mm/dd/yy", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SearchByDate(db, c.reply), c.found) << c.reply;
}

} // namespace
} // namespace brindle
