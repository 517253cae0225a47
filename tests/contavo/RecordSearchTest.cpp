/*
 * Checks how a record's number and date become form text and are read back, and how a sorted book
 * is searched by example and by starting letter. The search tests fill a RecordList through
 * InsertSorted and compare results by position, so the expected values depend on the sort order
 * too.
 */
#include <gtest/gtest.h>

#include "contavo/addressbook/RecordSearch.h"
#include "contavo/addressbook/RecordText.h"

namespace brindle {
namespace {

ContactRecord Named(const std::string& last, const std::string& company = "") {
    ContactRecord r = BlankRecord();
    r[LastName] = last;
    r[CompanyName] = company;
    return r;
}

TEST(RecordText, NumAndDateAsTheFormShowsAndReadsThem) {
    EXPECT_EQ(FormatNum(BlankRecord().num), "     -1.00");
    EXPECT_EQ(FormatNum(*Real48::FromDouble(12.5)), "     12.50");
    EXPECT_EQ(FormatNum(*Real48::FromDouble(123456789012.0)), "123456789012.00");
    // The text must parse as a whole or the result is 0: leading spaces pass, but a trailing
    // space, a half-written exponent or an overflow such as 1e999 does not.
    const struct {
        const char* text;
        double value;
    } nums[] = {{"12.5", 12.5}, {"  1e3", 1000}, {"-2.25", -2.25}, {"", 0},      {"12.5x", 0},
                {"abc", 0},     {"1e", 0},       {"+.5", 0.5},     {"1e999", 0}, {"5 ", 0}};
    for (const auto& n : nums)
        EXPECT_EQ(ParseNum(n.text).ToDouble(), n.value) << n.text;

    EXPECT_EQ(FormatDate({1994, 12, 25}), "12/25/1994");
    EXPECT_EQ(FormatDate({0, 3, 0}), "3/0/0");
    EXPECT_EQ(FormatDate({}), "");
}

TEST(RecordSearch, FindByExample) {
    RecordList book;
    for (const char* name : {"Smith", "Asmus", "SMALL", "Jones"})
        book.InsertSorted(Named(name));
    ContactRecord boxed = Named("Smart");
    boxed.checkBox1 = true;
    boxed.num = *Real48::FromDouble(5);
    boxed.year = 1994, boxed.month = 3, boxed.day = 4;
    book.InsertSorted(boxed);

    ContactRecord query = BlankRecord();
    // A num of 0 leaves the number out of the search: the records found here hold the -1 of
    // BlankRecord.
    query.num = Real48();
    query[LastName] = "sm";
    // The text is found anywhere in the name and in either case; Smart also holds it but stays
    // out, because its box is marked and the query's is not.
    const RecordList found = FindMatching(book, query);
    ASSERT_EQ(found.Size(), 3);
    EXPECT_EQ(found.At(0)->texts[LastName], "Asmus");
    EXPECT_EQ(found.At(1)->texts[LastName], "SMALL");
    EXPECT_EQ(found.At(2)->texts[LastName], "Smith");

    ContactRecord empty = BlankRecord();
    empty.num = Real48();
    EXPECT_EQ(FindMatching(book, empty).Size(), 4); // every record without a box marked

    query.checkBox1 = true;
    query.num = *Real48::FromDouble(5);
    query.year = 0, query.month = 3, query.day = 4; // a year of 0 leaves the date out
    EXPECT_EQ(FindMatching(book, query).Size(), 1);
    query.num = *Real48::FromDouble(6);
    EXPECT_EQ(FindMatching(book, query).Size(), 0);
    query.num = Real48();
    query.year = 1995;
    EXPECT_EQ(FindMatching(book, query).Size(), 0);
}

TEST(RecordSearch, LetterRuns) {
    RecordList book;
    for (const auto& r : {Named("Adams"), Named("Baker"), Named("Brown"), Named("Clark"),
                          Named("", "acme"), Named("3M"), Named("+Joe"), Named("_Lee"), Named("")})
        book.InsertSorted(r);
    // Order: "", "+Joe, ", "3M, ", "acme", "Adams, ", "Baker, ", "Brown, ", "Clark, ", "_Lee, "
    const auto run = [&](LetterFilter filter) {
        const FilteredRun r = FindRun(book, filter);
        return std::pair{r.listStart, r.count};
    };
    // listStart is the index just before the run: Baker is at 5, so B gives 4, and a run from the
    // top gives -1.
    EXPECT_EQ(run({LetterFilter::Letter, 'B'}), (std::pair{4, 2}));
    EXPECT_EQ(run({LetterFilter::Letter, 'A'}), (std::pair{2, 2})); // acme is under A
    EXPECT_EQ(run({LetterFilter::Letter, 'Q'}), (std::pair{8, 0}));
    // _Lee is not counted, because it sorts after the letters, apart from the three at the top.
    EXPECT_EQ(run({LetterFilter::NumbersSymbols, 'A'}), (std::pair{-1, 3}));
    EXPECT_EQ(run({LetterFilter::AllItems, 'A'}), (std::pair{-1, 9}));
}

} // namespace
} // namespace brindle
