/*
 * Runs the labels command on small numbered books and judges it by its exit status, its messages
 * and the PDF it writes: the page count, the paper size and where the text stands. The form comes
 * either from measures spelled out in options or from a sheet's name, and printing may start at a
 * later cell. Each test first writes its book with WriteNumberedBook, then runs the tool on it.
 * Refused commands must also leave no PDF behind, or leave the book as it was.
 */
#include <gtest/gtest.h>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PdfText.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleLabels = ToolTest;

// Writes `count` records whose last names run Name1000, Name1001 and so on, and returns `path`, so
// that a test can make the book and name it in one line. Counting from 1000 keeps the names
// equally long for up to 9000 records, so their text order is also their number order. A count of
// 0 gives a book without records.
std::string WriteNumberedBook(const std::string& path, int count) {
    RecordList records;
    for (int i = 0; i < count; ++i) {
        ContactRecord record = BlankRecord();
        record[LastName] = "Name" + std::to_string(1000 + i);
        record[City] = "Boston";
        records.Append(record);
    }
    // EXPECT, not ASSERT: a failing ASSERT returns without a value, which does not compile in a
    // function that returns a string.
    EXPECT_EQ(WriteBook(path, records, FontRecord::NoFont()), "");
    return path;
}

// With 10 rows of 3 columns a sheet holds 30 labels, so 35 records take one full page and 5 labels
// of a second. The paper is checked in points, 72 to the inch: 8.5 by 11 inches is 612 by 792.
TEST_F(BrindleLabels, PrintsEveryRecordIntoAPdfOfTheRightPagesAndPaper) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 35);
    const std::vector<std::string> sheet = {"--rows",  "10",    "--columns", "3",
                                            "--width", "2.625", "--height",  "1",
                                            "--left",  "0.2",   "--top",     "0.5"};
    std::vector<std::string> args = {"book", "labels", book, Path("letter.pdf")};
    args.insert(args.end(), sheet.begin(), sheet.end());
    args.insert(args.end(), {"--font", "DejaVu Sans Mono 12"});
    const Outcome letter = RunTool(args);
    ASSERT_EQ(letter.status, 0) << letter.err;
    const std::string pdf = ReadWholeFile(Path("letter.pdf")).data;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the file begins with the PDF mark.
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(testing::PdfPages(pdf), 2);
    EXPECT_NE(pdf.find("/MediaBox [0 0 612.000000 792.000000]"), std::string::npos);
    // The job's title, in UTF-16 as PDF keeps texts.
    EXPECT_NE(pdf.find(std::string("\0b\0.\0w\0a\0b", 10)), std::string::npos);

    args = {"book", "labels", book, Path("a4.pdf")};
    args.insert(args.end(), sheet.begin(), sheet.end());
    // This gives --rows a second time, after the 10 in `sheet`, and the later value counts: 5 by 3
    // is 15 labels a page, so 35 records need 3 pages. Had the 10 held, there would be 2.
    args.insert(args.end(), {"--rows", "5", "--paper", "A4"});
    ASSERT_EQ(RunTool(args).status, 0);
    const std::string a4 = ReadWholeFile(Path("a4.pdf")).data;
    EXPECT_EQ(testing::PdfPages(a4), 3);
    EXPECT_NE(a4.find("/MediaBox [0 0 595.000000 842.000000]"), std::string::npos);
}

TEST_F(BrindleLabels, RefusesWhatCannotBePrinted) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 2);
    const std::string empty = WriteNumberedBook(Path("empty.wab"), 0);
    const std::vector<std::string> sheet = {"--rows",  "10",  "--columns", "3",
                                            "--width", "2.6", "--height",  "1"};
    struct Case {
        std::string book;
        std::vector<std::string> options;
        int status;
        std::string message;
    };
    // Status 1 goes with a book that is absent or empty, status 2 with options that are wrong or
    // missing. The values 0 and 256 lie just outside the range of 1 to 255, and a width of 0 shows
    // that the lower bound itself is refused.
    const Case cases[] = {
        {Path("none.wab"), sheet, 1, "No such file"},
        {empty, sheet, 1, "brindle: Nothing to print\n"},
        {book,
         {"--rows", "0", "--columns", "3", "--width", "2", "--height", "1"},
         2,
         "--rows must be a whole number from 1 to 255, not \"0\""},
        {book,
         {"--rows", "10", "--columns", "256", "--width", "2", "--height", "1"},
         2,
         "--columns must be a whole number from 1 to 255"},
        {book,
         {"--rows", "10", "--columns", "3", "--width", "0", "--height", "1"},
         2,
         "--width must be a number of inches above 0"},
        {book, {"--rows", "10", "--columns", "3", "--width", "2"}, 2, "--height is missing"},
        {book,
         {"--rows", "1", "--columns", "1", "--width", "2", "--height", "1", "--font", "12"},
         2,
         "--font needs \"FAMILY SIZE\""},
        {book,
         {"--rows", "1", "--columns", "1", "--width", "2", "--height", "1", "--paper", "A5"},
         2,
         "--paper must be Letter or A4"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"book", "labels", c.book, Path("out.pdf")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, c.status) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        // No case in this table succeeds, so out.pdf needs no removing between the runs.
        EXPECT_FALSE(std::filesystem::exists(Path("out.pdf"))) << c.message;
    }
}

// A margin that starts the first label at or past the paper's edge is a failure with status 1, not
// a PDF of blank pages. The measures are valid in themselves; only together with the paper do they
// leave nothing to print.
TEST_F(BrindleLabels, AFormThatPutsNoLabelOnThePaperWritesNoFile) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 2);
    const std::vector<std::string> offPaper[] = {
        {"--left", "1000"},
        {"--top", "11"}, // the bottom edge of Letter paper
        {"--top", "11.5", "--paper", "Letter"},
    };
    for (const auto& options : offPaper) {
        std::vector<std::string> args = {"book",    "labels", book,        Path("out.pdf"),
                                         "--rows",  "10",     "--columns", "3",
                                         "--width", "2.6",    "--height",  "1"};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 1) << options[1];
        EXPECT_EQ(outcome.err, "brindle: This label form does not fit on the paper\n");
        EXPECT_FALSE(std::filesystem::exists(Path("out.pdf"))) << options[1];
    }
    // The same height fits A4, which is taller.
    const Outcome a4 =
        RunTool({"book", "labels", book, Path("out.pdf"), "--rows", "10", "--columns", "3",
                 "--width", "2.6", "--height", "1", "--top", "11.5", "--paper", "A4"});
    // A4 is 842 points high, about 11.69 inches, so a top margin of 11.5 leaves some 0.19 inch of
    // the first row on the paper. A label that is only partly on it is enough for the form to be
    // accepted.
    EXPECT_EQ(a4.status, 0) << a4.err;
}

TEST_F(BrindleLabels, ACommonSheetByNameBringsItsFormAndPaper) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 35);
    struct Case {
        std::vector<std::string> options;
        int pages;
        std::string mediaBox;
    };
    const std::string letter = "/MediaBox [0 0 612.000000 792.000000]";
    const std::string a4 = "/MediaBox [0 0 595.000000 842.000000]";
    // The pages are 35 divided by the labels on a sheet, rounded up: 35 by 10 gives 4, and 35 by
    // 21 gives 2. The lower-case name must be found too. The last case shows that --paper may
    // stand beside --sheet, while --rows and --top, further down, may not.
    const Case cases[] = {
        {{"--sheet", "Avery 5160"}, 2, letter}, // 30 a sheet
        {{"--sheet", "avery 5163"}, 4, letter}, // 10 a sheet
        {{"--sheet", "Avery L7160"}, 2, a4},    // 21 a sheet
        {{"--sheet", "Avery 3475", "--paper", "Letter"}, 2, letter},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"book", "labels", book, Path("out.pdf")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = RunTool(args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::string pdf = ReadWholeFile(Path("out.pdf")).data;
        EXPECT_EQ(testing::PdfPages(pdf), c.pages) << c.options[1];
        EXPECT_NE(pdf.find(c.mediaBox), std::string::npos) << c.options[1];
    }

    // The runs above left a PDF here, which would fail the checks below that no file exists.
    std::filesystem::remove(Path("out.pdf"));
    const struct {
        std::vector<std::string> options;
        std::string message;
    } refused[] = {
        {{"--sheet", "Avery 5160", "--rows", "10"}, "brindle: --sheet takes the place of --rows\n"},
        {{"--sheet", "Avery 5160", "--top", "1"}, "brindle: --sheet takes the place of --top\n"},
        {{"--sheet", "Avery 9999"},
         "brindle: --sheet: no sheet is named \"Avery 9999\"; the "
         "sheets are Avery 5159, Avery 5160, "},
    };
    for (const auto& r : refused) {
        std::vector<std::string> args = {"book", "labels", book, Path("out.pdf")};
        args.insert(args.end(), r.options.begin(), r.options.end());
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 2);
        // Only the beginning is compared, because the list of sheets goes on after the part given.
        // If the message is shorter, substr returns what there is and the comparison fails.
        EXPECT_EQ(outcome.err.substr(0, r.message.size()), r.message);
        EXPECT_FALSE(std::filesystem::exists(Path("out.pdf")));
    }
}

// Cells are counted down each column before the next one: with 10 rows, 1 to 10 fill the first
// column, 11 is the top of the second, and 12 lies just below it.
TEST_F(BrindleLabels, StartAtLabelNBeginsFurtherDownTheFirstSheet) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 2);
    // The first label's name line on the Avery 5160 sheet (3 columns of 10),
    // from the first cell and from the twelfth: one column right, one row down.
    std::vector<testing::PdfTextRun> runs[2];
    const char* starts[2] = {"1", "12"};
    for (int i = 0; i < 2; ++i) {
        const Outcome outcome = RunTool({"book", "labels", book, Path("out.pdf"), "--sheet",
                                         "Avery 5160", "--start", starts[i]});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        runs[i] = testing::PdfTextRuns(ReadWholeFile(Path("out.pdf")).data);
        // Runs 0 and 1 belong to the first label, 2 and 3 to the second. The test stops here on
        // any other count, since the checks below index into both lists.
        ASSERT_EQ(runs[i].size(), 4u); // two lines a label
    }
    // Columns are 2.75 inches apart, 198 points, and rows 1 inch, 72 points. In these runs y grows
    // down the page, so a lower row gives a positive difference.
    EXPECT_NEAR(runs[1][0].x - runs[0][0].x, 2.75 * 72, 0.1);
    EXPECT_NEAR(runs[1][0].y - runs[0][0].y, 1.0 * 72, 0.1);
    // The second label follows in the next cell down.
    EXPECT_NEAR(runs[1][2].x, runs[1][0].x, 0.1);
    EXPECT_NEAR(runs[1][2].y - runs[1][0].y, 1.0 * 72, 0.1);

    // 0 and 31 lie just outside the 30 cells of the sheet; the other two are not whole numbers.
    for (const char* bad : {"0", "31", "1.5", "x"}) {
        std::filesystem::remove(Path("out.pdf"));
        const Outcome outcome = RunTool(
            {"book", "labels", book, Path("out.pdf"), "--sheet", "Avery 5160", "--start", bad});
        EXPECT_EQ(outcome.status, 2) << bad;
        EXPECT_EQ(outcome.err, std::string("brindle: --start must be a whole number from 1 to 30 "
                                           "(the labels of one sheet), not \"") +
                                   bad + "\"\n");
        EXPECT_FALSE(std::filesystem::exists(Path("out.pdf"))) << bad;
    }
}

// The book is named as input and as output. Its bytes are compared as well as the message, because
// a refusal that came only after the output was opened could already have damaged the book.
TEST_F(BrindleLabels, NeverWritesOverTheBook) {
    const std::string book = WriteNumberedBook(Path("b.wab"), 2);
    const std::string before = ReadWholeFile(book).data;
    const Outcome outcome = RunTool({"book", "labels", book, book, "--rows", "10", "--columns", "3",
                                     "--width", "2.6", "--height", "1"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.err.find("is the file being read"), std::string::npos) << outcome.err;
    EXPECT_EQ(ReadWholeFile(book).data, before);
}

} // namespace
} // namespace brindle::cli
