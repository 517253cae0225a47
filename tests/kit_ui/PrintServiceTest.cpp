#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QTimer>

#include <filesystem>

#include "kit/files/FileIo.h"
#include "kit/ui/QtPrintService.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/PdfPages.h"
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

// Fails the test if a print dialog shows (the progress box may); keeps what
// the progress box says as the first page prints.
void NoDialog(QString* progress = nullptr) {
    QTimer::singleShot(0, [progress] {
        if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            if (progress) *progress = box->labelText();
        if (auto* modal = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            modal->close();
            ADD_FAILURE() << "the print dialog showed";
        }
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
    // Printer setup chooses a PDF file: later jobs go there without asking.
    PrintToFile(File("setup.pdf"));
    ASSERT_TRUE(service_.Setup(nullptr));
    for (const bool counted : {true, false}) {
        TwoPages printout(counted);
        QString progress;
        NoDialog(&progress);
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
    dialogs_.ExpectMessage("Too narrow", "Message");
    WideOnly refused(100);
    NoDialog();
    EXPECT_EQ(service_.Print(nullptr, refused), PrintResult::Failed);
    EXPECT_EQ(refused.printed, 0);
    EXPECT_EQ(ReadWholeFile(folder_.Path("kept.pdf")).data, "old");
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Dir()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file was left";

    WideOnly fits(1); // the same service, paper wide enough
    NoDialog();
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
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            box->cancel();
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
    NoDialog();
    EXPECT_EQ(service_.Print(nullptr, failed), PrintResult::Failed);
    EXPECT_EQ(failed.printed, 0);
    EXPECT_TRUE(dialogs_.Done());
}

} // namespace
} // namespace brindle::ui
