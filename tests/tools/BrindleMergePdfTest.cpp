// brindle book merge into a PDF file: pages counted in the file written.

#include <gtest/gtest.h>

#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PdfText.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleMergePdf = ToolTest;

// The pages of a PDF file, as its page objects count them.
int PdfPages(const std::string& path) {
    const std::string pdf = ReadWholeFile(path).data;
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << path;
    return testing::PdfPages(pdf);
}

TEST_F(BrindleMergePdf, HasALetterPerRecordEachOnNewPages) {
    const std::string book = Path("b.wab");
    ASSERT_EQ(RunTool({"book", "make", book}, "{\"Last Name\":\"Lee\"}\n{\"Last Name\":\"Kim\"}\n")
                  .status,
              0);
    std::string longLetter;
    for (int i = 0; i < 100; ++i)
        longLetter += "Line <<Last Name>>\r\n";
    const std::string letter = Path("l.txt");
    ASSERT_EQ(WriteFileAtomically(letter, longLetter), "");
    const struct {
        std::vector<std::string> options;
        int pages;
    } cases[] = {
        // 12 points: fewer than 100 lines fit a page, so each letter takes two.
        {{"--font", "DejaVu Serif 12"}, 4},
        {{"--font", "DejaVu Serif 12", "--paper", "A4"}, 4},
        // 6 points: the whole letter on one page.
        {{"--font", "DejaVu Sans 6", "--paper", "Letter"}, 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"book", "merge", book, letter, Path("out.pdf")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome merged = RunTool(args);
        ASSERT_EQ(merged.status, 0) << merged.err;
        EXPECT_EQ(PdfPages(Path("out.pdf")), c.pages) << ::testing::PrintToString(c.options);
    }

    const Outcome unwritable = RunTool({"book", "merge", book, letter, Path("no/such/o.pdf")});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("o.pdf"), std::string::npos) << unwritable.err;
}

TEST_F(BrindleMergePdf, LettersKeepAQuarterInchFromTheEdgeAndLabelsTheSheetsMargins) {
    const std::string book = Path("b.wab");
    ASSERT_EQ(RunTool({"book", "make", book}, "{\"Last Name\":\"Lee\"}\n").status, 0);
    ASSERT_EQ(WriteFileAtomically(Path("l.txt"), "<<Last Name>>\r\n"), "");
    const struct {
        std::vector<std::string> command;
        double x; // points from the paper's left edge
    } cases[] = {
        // A typical printer's printable area, 0.25 in in from the edge.
        {{"book", "merge", book, Path("l.txt"), Path("o.pdf")}, 18},
        {{"book", "merge", book, Path("l.txt"), Path("o.pdf"), "--paper", "A4"}, 18},
        // The sheet's own left margin, 3/16 in, from the paper's edge (in
        // hundredths of an inch, as labels are laid out: 0.19 in).
        {{"book", "labels", book, Path("o.pdf"), "--sheet", "Avery 5160"}, 0.19 * 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command[1]);
        const Outcome outcome = RunTool(c.command);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::vector<testing::PdfTextRun> runs =
            testing::PdfTextRuns(ReadWholeFile(Path("o.pdf")).data);
        ASSERT_FALSE(runs.empty());
        EXPECT_NEAR(runs[0].x, c.x, 0.1);
    }
}

TEST_F(BrindleMergePdf, APdfThatCannotBeWrittenNamesTheSystemsReason) {
    // The printing library keeps its write errors to itself: a full disk
    // once gave a cut-off PDF in place of the old file, and success.
    const std::string book = Path("b.wab");
    ASSERT_EQ(RunTool({"book", "make", book}, "{\"Last Name\":\"Lee\"}\n").status, 0);
    ASSERT_EQ(WriteFileAtomically(Path("l.txt"), "Dear <<Last Name>>\r\n"), "");
    const std::vector<std::string> commands[] = {
        {"book", "merge", book, Path("l.txt"), Path("out.pdf")},
        {"book", "labels", book, Path("out.pdf"), "--rows", "10", "--columns", "3", "--width",
         "2.75", "--height", "1"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[1]);
        ASSERT_EQ(WriteFileAtomically(Path("out.pdf"), "old"), "");
        const auto before = std::distance(std::filesystem::directory_iterator(dir_), {});
        const ScopedWriteFault full({WriteFault::At::Write, 1000, ENOSPC});
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("out.pdf\": No space left on device"), std::string::npos)
            << outcome.err;
        EXPECT_TRUE(ReadWholeFile(Path("out.pdf")).data == "old") << "the old file was replaced";
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), before)
            << "no temporary file left";
    }
}

} // namespace
} // namespace brindle::cli
