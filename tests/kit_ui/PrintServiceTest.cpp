#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTimer>

#include <cmath>
#include <filesystem>

#include "kit/files/FileIo.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/QtPrintService.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PdfPages.h"
#include "tests/support/PdfText.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolder.h"

namespace brindle::ui {
namespace {

class TwoPages : public Printout {
public:
    explicit TwoPages(bool counted = true) : counted_(counted) {}
    std::string Title() const override { return "two.txt"; }
    std::optional<int> PageCount() const override {
        return counted_ ? std::optional<int>(2) : std::nullopt;
    }
    bool HasPage(int page) const override { return page <= 2; }
    void PrintPage(int page, PrintCanvas& canvas) override {
        canvas.DrawText(100, 100, page == 1 ? "one" : "two");
        ++printed;
    }
    int printed = 0;

private:
    bool counted_;
};

// Refuses any paper narrower than `inches`.
// Each page's "Ada" at the origin's corner, moved right by 100 dots a page,
// so that the pages of a PDF tell which page they are.
class AtOrigin : public Printout {
public:
    AtOrigin(PaperArea area, int pages) : area_(area), pages_(pages) {}
    std::string Title() const override { return "origin"; }
    PaperArea Area() const override { return area_; }
    bool HasPage(int) const override { return next_ <= pages_; }
    void PrintPage(int, PrintCanvas& canvas) override {
        canvas.DrawText(100 * (next_ - 1), 0, "Ada");
        ++next_;
    }

private:
    PaperArea area_;
    int pages_;
    int next_ = 1;
};

class WideOnly : public TwoPages {
public:
    explicit WideOnly(int inches) : inches_(inches) {}
    std::string PaperProblem(const PrintCanvas& canvas) const override {
        if (canvas.PrintableWidth() >= inches_ * canvas.DotsPerInchX()) return {};
        return "Too narrow";
    }

private:
    int inches_;
};

// Answers the system's print dialog with "print to this file".
void PrintToFile(const QString& path) {
    testing::WhenShown<QPrintDialog>([path](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("filename");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        dialog->accept();
    });
}

// Expects the print dialog of a job that goes to the file Printer setup
// chose, with that file's name in it, and accepts it; keeps what the progress
// box says as the first page prints.
void KeptFile(const QString& path, QString* progress = nullptr) {
    testing::WhenShown<QPrintDialog>([path, progress](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("filename");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), path);
        dialog->accept();
        QTimer::singleShot(0, [progress] {
            if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
                if (progress) *progress = box->labelText();
        });
    });
}

class QtPrinting : public ::testing::Test {
protected:
    QString File(const std::string& name) const {
        return QString::fromStdString(folder_.Path(name));
    }
    testing::ScriptedDialogs dialogs_;
    testing::TestFolder folder_;
    QtPrintService service_{dialogs_};
};

TEST_F(QtPrinting, PrinterSetupChoiceIsKeptForLaterJobs) {
    // Printer setup chooses a PDF file: later jobs go there, the print dialog
    // showing its name.
    PrintToFile(File("setup.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    for (const bool counted : {true, false}) {
        TwoPages printout(counted);
        QString progress;
        KeptFile(File("setup.pdf"), &progress);
        if (!counted)
            dialogs_.ExpectMessage("The file \"" + File("setup.pdf") + "\" exists. Replace it?",
                                   "Print", Answer::Yes);
        EXPECT_EQ(service_.Print(nullptr, printout), PrintResult::Printed);
        EXPECT_EQ(progress, counted ? "Printing page 1 of 2" : "Printing page 1");
        EXPECT_EQ(printout.printed, 2);
        EXPECT_EQ(testing::PdfPages(ReadWholeFile(folder_.Path("setup.pdf")).data), 2);
    }
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(QtPrinting, AJobThePaperCannotTakeIsToldAndLeavesTheFile) {
    ASSERT_EQ(WriteFileAtomically(folder_.Path("kept.pdf"), std::string_view("old")), "");
    PrintToFile(File("kept.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    const QString replace = "The file \"" + File("kept.pdf") + "\" exists. Replace it?";
    dialogs_.ExpectMessage(replace, "Print", Answer::Yes);
    dialogs_.ExpectMessage("Too narrow", "Message");
    WideOnly refused(100);
    KeptFile(File("kept.pdf"));
    EXPECT_EQ(service_.Print(nullptr, refused), PrintResult::Failed);
    EXPECT_EQ(refused.printed, 0);
    EXPECT_EQ(ReadWholeFile(folder_.Path("kept.pdf")).data, "old");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Dir()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";

    WideOnly fits(1); // the same service, paper wide enough
    dialogs_.ExpectMessage(replace, "Print", Answer::Yes);
    KeptFile(File("kept.pdf"));
    EXPECT_EQ(service_.Print(nullptr, fits), PrintResult::Printed);
    EXPECT_EQ(testing::PdfPages(ReadWholeFile(folder_.Path("kept.pdf")).data), 2);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(QtPrinting, FailuresAreToldAndCancelPrintsNothing) {
    if (!QtPrintService(dialogs_).HasDefaultPrinter()) {
        // No printer on this machine: the print dialog is shown for the job.
        PrintToFile(File("asked.pdf"));
        TwoPages asked;
        EXPECT_EQ(service_.Print(nullptr, asked), PrintResult::Printed);
        EXPECT_EQ(testing::PdfPages(ReadWholeFile(folder_.Path("asked.pdf")).data), 2);

        testing::WhenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
        TwoPages cancelled;
        EXPECT_EQ(service_.Print(nullptr, cancelled), PrintResult::Cancelled);
        EXPECT_EQ(cancelled.printed, 0);
    }
    // Cancel in the progress box ends the job before its next page, and the
    // file the job was to replace stays as it was.
    ASSERT_EQ(WriteFileAtomically(folder_.Path("cancelled.pdf"), std::string_view("old")), "");
    PrintToFile(File("cancelled.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    dialogs_.ExpectMessage("The file \"" + File("cancelled.pdf") + "\" exists. Replace it?",
                           "Print", Answer::Yes);
    testing::WhenShown<QPrintDialog>([](QPrintDialog* dialog) {
        dialog->accept();
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
                box->cancel();
        });
    });
    TwoPages stopped;
    EXPECT_EQ(service_.Print(nullptr, stopped), PrintResult::Cancelled);
    EXPECT_LE(stopped.printed, 1);
    EXPECT_EQ(ReadWholeFile(folder_.Path("cancelled.pdf")).data, "old");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Dir()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";

    // A file that cannot be written: the user is told, nothing is printed.
    PrintToFile(File("no-such-folder/out.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    dialogs_.ExpectMessage("Could not print \"two.txt\": the file \"" +
                               File("no-such-folder/out.pdf") + "\" could not be written.",
                           "Printer Error");
    TwoPages failed;
    KeptFile(File("no-such-folder/out.pdf"));
    EXPECT_EQ(service_.Print(nullptr, failed), PrintResult::Failed);
    EXPECT_EQ(failed.printed, 0);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(QtPrinting, AJobToAFileAsksBeforeReplacingOne) {
    const QString path = File("labels.pdf");
    PrintToFile(path);
    ASSERT_TRUE(service_.Setup(nullptr));
    // The first job makes the file: no question.
    TwoPages first;
    KeptFile(path);
    EXPECT_EQ(service_.Print(nullptr, first), PrintResult::Printed);
    EXPECT_EQ(dialogs_.prompts.size(), 0u);
    const std::string labels = ReadWholeFile(folder_.Path("labels.pdf")).data;
    ASSERT_EQ(testing::PdfPages(labels), 2);

    // No (or Escape, which answers No) keeps it as it was, and prints nothing.
    const QString question = "The file \"" + path + "\" exists. Replace it?";
    dialogs_.ExpectMessage(question, "Print", Answer::No);
    AtOrigin kept(PaperArea::PrintableArea, 1);
    KeptFile(path);
    EXPECT_EQ(service_.Print(nullptr, kept), PrintResult::Cancelled);
    ASSERT_EQ(dialogs_.prompts.size(), 1u);
    EXPECT_EQ(dialogs_.prompts[0].buttons, Buttons::YesNo);
    EXPECT_EQ(ReadWholeFile(folder_.Path("labels.pdf")).data, labels);

    // Yes replaces it.
    dialogs_.ExpectMessage(question, "Print", Answer::Yes);
    AtOrigin replacing(PaperArea::PrintableArea, 1);
    KeptFile(path);
    EXPECT_EQ(service_.Print(nullptr, replacing), PrintResult::Printed);
    EXPECT_EQ(testing::PdfPages(ReadWholeFile(folder_.Path("labels.pdf")).data), 1);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(QtPrinting, InAPdfLettersKeepAQuarterInchFromTheEdgeAndFormsTheWholePage) {
    const struct {
        PaperArea area;
        double x; // points
    } cases[] = {{PaperArea::PrintableArea, 18}, {PaperArea::WholePage, 0}};
    std::vector<double> baselines;
    for (const auto& c : cases) {
        const QString path = File(c.area == PaperArea::WholePage ? "whole.pdf" : "area.pdf");
        PrintToFile(path);
        ASSERT_TRUE(service_.Setup(nullptr));
        AtOrigin printout(c.area, 1);
        KeptFile(path);
        EXPECT_EQ(service_.Print(nullptr, printout), PrintResult::Printed);
        const std::vector<testing::PdfTextRun> runs =
            testing::PdfTextRuns(ReadWholeFile(PathBytes(path)).data);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_NEAR(runs[0].x, c.x, 0.01);
        baselines.push_back(runs[0].y);
    }
    EXPECT_NEAR(baselines[0] - baselines[1], 18, 0.01);
}

// Answers Printer setup with a PDF file and `copies` copies, collated or not.
void PrintCopiesToFile(const QString& path, int copies, bool collate) {
    testing::WhenShown<QPrintDialog>([=](QPrintDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("filename");
        auto* count = dialog->findChild<QSpinBox*>("copies");
        auto* collating = dialog->findChild<QCheckBox*>("collate");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(count, nullptr);
        ASSERT_NE(collating, nullptr);
        name->setText(path);
        count->setValue(copies);
        collating->setChecked(collate);
        dialog->accept();
    });
}

TEST_F(QtPrinting, CopiesChosenInPrinterSetupRepeatTheJobsPages) {
    // The pages' "Ada" stands 100 dots further right on each page.
    const double step = 100 * 72.0 / QPrinter(QPrinter::HighResolution).resolution();
    const struct {
        int copies;
        bool collate;
        std::vector<int> pages;
    } cases[] = {
        {3, true, {1, 2, 1, 2, 1, 2}},
        {2, false, {1, 1, 2, 2}},
        {1, true, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies) + (c.collate ? " collated" : ""));
        const QString path = File("copies" + std::to_string(c.copies) + ".pdf");
        PrintCopiesToFile(path, c.copies, c.collate);
        ASSERT_TRUE(service_.Setup(nullptr));
        // The job's print dialog starts from the copies kept; it is accepted
        // as it stands.
        AtOrigin printout(PaperArea::WholePage, 2);
        KeptFile(path);
        EXPECT_EQ(service_.Print(nullptr, printout), PrintResult::Printed);
        std::vector<int> pages;
        for (const testing::PdfTextRun& run :
             testing::PdfTextRuns(ReadWholeFile(PathBytes(path)).data))
            pages.push_back(static_cast<int>(std::lround(run.x / step)) + 1);
        EXPECT_EQ(pages, c.pages);
    }
}

TEST(PrinterPage, APrinterPrintsOnItsOwnPaperFromTheCornerOfWhatItCanReach) {
    using L = QPageLayout;
    const struct {
        QPageLayout reported; // as Qt gives it for the printer
        QRectF paint;         // points
    } cases[] = {
        // Qt's own 10 points around a Letter page a printer prints whole.
        {L(QPageSize(QPageSize::Letter), L::Portrait, {10, 10, 10, 10}, L::Point, {}),
         {0, 0, 612, 792}},
        // Margins chosen wider than the printer needs give way to its own.
        {L(QPageSize(QPageSize::Letter), L::Portrait, {36, 36, 36, 36}, L::Point, {18, 12, 18, 36}),
         {18, 12, 576, 744}},
        // In millimetres, on A4 turned sideways: 4.233 mm is 12 points.
        {L(QPageSize(QPageSize::A4), L::Landscape, {10, 10, 10, 10}, L::Millimeter,
           {4.233, 4.233, 4.233, 4.233}),
         {12, 12, 818, 571}},
    };
    for (const auto& c : cases) {
        const QPageLayout layout = PrinterPageLayout(c.reported);
        EXPECT_TRUE(layout.pageSize().isEquivalentTo(c.reported.pageSize()));
        EXPECT_EQ(layout.orientation(), c.reported.orientation());
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        EXPECT_NEAR(paint.left(), c.paint.left(), 0.05);
        EXPECT_NEAR(paint.top(), c.paint.top(), 0.05);
        EXPECT_NEAR(paint.width(), c.paint.width(), 0.5);
        EXPECT_NEAR(paint.height(), c.paint.height(), 0.5);
    }
}

TEST_F(QtPrinting, PreviewShowsTheJobsPagesAndWritesNothing) {
    PrintToFile(File("preview.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    AtOrigin printout(PaperArea::PrintableArea, 3);
    int shown = 0;
    testing::WhenShown<QPrintPreviewDialog>([&shown](QPrintPreviewDialog* dialog) {
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->pageCount(), 3);
        preview->setViewMode(QPrintPreviewWidget::AllPagesView);
        dialog->resize(700, 500);
        const QImage first = preview->grab().toImage();
        testing::SaveScreenshot(dialog, "print-preview");
        // Asked again, it shows the same pages, though the printout ran once.
        preview->updatePreview();
        shown = preview->pageCount();
        EXPECT_TRUE(preview->grab().toImage() == first);
        // Printing from the preview would skip the job's questions.
        int print = 0;
        for (QAction* action : dialog->findChildren<QAction*>())
            if (action->text() == "Print" && !action->isVisible()) ++print;
        EXPECT_EQ(print, 1);
    });
    service_.Preview(nullptr, printout);
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("preview.pdf")));
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(QtPrinting, APreviewThePaperCannotTakeIsToldInstead) {
    dialogs_.ExpectMessage("Too narrow", "Message");
    WideOnly refused(100);
    service_.Preview(nullptr, refused);
    EXPECT_EQ(refused.printed, 0);
    EXPECT_TRUE(dialogs_.Done());
}

} // namespace
} // namespace brindle::ui
