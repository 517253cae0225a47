/*
 * Checks label printing from contact record to drawn text. LabelLines turns a record into lines,
 * LabelGrid converts a form's inches to hundredths and works out cells and pages, and
 * LabelPrintout joins the two with a font and a starting label. RunPrintout then drives the
 * printout onto a RecordingCanvas, whose stored texts, positions, fonts and clips are compared
 * with values worked out here. The y positions are negative because they run downwards from the
 * top of the page in a mapping mode whose y axis points up.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "contavo/labels/LabelLayout.h"
#include "contavo/labels/LabelPrintout.h"
#include "tests/support/LabelSheets.h"
#include "tests/support/RecordingCanvas.h"

namespace brindle {
namespace {

LabelForm Form(std::int16_t rows, std::int16_t columns, double width, double height,
               double left = 0, double top = 0) {
    return testing::Sheet("Sheet", rows, columns, width, height, left, top);
}

// Records "R01", "R02", ... as last names, in that order.
RecordList Numbered(int count) {
    // Only the last name is filled in, so each record prints exactly one line and the number of
    // texts on a page equals the number of labels.
    RecordList records;
    for (int i = 1; i <= count; ++i) {
        ContactRecord record = BlankRecord();
        char name[16];
        std::snprintf(name, sizeof name, "R%02d", i);
        record[LastName] = name;
        records.Append(record);
    }
    return records;
}

TEST(LabelLines, JoinAsTheyAreAndSkipEmptyLines) {
    struct Case {
        std::vector<std::pair<Field, std::string>> fields;
        std::vector<std::string> lines;
    };
    // The spaces and commas between fields stay even when a neighbour is empty: a last name alone
    // gives " Lee", and a city alone gives "Boston,  " with both separators. A line is dropped
    // only when all its fields are empty, not when some are. Phone and notes never reach a label,
    // so a record with nothing else gives no lines.
    const Case cases[] = {
        {{{LastName, "Lee"}, {City, "Boston"}}, {" Lee", "Boston,  "}},
        {{{Country, "Iceland"}}, {"Iceland"}},
        {{{FirstName, "Ann"}}, {"Ann "}},
        {{{State, "MA"}, {ZipCode, "02134"}}, {", MA 02134"}},
        {{{FirstName, "Ann"},
          {LastName, "Zorn"},
          {CompanyName, "Zorn & Co"},
          {Address1, "1 Main St"},
          {Address2, "Suite 2"},
          {City, "Salem"},
          {State, "OR"},
          {ZipCode, "97301"},
          {Country, "USA"},
          {Phone, "555"}},
         {"Ann Zorn", "Zorn & Co", "1 Main St", "Suite 2", "Salem, OR 97301", "USA"}},
        {{{Phone, "555"}, {Notes, "only notes"}}, {}},
    };
    for (const Case& c : cases) {
        ContactRecord record = BlankRecord();
        for (const auto& [field, text] : c.fields)
            record[field] = text;
        EXPECT_EQ(LabelLines(record), c.lines);
    }
}

TEST(LabelGrid, PitchesRoundToHundredthsAndPagesCountIn32Bits) {
    const LabelGrid grid(Form(10, 3, 2.625, 1.125, 0.375, 0.5));
    // 2.625 inches is 262.5 hundredths and becomes 263. Cells are placed by this rounded pitch, so
    // the third column starts at 38 + 2 * 263 = 564.
    EXPECT_EQ(grid.columnPitch, 263);
    EXPECT_EQ(grid.rowPitch, 113); // halves round away from zero
    EXPECT_EQ(grid.left, 38);
    EXPECT_EQ(grid.top, 50);
    EXPECT_EQ(grid.Pages(35), 2);
    EXPECT_EQ(grid.Pages(30), 1);
    // No records still make one page, not none.
    EXPECT_EQ(grid.Pages(0), 1);
    EXPECT_EQ(LabelGrid(Form(255, 255, 1, 1)).PerPage(), 65025);
    // 256 * 256 is 65536, which would wrap to 0 in 16 bits and leave nothing to divide by; in 32
    // bits, 70000 labels need two pages.
    EXPECT_EQ(LabelGrid(Form(256, 256, 1, 1)).Pages(70000), 2); // no 16-bit overflow
    EXPECT_EQ(LabelGrid(Form(0, 3, 1, 1)).PerPage(), 0);
}

TEST(LabelGrid, AFormPutsALabelOnThePaperWhenAnyCellOverlapsIt) {
    // Letter paper, the whole page printable: 850 by 1100 hundredths.
    struct Case {
        LabelForm form;
        bool fits;
    };
    // A cell counts only if it really overlaps the paper; touching an edge is not enough. With a
    // left margin of -2.625 the first column spans -263 to 0 and is off the sheet, but a second
    // column starts at 0 and is on it. A form without rows has no cell to place.
    const Case cases[] = {
        {Form(10, 3, 2.625, 1.0, 0.19, 0.5), true},
        {Form(10, 3, 2.625, 1.0, 1000, 0.5), false},
        {Form(10, 3, 2.625, 1.0, 8.5, 0), false},  // begins at the right edge
        {Form(10, 3, 2.625, 1.0, 8.49, 0), true},  // a sliver of the first column
        {Form(10, 3, 2.625, 1.0, 0, 11.0), false}, // begins at the bottom edge
        {Form(1, 1, 2.625, 1.0, 0, 10.99), true},
        {Form(1, 1, 2.625, 1.0, -2.625, 0), false}, // wholly left of the paper
        {Form(1, 2, 2.625, 1.0, -2.625, 0), true},  // its second column is on it
        {Form(0, 3, 2.625, 1.0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelGrid(c.form).PutsALabelOn(850, 1100), c.fits)
            << c.form.leftMargin.ToDouble() << " " << c.form.topMargin.ToDouble();

    // The printout asks the canvas for its paper.
    const RecordList records = Numbered(2);
    RecordingCanvas letter; // 8.5 by 11 inches at 300 dots per inch
    EXPECT_EQ(LabelPrintout("", records, Form(10, 3, 2.625, 1.0, 0.19, 0.5), PrintFont{})
                  .PaperProblem(letter),
              "");
    EXPECT_EQ(LabelPrintout("", records, Form(10, 3, 2.625, 1.0, 1000, 0.5), PrintFont{})
                  .PaperProblem(letter),
              "This label form does not fit on the paper");
    letter.width = 600; // two inches: a form at 2.5 inches is off it
    EXPECT_EQ(LabelPrintout("", records, Form(10, 3, 2.625, 1.0, 2.5, 0.5), PrintFont{})
                  .PaperProblem(letter),
              "This label form does not fit on the paper");
}

// The record names printed on a page with their positions.
std::vector<std::tuple<std::string, int, int>> Placed(const RecordingCanvas& canvas, int page) {
    std::vector<std::tuple<std::string, int, int>> placed;
    for (const DrawnText& text : canvas.Page(page)) {
        // The expected numbers are hundredths of an inch only in this mode, so it is checked for
        // every text and not just once.
        EXPECT_EQ(text.mode, MappingMode::LoEnglish);
        placed.emplace_back(text.text, text.x, text.y);
    }
    return placed;
}

TEST(LabelPrintout, FillsColumnsTopToBottomAcrossPages) {
    const RecordList records = Numbered(35);
    LabelPrintout printout("book.wab", records, Form(10, 3, 2.625, 1.0, 0.25, 0.5), PrintFont{});
    EXPECT_EQ(printout.PageCount(), 2);
    RecordingCanvas canvas;
    EXPECT_EQ(RunPrintout(printout, canvas), JobEnd::Done);
    ASSERT_EQ(canvas.pages, 2);

    const auto first = Placed(canvas, 1);
    ASSERT_EQ(first.size(), 30u);
    // Labels run down a column before moving right: n / 10 is the column and n % 10 the row. R11
    // has n = 10, so it tops the second column at x = 25 + 263 = 288, y = -50.
    for (int n = 0; n < 30; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, " R%02d", n + 1);
        EXPECT_EQ(first[static_cast<std::size_t>(n)],
                  std::make_tuple(std::string(name), 25 + (n / 10) * 263, -(50 + (n % 10) * 100)))
            << n;
    }
    const auto second = Placed(canvas, 2);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second.front(), std::make_tuple(std::string(" R31"), 25, -50));
    // The fifth label of the first column: 50 + 4 * 100 = 450 down.
    EXPECT_EQ(second.back(), std::make_tuple(std::string(" R35"), 25, -450));
}

TEST(LabelPrintout, StartingAtLabelNLeavesTheCellsBeforeItEmptyOnTheFirstPageOnly) {
    // Ten rows, three columns; 35 records.
    const RecordList records = Numbered(35);
    struct Case {
        std::int32_t start;
        int pages;
        int firstColumn, firstRow; // where R01 lands
        std::size_t onFirstPage;
    };
    // Starting at label 12 skips 11 cells. Cell 11 is column 1, row 1, which leaves 30 - 11 = 19
    // labels for the first page, and 35 + 11 = 46 cells need two pages. Starting at 30 takes up 64
    // cells and so three pages. A start outside 1 to 30 is brought to the nearest end: 0 acts as
    // 1, and 31 as 30.
    const Case cases[] = {
        {1, 2, 0, 0, 30},  {2, 2, 0, 1, 29}, {10, 2, 0, 9, 21}, {11, 2, 1, 0, 20},
        {12, 2, 1, 1, 19}, {30, 3, 2, 9, 1}, {0, 2, 0, 0, 30},  {31, 3, 2, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        LabelPrintout printout("", records, Form(10, 3, 2.625, 1.0, 0.25, 0.5), PrintFont{},
                               c.start);
        EXPECT_EQ(printout.PageCount(), c.pages);
        RecordingCanvas canvas;
        RunPrintout(printout, canvas);
        ASSERT_EQ(canvas.pages, c.pages);
        const auto first = Placed(canvas, 1);
        ASSERT_EQ(first.size(), c.onFirstPage);
        EXPECT_EQ(first.front(), std::make_tuple(std::string(" R01"), 25 + c.firstColumn * 263,
                                                 -(50 + c.firstRow * 100)));
        // The next sheet is a whole one, from its first cell.
        const auto second = Placed(canvas, 2);
        // front() on an empty vector is undefined, so the test has to stop here if nothing was
        // printed on the second page.
        ASSERT_FALSE(second.empty());
        char name[16];
        // The second page goes on with the record after the last one placed: 19 on the first page
        // means R20 comes next.
        std::snprintf(name, sizeof name, " R%02d", static_cast<int>(c.onFirstPage) + 1);
        EXPECT_EQ(second.front(), std::make_tuple(std::string(name), 25, -50));
    }
}

TEST(LabelPrintout, FullSheetIsOnePageAndLinesStepByTheFontHeight) {
    // Exactly one sheet's worth, to show that a full page is not followed by an empty one.
    const RecordList full = Numbered(30);
    LabelPrintout sheet("", full, Form(10, 3, 2.625, 1.0), PrintFont{});
    RecordingCanvas canvas;
    RunPrintout(sheet, canvas);
    EXPECT_EQ(canvas.pages, 1);

    RecordList one;
    ContactRecord record = BlankRecord();
    record[LastName] = "Lee";
    record[City] = "Boston";
    one.Append(record);
    // 12 points as the font dialog showed them; its height of 16 screen
    // pixels says nothing of paper. The em is 50 dots at 300 dots per inch,
    // made before the change to hundredths of an inch, and a line 50 dots.
    PrintFont font;
    font.font.lfHeight = -16;
    font.font.SetFaceName("Courier");
    font.points = 12;
    LabelPrintout label("", one, Form(10, 3, 2.625, 1.0), font);
    RecordingCanvas lines;
    RunPrintout(label, lines);
    // The texts are indexed below, so a wrong count must end the test before that.
    ASSERT_EQ(lines.texts.size(), 2u);
    EXPECT_EQ(lines.texts[0].text, " Lee");
    EXPECT_EQ(lines.texts[0].font.lfHeight, -50);
    EXPECT_EQ(lines.texts[0].font.FaceName(), "Courier");
    EXPECT_EQ(std::make_pair(lines.texts[0].x, lines.texts[0].y), std::make_pair(0, 0));
    EXPECT_EQ(lines.texts[1].text, "Boston,  ");
    // 50 dots at 300 per inch are 16.67 hundredths, rounded to 17. The step comes from the chosen
    // font's height on paper, not from the height of the cell.
    EXPECT_EQ(lines.texts[1].y, -17);

    // Never chosen: the device's default font, 10 points.
    RecordingCanvas plain;
    LabelPrintout unchosen("", one, Form(10, 3, 2.625, 1.0), PrintFont{});
    RunPrintout(unchosen, plain);
    // A height of 0 leaves the size to the device. The line step must then be taken from the font
    // the device really uses, or the second line would land on the first.
    EXPECT_EQ(plain.texts[0].font.lfHeight, 0);
    EXPECT_EQ(plain.texts[1].y, -13);
}

TEST(LabelPrintout, EachLabelIsCutAtItsCellsEdgesWhereItStands) {
    // Each record fills six lines: name, company, two address lines, city and country. At 13
    // hundredths a line they need 78, but a cell is only 50 high. Five labels on a form of four
    // cells also reach a second page, so the clip is checked after a page change too.
    RecordList records;
    ContactRecord crowded = BlankRecord();
    crowded[FirstName] = "Ann";
    crowded[LastName] = "Zorn";
    crowded[CompanyName] = "Zorn & Co";
    crowded[Address1] = "4711 Extremely Long Boulevard of the Northern Suburbs";
    crowded[Address2] = "Suite 2";
    crowded[City] = "Salem";
    crowded[Country] = "USA";
    for (int i = 0; i < 5; ++i)
        records.Append(crowded);
    // Two rows of two half-inch-high labels: six 13-hundredths lines do not
    // fit, and the long address runs far past a 1.5-inch column.
    LabelPrintout printout("", records, Form(2, 2, 1.5, 0.5, 0.25, 0.75), PrintFont{});
    RecordingCanvas canvas;
    RunPrintout(printout, canvas);
    ASSERT_EQ(canvas.pages, 2);
    std::size_t drawn = 0;
    for (int page = 1; page <= 2; ++page) {
        const std::vector<DrawnText> texts = canvas.Page(page);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Texts come label by label, so i / 6 is the label on this page, and each earlier page
            // adds 4. The first text on page 2 gives n = 4, which is cell 0 again.
            const int n = static_cast<int>(i / 6) + (page - 1) * 4; // six lines a label
            const int cell = n % 4;
            // Two rows to a column, so cell / 2 is the column and cell % 2 the row. Cell 3 lies at
            // x = 25 + 150 = 175, y = -(75 + 50) = -125.
            const int x = 25 + (cell / 2) * 150;
            const int y = -(75 + (cell % 2) * 50);
            SCOPED_TRACE(::testing::Message() << "page " << page << " line " << i);
            EXPECT_EQ(texts[i].x, x);
            // Lines that no longer fit are still drawn at their own step: the sixth starts 65
            // below the top of a cell 50 high. The clip alone keeps them off the label underneath.
            EXPECT_EQ(texts[i].y, y - static_cast<int>(i % 6) * 13);
            ASSERT_TRUE(texts[i].clip.has_value());
            // The clip is the whole cell with its top edge as y and a positive height, the same
            // for all six lines, and it has to move along with the label.
            EXPECT_EQ(std::make_tuple(texts[i].clip->x, texts[i].clip->y, texts[i].clip->width,
                                      texts[i].clip->height),
                      std::make_tuple(x, y, 150, 50));
            ++drawn;
        }
    }
    // The checks above run only for texts that exist, so a page with labels missing would pass
    // them; the total of 24 on the first page and 6 on the second rules that out.
    EXPECT_EQ(drawn, 5u * 6u);
}

} // namespace
} // namespace brindle
