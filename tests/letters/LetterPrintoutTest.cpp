/*
 * Prints letters onto a canvas that records each text with its font, page and position, and checks
 * what landed where. A letter printed without merging keeps its field names as they stand, is cut
 * into lines of at most 255 characters, and is split into pages by the line height and the chosen
 * range.
 */
#include <gtest/gtest.h>

#include "contavo/letters/LetterPrintout.h"
#include "tests/support/RecordingCanvas.h"

namespace brindle {
namespace {

std::string Numbered(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "<<First Name>> " + std::to_string(i) + "\n";
    return text;
}

TEST(LetterPrintout, PrintsTheLinesAsTheyStandInTheDefaultFont) {
    LetterPrintout printout("/letters/thanks.txt",
                            "Dear <<First Name>>,\n\n\tThanks.\n" + std::string(300, 'x'), "");
    EXPECT_EQ(printout.Title(), "/letters/thanks.txt");
    EXPECT_TRUE(printout.WantsPrintDialog());
    EXPECT_FALSE(printout.HasSelection());
    RecordingCanvas canvas;
    canvas.externalLeading = 4; // 41 + 4 dots a line
    EXPECT_EQ(RunPrintout(printout, canvas), JobEnd::Done);
    ASSERT_EQ(canvas.texts.size(), 3u);
    EXPECT_EQ(canvas.texts[0].text, "Dear <<First Name>>,");
    EXPECT_EQ(canvas.texts[0].font, LOGFONT{});
    EXPECT_EQ(canvas.texts[1].text, "\tThanks.");
    // The empty second line draws nothing but takes its 45 dots, so this third line starts at 2 *
    // 45 = 90.
    EXPECT_EQ(canvas.texts[1].y, 90);
    EXPECT_EQ(canvas.texts[2].text, std::string(255, 'x'));
    EXPECT_EQ(canvas.texts[2].y, 135);
}

TEST(LetterPrintout, PagesFollowTheLineHeightAndTheChosenRange) {
    const struct {
        PrintRange range;
        std::vector<std::string> firstTexts; // of each page printed
    } cases[] = {
        {{}, {"<<First Name>> 1", "<<First Name>> 11", "<<First Name>> 21"}},
        {{PrintRange::Kind::Pages, 2, 2}, {"<<First Name>> 11"}},
        {{PrintRange::Kind::Pages, 3, 0}, {"<<First Name>> 21"}},
        {{PrintRange::Kind::Selection, 1, 0}, {"selected"}},
    };
    for (const auto& c : cases) {
        LetterPrintout printout("", Numbered(25), "selected\ntext");
        EXPECT_TRUE(printout.HasSelection());
        // The range goes to the printout as well as to RunPrintout below, and both must be given
        // the same one.
        printout.ChooseRange(c.range);
        RecordingCanvas canvas;
        // The 40 dots left over are one short of another line of 41, so only whole lines count.
        // The 25 lines fill pages from 1, 11 and 21.
        canvas.height = 41 * 10 + 40; // ten lines a page
        RunPrintout(printout, canvas, c.range);
        ASSERT_EQ(canvas.pages, static_cast<int>(c.firstTexts.size()));
        for (int page = 1; page <= canvas.pages; ++page)
            EXPECT_EQ(canvas.Page(page).front().text,
                      c.firstTexts[static_cast<std::size_t>(page - 1)]);
    }
}

} // namespace
} // namespace brindle
