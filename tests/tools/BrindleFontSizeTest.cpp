// A font given as N points prints with an em of N points: measured on the
// PDF files the printing commands write, against the same font at N points.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <memory>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tests/support/PdfText.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleFontSize = ToolTest;

// The advance of "M" in `family` at `points` points, in points.
double AdvanceOfM(const QString& family, double points) {
    QFont font(family);
    font.setPixelSize(1000);
    return QFontMetricsF(font).horizontalAdvance(QChar(u'M')) / 1000 * points;
}

TEST_F(BrindleFontSize, LabelsAndLettersPrintAtTheSizeGiven) {
    // The measuring needs fonts, and so an application object; the tool's
    // tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    const std::unique_ptr<QGuiApplication> gui =
        QCoreApplication::instance() ? nullptr : std::make_unique<QGuiApplication>(argc, argv);

    RecordList records;
    ContactRecord record = BlankRecord();
    record[FirstName] = "MMMM";
    records.Append(record);
    ASSERT_EQ(WriteBook(Path("b.wab"), records, FontRecord::NoFont()), "");
    ASSERT_EQ(WriteFileAtomically(Path("l.txt"), std::string_view("MMMM\r\n")), "");

    const struct {
        std::vector<std::string> command;
        std::string family;
        int points;
    } cases[] = {
        {{"book", "labels", Path("b.wab"), Path("o.pdf"), "--sheet", "Avery 5160"},
         "DejaVu Sans",
         10},
        {{"book", "labels", Path("b.wab"), Path("o.pdf"), "--sheet", "Avery 5163"},
         "DejaVu Serif",
         15},
        {{"book", "merge", Path("b.wab"), Path("l.txt"), Path("o.pdf")}, "DejaVu Sans", 10},
        {{"book", "merge", Path("b.wab"), Path("l.txt"), Path("o.pdf")}, "DejaVu Serif", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command[1] + " " + c.family + " " + std::to_string(c.points));
        std::vector<std::string> args = c.command;
        args.insert(args.end(), {"--font", c.family + " " + std::to_string(c.points)});
        const Outcome outcome = RunTool(args);
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        const std::vector<testing::PdfTextRun> runs =
            testing::PdfTextRuns(ReadWholeFile(Path("o.pdf")).data);
        ASSERT_EQ(runs.size(), 1u);
        // The em to the printer's dot (1/1200 inch), and "M" as wide as in
        // the same font at that size.
        EXPECT_NEAR(runs[0].em, c.points, 72.0 / 1200);
        ASSERT_GE(runs[0].steps.size(), 3u);
        EXPECT_NEAR(runs[0].steps.back(), AdvanceOfM(QString::fromStdString(c.family), c.points),
                    c.points * 0.01);
    }
}

} // namespace
} // namespace brindle::cli
