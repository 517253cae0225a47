// The list of common label sheets: its lines read as forms, and the list
// built in holds sheets that lie on their paper.

#include <gtest/gtest.h>

#include <set>

#include "contavo/labels/LabelLayout.h"
#include "contavo/labels/LabelSheets.h"

namespace brindle {
namespace {

TEST(LabelSheets, LinesReadAsFormsInInchesAndTheRestIsTold) {
    // Each bad line breaks one rule: a width without a unit, zero rows, a missing field, an
    // unknown paper, a zero width. The good lines also cover a carriage return, stray blanks
    // around fields, and a last line without a line end.
    const LabelSheetList list =
        ParseLabelSheets("# a comment\n"
                         "\n"
                         "Avery 5160; 10; 3; 2.75in; 1in; 0.1875in; 0.5in; Letter\r\n"
                         "  Maker 7; 7 ;3;66.04mm;38.1mm;7.21mm;15.15mm;A4  \n"
                         "Bad 1; 10; 3; 2.75; 1in; 0in; 0in; Letter\n"
                         "Bad 2; 0; 3; 2.75in; 1in; 0in; 0in; Letter\n"
                         "Bad 3; 10; 3; 2.75in; 1in; 0in; Letter\n"
                         "Bad 4; 10; 3; 2.75in; 1in; 0in; 0in; A5\n"
                         "Bad 5; 10; 3; 0in; 1in; 0in; 0in; Letter\n"
                         "Last; 1; 1; 8.5in; 11in; 0in; 0in; Letter");
    // Of the eight sheet lines three are good. A bad line is skipped and reading goes on, or
    // "Last" would be missing.
    ASSERT_EQ(list.sheets.size(), 3u);
    const LabelForm& avery = list.sheets[0].form;
    EXPECT_EQ(avery.name, "Avery 5160");
    EXPECT_EQ(avery.rows, 10);
    EXPECT_EQ(avery.columns, 3);
    EXPECT_DOUBLE_EQ(avery.labelWidth.ToDouble(), 2.75);
    EXPECT_DOUBLE_EQ(avery.labelHeight.ToDouble(), 1.0);
    // The left margin comes before the top margin in a line; swapping the two would give 0.5 here.
    EXPECT_DOUBLE_EQ(avery.leftMargin.ToDouble(), 0.1875);
    EXPECT_DOUBLE_EQ(avery.topMargin.ToDouble(), 0.5);
    EXPECT_EQ(list.sheets[0].paper, "Letter");

    const LabelForm& metric = list.sheets[1].form;
    EXPECT_EQ(metric.name, "Maker 7");
    EXPECT_EQ(metric.rows, 7);
    // Millimetres are divided by 25.4: 66.04 mm gives 2.6 inches. The result need not be exact in
    // a Real48, hence the tolerance.
    EXPECT_NEAR(metric.labelWidth.ToDouble(), 2.6, 1e-9);
    EXPECT_NEAR(metric.topMargin.ToDouble(), 15.15 / 25.4, 1e-9);
    EXPECT_EQ(list.sheets[1].paper, "A4");
    EXPECT_EQ(list.sheets[2].form.name, "Last");
    // Only the first fault is told, by its line.
    EXPECT_EQ(list.error, "line 5 is not a label sheet: \"Bad 1; 10; 3; 2.75; 1in; 0in; 0in; "
                          "Letter\"");
}

TEST(LabelSheets, TheBuiltInSheetsAreReadWholeAndLieOnTheirPaper) {
    // The text is parsed here again because the parser's error message is needed;
    // CommonLabelSheets is then held to the same number of sheets.
    const LabelSheetList list = ParseLabelSheets(LabelSheetText());
    EXPECT_EQ(list.error, "");
    EXPECT_GE(list.sheets.size(), 20u);
    EXPECT_EQ(CommonLabelSheets().size(), list.sheets.size());
    std::set<std::string> names;
    for (const LabelSheet& sheet : list.sheets) {
        SCOPED_TRACE(sheet.form.name);
        // The insert fails on a name already seen. Sheets are looked up by name, so a second one
        // with the same name could not be told from the first.
        EXPECT_TRUE(names.insert(sheet.form.name).second) << "named twice";
        // The grid ends on the paper but for the gap after the last label,
        // which a pitch counts in: never more than a quarter of a pitch. A
        // wrong count of rows or columns, or a pitch or margin in the wrong
        // unit, puts labels off the sheet.
        const double width = sheet.paper == "A4" ? 210 / 25.4 : 8.5;
        const double height = sheet.paper == "A4" ? 297 / 25.4 : 11.0;
        const LabelForm& form = sheet.form;
        const double across = form.labelWidth.ToDouble();
        const double down = form.labelHeight.ToDouble();
        // For Avery 5160 on Letter paper, 0.1875 + 3 * 2.75 gives 8.4375 inches across, under the
        // limit of 8.5 + 0.6875.
        EXPECT_LE(form.leftMargin.ToDouble() + form.columns * across, width + across / 4);
        EXPECT_LE(form.topMargin.ToDouble() + form.rows * down, height + down / 4);
        // The lower bounds catch a grid that is too small, such as one with a row or column count
        // set too low. For Avery 5160, 0.5 + 10 * 1 gives 10.5 inches down, more than nine tenths
        // of 11.
        EXPECT_GT(form.leftMargin.ToDouble() + form.columns * across, width * 0.9);
        EXPECT_GT(form.topMargin.ToDouble() + form.rows * down, height * 0.9);
    }
    for (const char* wanted :
         {"Avery 5160", "Avery 5161", "Avery 5162", "Avery 5163", "Avery 5167", "Avery 8160",
          "Avery L7160", "Avery L7161", "Avery L7163", "Avery L7165", "Avery L7651", "Avery 3422",
          "Avery 3474", "Avery 3475"})
        EXPECT_TRUE(names.count(wanted)) << wanted;
}

TEST(LabelSheets, FoundByNameWhateverTheLetterCase) {
    // Blanks around the name and the letter case are ignored in the search, but the sheet found
    // keeps its own spelling.
    const std::optional<LabelSheet> sheet = FindLabelSheet(" avery l7160 ");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->form.name, "Avery L7160");
    EXPECT_EQ(sheet->paper, "A4");
    const LabelGrid grid(sheet->form);
    // The grid counts in hundredths of an inch. Three columns of 260 from a left edge of 28 end at
    // 808, inside the A4 width of about 827; seven rows of 150 from 60 end at 1110, inside about
    // 1169.
    EXPECT_EQ(std::make_tuple(grid.rows, grid.columns, grid.columnPitch, grid.rowPitch, grid.left,
                              grid.top),
              std::make_tuple(7, 3, 260, 150, 28, 60));
    EXPECT_FALSE(FindLabelSheet("Avery 9999").has_value());
    // An empty name is no match for any sheet, so a blank entry does not bring up the first one.
    EXPECT_FALSE(FindLabelSheet("").has_value());
}

TEST(LabelSheets, ANewFormFromASheetTakesANameNoFormHas) {
    const LabelSheet sheet = *FindLabelSheet("Avery 5160");
    // A free sheet name is taken as it is, even when its "(2)" is in use. Otherwise counting
    // starts at 2 and goes on to the first free number: with the plain name, (2) and (3) taken,
    // the result is (4).
    const struct {
        std::vector<std::string> names;
        std::string made;
    } cases[] = {
        {{}, "Avery 5160"},
        {{"Address"}, "Avery 5160"},
        {{"Avery 5160"}, "Avery 5160 (2)"},
        {{"Avery 5160", "Avery 5160 (2)", "Avery 5160 (3)"}, "Avery 5160 (4)"},
        {{"Avery 5160 (2)"}, "Avery 5160"},
    };
    for (const auto& c : cases) {
        LabelFormList forms;
        for (const std::string& name : c.names) {
            LabelForm form;
            form.name = name;
            forms.entries.push_back(form);
        }
        // Apart from the name, the form takes the sheet's values, checked here by the rows and the
        // label width.
        const LabelForm made = NewFormFromSheet(sheet, forms);
        EXPECT_EQ(made.name, c.made);
        EXPECT_EQ(made.rows, sheet.form.rows);
        EXPECT_EQ(made.labelWidth.ToDouble(), sheet.form.labelWidth.ToDouble());
    }
}

} // namespace
} // namespace brindle
