#include "kit/ui/QtPrintService.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "kit/files/PipedReplacement.h"
#include "kit/printing/PrintJob.h"
#include "kit/text/Cp1252.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/QtPrintCanvas.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::ui {

namespace {

QString ProgressText(int page, const std::optional<int>& count) {
    if (count && *count >= page) return QString("Printing page %1 of %2").arg(page).arg(*count);
    return QString("Printing page %1").arg(page);
}

// Pages go to the printer, one progress step each; Cancel aborts the job.
class PrinterPages : public PageSink {
public:
    PrinterPages(QPrinter& printer, QtPrintCanvas& canvas, QProgressDialog& progress,
                 std::optional<int> count)
        : printer_(printer), canvas_(canvas), progress_(progress), count_(count) {}

    bool BeginPage(int page) override {
        if (page > 1 && !printer_.newPage()) {
            failed = true;
            return false;
        }
        canvas_.Reset();
        progress_.setLabelText(ProgressText(page, count_));
        QApplication::processEvents();
        if (progress_.wasCanceled()) {
            cancelled = true;
            return false;
        }
        return true;
    }
    PrintCanvas& Canvas() override { return canvas_; }
    bool EndPage(int) override {
        QApplication::processEvents();
        if (progress_.wasCanceled()) {
            cancelled = true;
            return false;
        }
        if (printer_.printerState() == QPrinter::Error) {
            failed = true;
            return false;
        }
        return true;
    }

    bool cancelled = false;
    bool failed = false;

private:
    QPrinter& printer_;
    QtPrintCanvas& canvas_;
    QProgressDialog& progress_;
    std::optional<int> count_;
};

} // namespace

void FitPageToOutput(QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    } else if (printer.fullPage()) {
        // Back from a PDF to a printer: its own printable area again.
        printer.setFullPage(false);
        printer.setPageMargins(printer.pageLayout().minimumMargins(), printer.pageLayout().units());
    }
}

QtPrintService::QtPrintService(SystemDialogs& dialogs) : dialogs_(dialogs) {}
QtPrintService::~QtPrintService() = default;

std::unique_ptr<QPrinter> QtPrintService::MakePrinter() const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!chosen_) {
        if (QPrinterInfo::defaultPrinter().isNull()) return nullptr;
        return printer;
    }
    printer->setPageLayout(layout_);
    printer->setColorMode(colourMode_);
    if (!outputFile_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile_);
    } else {
        printer->setPrinterName(printerName_);
    }
    FitPageToOutput(*printer);
    return printer;
}

void QtPrintService::Remember(const QPrinter& printer) {
    chosen_ = true;
    printerName_ = printer.printerName();
    outputFile_ = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : "";
    layout_ = printer.pageLayout();
    colourMode_ = printer.colorMode();
}

bool QtPrintService::HasDefaultPrinter() const {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool QtPrintService::Setup(QWidget* owner) {
    std::unique_ptr<QPrinter> printer = MakePrinter();
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setWindowTitle("Printer Setup");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return false;
    FitPageToOutput(*printer);
    Remember(*printer);
    return true;
}

void QtPrintService::Fail(QWidget* owner, const QString& title, const QString& reason) {
    const QString name = title.isEmpty() ? QString("the document") : "\"" + title + "\"";
    dialogs_.MessageBox(owner, "Could not print " + name + ": " + reason, "Printer Error",
                        Buttons::Ok, Icon::Stop);
}

PrintResult QtPrintService::Print(QWidget* owner, Printout& printout) {
    const QString title = QString::fromStdString(printout.Title());
    std::unique_ptr<QPrinter> printer = MakePrinter();
    const bool ask = printout.WantsPrintDialog() || !printer;
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintRange range;
    if (ask) {
        QPrintDialog dialog(printer.get(), owner);
        QAbstractPrintDialog::PrintDialogOptions options =
            QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
        if (printout.WantsPrintDialog())
            options |=
                QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies;
        if (printout.WantsPrintDialog() && printout.HasSelection())
            options |= QAbstractPrintDialog::PrintSelection;
        dialog.setOptions(options);
        if (const auto count = printout.PageCount()) dialog.setMinMax(1, std::max(1, *count));
        if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
        FitPageToOutput(*printer);
        switch (dialog.printRange()) {
        case QAbstractPrintDialog::Selection:
            range.kind = PrintRange::Kind::Selection;
            break;
        case QAbstractPrintDialog::PageRange:
            range.kind = PrintRange::Kind::Pages;
            range.fromPage = std::max(1, dialog.fromPage());
            range.toPage = std::max(0, dialog.toPage());
            break;
        default:
            break;
        }
        printout.ChooseRange(range);
    }
    printer->setDocName(title);

    // A PDF is printed beside the file it replaces and put in place only when
    // complete, so that a failed or cancelled job leaves the old file as it
    // was. Qt keeps its write errors to itself, so its bytes pass through the
    // replacement, where a failed write is seen with the system's reason.
    const QString pdfPath =
        printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString();
    std::optional<PipedReplacement> pdf;
    if (!pdfPath.isEmpty()) {
        pdf.emplace(PathBytes(pdfPath));
        if (pdf->Error().empty()) printer->setOutputFileName(PathText(pdf->WritePath()));
    }
    QPainter painter;
    if ((pdf && !pdf->Error().empty()) || !painter.begin(printer.get())) {
        Fail(owner, title,
             pdfPath.isEmpty()
                 ? "the printer \"" + printer->printerName() + "\" could not be started."
                 : "the file \"" + pdfPath + "\" could not be written.");
        return PrintResult::Failed;
    }
    QtPrintCanvas canvas(painter, *printer);
    if (const std::string problem = printout.PaperProblem(canvas); !problem.empty()) {
        // Nothing reaches the printer, and a PDF it would replace stays.
        printer->abort();
        painter.end();
        dialogs_.MessageBox(owner, QString::fromStdString(Utf8FromCp1252(problem)), "Message",
                            Buttons::Ok, Icon::None);
        return PrintResult::Failed;
    }
    QProgressDialog progress(owner);
    progress.setWindowTitle(title.isEmpty() ? QString("Printing") : title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setRange(0, 0);
    progress.setMinimumDuration(0);
    progress.setLabelText(ProgressText(1, printout.PageCount()));
    progress.show();
    PrinterPages pages(*printer, canvas, progress, printout.PageCount());
    RunPrintout(printout, pages, range);
    if (pages.cancelled) {
        printer->abort();
        painter.end();
        return PrintResult::Cancelled;
    }
    const bool ended = painter.end();
    // A write that failed is the reason a page or the end failed too.
    const std::string written = pdf ? pdf->Close() : std::string();
    if (!written.empty()) {
        Fail(owner, title,
             "the file \"" + pdfPath +
                 "\" could not be written: " + QString::fromStdString(written));
        return PrintResult::Failed;
    }
    if (pages.failed || !ended || printer->printerState() == QPrinter::Error) {
        Fail(owner, title, "the printer reported an error, and the job was not finished.");
        return PrintResult::Failed;
    }
    if (pdf) {
        if (const std::string error = pdf->Commit(); !error.empty()) {
            Fail(owner, title,
                 "the file \"" + pdfPath +
                     "\" could not be written: " + QString::fromStdString(error));
            return PrintResult::Failed;
        }
    }
    return PrintResult::Printed;
}

} // namespace brindle::ui
