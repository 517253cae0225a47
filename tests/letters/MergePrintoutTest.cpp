/*
 * Prints one letter to several contacts and compares the recorded texts with the expected pages
 * and positions. Each record starts a new page, and its lines are merged as they are drawn. A line
 * that becomes empty by merging is left out and the rest moves up, while a line empty in the
 * letter keeps its space. Records come from a list or from a function that hands them out one by
 * one, and both ways must give the same pages.
 */
#include <gtest/gtest.h>

#include "contavo/letters/LetterLines.h"
#include "contavo/letters/MergePrintout.h"
#include "tests/support/RecordingCanvas.h"

namespace brindle {
namespace {

ContactRecord Person(const std::string& first, const std::string& last,
                     const std::string& address2 = "") {
    ContactRecord r = BlankRecord();
    r[FirstName] = first;
    r[LastName] = last;
    r[Address2] = address2;
    return r;
}

RecordList Records(std::initializer_list<ContactRecord> records) {
    RecordList list;
    for (const ContactRecord& r : records)
        list.Append(r);
    return list;
}

// A 12-point letter font (16 pixels high on the screen where it was chosen):
// 50 dots a line at 300 dots per inch.
PrintFont TwelvePoint() {
    PrintFont font;
    font.font.lfHeight = -16;
    font.font.SetFaceName("Courier");
    font.points = 12;
    return font;
}

// Where one text was drawn. The defaulted comparison lets whole vectors of lines be compared at
// once.
struct Line {
    int page;
    int y;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

std::vector<Line> Printed(const RecordingCanvas& canvas) {
    std::vector<Line> lines;
    for (const DrawnText& t : canvas.texts) {
        // Letters start at the left edge, so x is checked here and left out of Line.
        EXPECT_EQ(t.x, 0);
        lines.push_back({t.page, t.y, t.text});
    }
    return lines;
}

// The canvas is the caller's, so several jobs can be recorded on one, as the test of two prints in
// a row does.
void PrintTo(RecordingCanvas& canvas, MergePrintout& printout) {
    EXPECT_EQ(RunPrintout(printout, canvas), JobEnd::Done);
}

TEST(MergePrintout, EachRecordGetsItsLetterWithEmptyMergesLeftOut) {
    const RecordList records = Records({Person("Ann", "Lee"), Person("Bo", "Kim", "Apt 2")});
    MergePrintout printout("thanks.txt",
                           ReadLetterLines("Dear <<First Name>> <<Last Name>>,\r\n"
                                           "<<Address2>>\r\n"
                                           "\r\n"
                                           "Thank you.\r\n"),
                           records, TwelvePoint());
    EXPECT_EQ(printout.Title(), "thanks.txt");
    EXPECT_FALSE(printout.WantsPrintDialog());
    // How many pages there will be is not told beforehand.
    EXPECT_FALSE(printout.PageCount());
    RecordingCanvas canvas;
    PrintTo(canvas, printout);
    EXPECT_EQ(canvas.pages, 2);
    // Ann has no Address2: the empty line and "Thank you." move up one line;
    // the empty letter line keeps its place.
    EXPECT_EQ(Printed(canvas), (std::vector<Line>{{1, 0, "Dear Ann Lee,"},
                                                  {1, 100, "Thank you."},
                                                  {2, 0, "Dear Bo Kim,"},
                                                  {2, 50, "Apt 2"},
                                                  {2, 150, "Thank you."}}));
}

TEST(MergePrintout, ALongLetterRunsOnAndTheNextRecordStartsANewPage) {
    std::string letter;
    for (int i = 1; i <= 100; ++i)
        letter += "line " + std::to_string(i) + " <<First Name>>\r\n";
    const RecordList records = Records({Person("Ann", "Lee"), Person("Bo", "Kim")});
    MergePrintout printout("long.txt", ReadLetterLines(letter), records, TwelvePoint());
    RecordingCanvas canvas;
    // The 100 lines of a letter take 60 on one page and 40 on the next, so two records make four
    // pages.
    canvas.height = 3000; // 60 lines of 50 dots
    PrintTo(canvas, printout);
    ASSERT_EQ(canvas.pages, 4);
    const auto expectPage = [&](int page, int first, int last, const std::string& name) {
        const std::vector<DrawnText> texts = canvas.Page(page);
        // ASSERT leaves only this lambda, which is enough to keep the loop from reading past the
        // end of texts.
        ASSERT_EQ(texts.size(), static_cast<std::size_t>(last - first + 1)) << page;
        for (int i = first; i <= last; ++i) {
            const DrawnText& t = texts[static_cast<std::size_t>(i - first)];
            EXPECT_EQ(t.text, "line " + std::to_string(i) + " " + name);
            EXPECT_EQ(t.y, (i - first) * 50);
        }
    };
    expectPage(1, 1, 60, "Ann");
    expectPage(2, 61, 100, "Ann");
    expectPage(3, 1, 60, "Bo");
    expectPage(4, 61, 100, "Bo");
}

TEST(MergePrintout, LinesLeftOutStillCountAgainstThePage) {
    // Three lines a page: the empty merge takes its share of the first page.
    const RecordList ann = Records({Person("Ann", "Lee")});
    MergePrintout printout("a.txt", {"1", "<<Address2>>", "3", "4"}, ann, TwelvePoint());
    RecordingCanvas canvas;
    canvas.height = 150;
    PrintTo(canvas, printout);
    EXPECT_EQ(Printed(canvas), (std::vector<Line>{{1, 0, "1"}, {1, 50, "3"}, {2, 0, "4"}}));
}

TEST(MergePrintout, TheFontsEmIsItsPointsInPrinterDotsAndTheLetterFontStays) {
    // The size is points * dpi / 72, rounded to nearest and made negative: 13 * 100 / 72 = 18.06
    // gives -18, and 1000 * 1200 / 72 = 16666.7 gives -16667. 20000 points would need 333333 dots,
    // more than 16 bits hold, so the result stops at -32767. The height chosen on the screen has
    // no part in it.
    const struct {
        int points;
        int dpi;
        std::int16_t printed;
    } cases[] = {
        {12, 300, -50},       {10, 72, -10},         {13, 100, -18}, {0, 600, 0},
        {60, 600, -500},      {72, 1200, -1200},     {1, 72, -1},    {9, 1200, -150},
        {1000, 1200, -16667}, {20000, 1200, -32767},
    };
    for (const auto& c : cases) {
        PrintFont font = TwelvePoint();
        font.points = c.points;
        EXPECT_EQ(FontForDevice(font, c.dpi).lfHeight, c.printed) << c.points << " " << c.dpi;
        EXPECT_EQ(FontForDevice(font, c.dpi).FaceName(), "Courier");
    }

    // Printing twice in a row gives letters of the same size.
    RecordingCanvas canvas;
    canvas.dpiY = 600;
    const RecordList ann = Records({Person("Ann", "Lee")});
    PrintFont letterFont = TwelvePoint();
    for (int job = 0; job < 2; ++job) {
        MergePrintout printout("a.txt", {"x", "y"}, ann, letterFont);
        PrintTo(canvas, printout);
    }
    // Had printing written the device's size back into the letter's font, the second job would
    // have started from a changed font.
    EXPECT_EQ(letterFont.font, TwelvePoint().font);
    EXPECT_EQ(letterFont.points, 12);
    // Two jobs of two lines each. The last text is the second job's "y", one line of 12 * 600 / 72
    // = 100 dots down.
    ASSERT_EQ(canvas.texts.size(), 4u);
    for (const DrawnText& t : canvas.texts)
        EXPECT_EQ(t.font.lfHeight, -100);
    EXPECT_EQ(canvas.texts[3].y, 100);
}

TEST(MergePrintout, DefaultFontEmptyLettersAndNoRecords) {
    // A font never chosen prints in the device's default font: 10 points.
    const RecordList ann = Records({Person("Ann", "Lee")});
    // The line height now comes from the canvas, 41 dots, and not from a size in points.
    MergePrintout defaultFont("a.txt", {"x", "y"}, ann, PrintFont{});
    RecordingCanvas canvas;
    PrintTo(canvas, defaultFont);
    EXPECT_EQ(Printed(canvas), (std::vector<Line>{{1, 0, "x"}, {1, 41, "y"}}));

    // A letter without lines gives one empty page per record.
    const RecordList two = Records({Person("Ann", "Lee"), Person("Bo", "Kim")});
    MergePrintout empty("e.txt", {}, two, TwelvePoint());
    RecordingCanvas emptyCanvas;
    PrintTo(emptyCanvas, empty);
    // The pages are still counted per record, though neither has anything to draw.
    EXPECT_EQ(emptyCanvas.pages, 2);
    EXPECT_TRUE(emptyCanvas.texts.empty());

    // With no record the first page, which is always asked for, stays empty.
    const RecordList nobody;
    MergePrintout none("n.txt", {"x"}, nobody, TwelvePoint());
    RecordingCanvas noneCanvas;
    PrintTo(noneCanvas, none);
    EXPECT_EQ(noneCanvas.pages, 1);
    EXPECT_TRUE(noneCanvas.texts.empty());
}

TEST(MergePrintout, AFontTallerThanThePagePrintsOneLineAPage) {
    PrintFont huge = TwelvePoint();
    // At 300 dots per inch this font is about 4167 dots high. A page has to take at least one line
    // even when none fits, or the printout would never get on to "y".
    huge.points = 1000;
    const RecordList ann = Records({Person("Ann", "Lee")});
    MergePrintout printout("a.txt", {"x", "y"}, ann, huge);
    RecordingCanvas canvas;
    PrintTo(canvas, printout);
    EXPECT_EQ(Printed(canvas), (std::vector<Line>{{1, 0, "x"}, {2, 0, "y"}}));
}

// Records handed out one at a time (a book read entry by entry) print the
// very pages the list of the same records prints.
TEST(MergePrintout, RecordsHandedOutOneAtATimePrintAsTheirListPrints) {
    // Mixed so that the address line is dropped for some records and kept for others; the third
    // has nothing filled in at all.
    const std::vector<ContactRecord> people = {Person("Ann", "Lee"), Person("Bo", "Kim", "Apt 2"),
                                               Person("", ""), Person("Cy", "Ng", "Unit 9")};
    const struct {
        const char* what;
        std::size_t records;
        int height; // of the page, in dots
    } cases[] = {{"no records", 0, 3000},
                 {"one record", 1, 3000},
                 {"several", 4, 3000},
                 {"letters longer than a page", 4, 100}};
    const std::vector<std::string> lines =
        ReadLetterLines("Dear <<First Name>> <<Last Name>>,\r\n<<Address2>>\r\n\r\nThanks.\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordList list;
        for (std::size_t k = 0; k < c.records; ++k)
            list.Append(people[k]);
        MergePrintout fromList("l.txt", lines, list, TwelvePoint());
        std::size_t next = 0;
        MergePrintout oneByOne(
            "l.txt", lines,
            [&](ContactRecord& record) {
                // False tells the printout that there are no more records. The position does not
                // move then, so asking again gives the same answer.
                if (next == c.records) return false;
                record = people[next++];
                return true;
            },
            TwelvePoint());
        RecordingCanvas listed, handed;
        listed.height = handed.height = c.height;
        PrintTo(listed, fromList);
        PrintTo(handed, oneByOne);
        EXPECT_EQ(handed.pages, listed.pages);
        EXPECT_EQ(Printed(handed), Printed(listed));
        // Each record was taken exactly once, and none was left behind.
        EXPECT_EQ(next, c.records);
    }
}

} // namespace
} // namespace brindle
