#include "kit/ui/QtPrintService.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "kit/files/PipedReplacement.h"
#include "kit/printing/PageTape.h"
#include "kit/printing/PrintJob.h"
#include "kit/text/Cp1252.h"
#include "kit/ui/BusyCursor.h"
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

// Pages of a preview: drawn, and kept to be drawn again.
class KeptPages : public PageSink {
public:
    KeptPages(QPrinter& printer, QtPrintCanvas& canvas, std::vector<PageTape>& kept)
        : printer_(printer), canvas_(canvas), kept_(kept) {}
    bool BeginPage(int page) override {
        if (page > 1 && !printer_.newPage()) return false;
        canvas_.Reset();
        kept_.emplace_back();
        taping_.emplace(canvas_, kept_.back());
        return true;
    }
    PrintCanvas& Canvas() override {
        if (taping_) return *taping_;
        return canvas_;
    }
    bool EndPage(int) override { return true; }

private:
    QPrinter& printer_;
    QtPrintCanvas& canvas_;
    std::vector<PageTape>& kept_;
    std::optional<TapingCanvas> taping_;
};

} // namespace

QPageLayout PrinterPageLayout(const QPageLayout& reported) {
    QPageLayout points = reported;
    points.setUnits(QPageLayout::Point);
    return QPageLayout(points.pageSize(), points.orientation(), points.minimumMargins(),
                       QPageLayout::Point, points.minimumMargins());
}

void FitPageToOutput(QPrinter& printer, PaperArea area) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const double inset = area == PaperArea::WholePage ? 0 : 18; // points: 0.25 in
        printer.setFullPage(area == PaperArea::WholePage);
        printer.setPageMargins(QMarginsF(inset, inset, inset, inset), QPageLayout::Point);
        return;
    }
    printer.setFullPage(false);
    printer.setPageLayout(PrinterPageLayout(printer.pageLayout()));
}

QtPrintService::QtPrintService(SystemDialogs& dialogs) : dialogs_(dialogs) {}
QtPrintService::~QtPrintService() = default;

std::unique_ptr<QPrinter> QtPrintService::MakePrinter(PaperArea area) const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!chosen_) {
        // The system's default printer on its own paper, not on the paper
        // Qt would pick for a printer it knows nothing about.
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        if (system.isNull()) return nullptr;
        printer->setPrinterName(system.printerName());
        printer->setPageSize(system.defaultPageSize());
        FitPageToOutput(*printer, area);
        return printer;
    }
    if (!outputFile_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(outputFile_);
    } else {
        printer->setPrinterName(printerName_);
    }
    printer->setPageLayout(layout_);
    printer->setColorMode(colourMode_);
    printer->setCopyCount(copies_);
    printer->setCollateCopies(collate_);
    FitPageToOutput(*printer, area);
    return printer;
}

void QtPrintService::Remember(const QPrinter& printer) {
    chosen_ = true;
    printerName_ = printer.printerName();
    outputFile_ = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : "";
    layout_ = printer.pageLayout();
    colourMode_ = printer.colorMode();
    copies_ = printer.copyCount();
    collate_ = printer.collateCopies();
}

bool QtPrintService::HasDefaultPrinter() const {
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool QtPrintService::Setup(QWidget* owner) {
    // Each job fits the page to its printout; the paper area does not matter here.
    std::unique_ptr<QPrinter> printer = MakePrinter(PaperArea::PrintableArea);
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), owner);
    dialog.setWindowTitle("Printer Setup");
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted) return false;
    Remember(*printer);
    return true;
}

void QtPrintService::Fail(QWidget* owner, const QString& title, const QString& reason) {
    const QString name = title.isEmpty() ? QString("the document") : "\"" + title + "\"";
    dialogs_.MessageBox(owner, "Could not print " + name + ": " + reason, "Printer Error",
                        Buttons::Ok, Icon::Stop);
}

bool QtPrintService::MayReplace(QWidget* owner, const QString& path) {
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink()) return true;
    return dialogs_.MessageBox(owner, "The file \"" + path + "\" exists. Replace it?", "Print",
                               Buttons::YesNo, Icon::Question) == Answer::Yes;
}

PrintResult QtPrintService::Print(QWidget* owner, Printout& printout) {
    const QString title = QString::fromStdString(printout.Title());
    std::unique_ptr<QPrinter> printer = MakePrinter(printout.Area());
    // A job that goes to a file shows it in the print dialog, so that the
    // user sees where it goes and may name another file rather than
    // replace the one an earlier job wrote.
    const bool toFile = printer && printer->outputFormat() == QPrinter::PdfFormat;
    const bool ask = printout.WantsPrintDialog() || !printer || toFile;
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintRange range;
    if (ask) {
        QPrintDialog dialog(printer.get(), owner);
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                           QAbstractPrintDialog::PrintShowPageSize |
                                                           QAbstractPrintDialog::PrintCollateCopies;
        if (printout.WantsPrintDialog()) options |= QAbstractPrintDialog::PrintPageRange;
        if (printout.WantsPrintDialog() && printout.HasSelection())
            options |= QAbstractPrintDialog::PrintSelection;
        dialog.setOptions(options);
        if (const auto count = printout.PageCount()) dialog.setMinMax(1, std::max(1, *count));
        if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
        FitPageToOutput(*printer, printout.Area());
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
    // A printer makes the copies itself; a PDF gets each page as often as asked.
    Copies copies;
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        copies = {std::max(1, printer->copyCount()), printer->collateCopies()};
        printer->setCopyCount(1);
        if (!MayReplace(owner, printer->outputFileName())) return PrintResult::Cancelled;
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
    std::optional<int> count = printout.PageCount();
    if (count) *count *= copies.count;
    progress.setLabelText(ProgressText(1, count));
    progress.show();
    PrinterPages pages(*printer, canvas, progress, count);
    RunPrintout(printout, pages, range, copies);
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

void QtPrintService::Preview(QWidget* owner, Printout& printout) {
    const QString title = QString::fromStdString(printout.Title());
    std::unique_ptr<QPrinter> printer = MakePrinter(printout.Area());
    if (!printer) {
        // No printer to ask about its paper: the paper a PDF would get.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        FitPageToOutput(*printer, printout.Area());
    }
    printer->setDocName(title);
    {
        // A job the paper cannot take is told as printing would tell it.
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter painter(&probe);
        const QtPrintCanvas canvas(
            painter, printer->pageLayout().paintRectPixels(printer->resolution()).size(),
            printer->resolution(), printer->resolution());
        if (const std::string problem = printout.PaperProblem(canvas); !problem.empty()) {
            dialogs_.MessageBox(owner, QString::fromStdString(Utf8FromCp1252(problem)), "Message",
                                Buttons::Ok, Icon::None);
            return;
        }
    }
    QPrintPreviewDialog dialog(printer.get(), owner);
    dialog.setWindowTitle(title.isEmpty() ? QString("Print Preview") : "Print Preview - " + title);
    // The preview shows the job as it stands: printing from it would bypass
    // the questions a job asks, and a changed page would not be the job's.
    // Its actions have no names; their texts are Qt's own, translated as Qt
    // translates them.
    const auto qtText = [](const char* text) {
        return QCoreApplication::translate("QPrintPreviewDialog", text);
    };
    for (QAction* action : dialog.findChildren<QAction*>()) {
        const QString text = action->text();
        if (text == qtText("Print") || text == qtText("Page setup") || text == qtText("Portrait") ||
            text == qtText("Landscape"))
            action->setVisible(false);
    }
    // Qt asks for the pages again whenever it updates the preview; the
    // printout has moved on by then, so they are drawn from what was kept.
    std::vector<PageTape> kept;
    bool drawn = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* device) {
        const BusyCursor busy; // a big book takes a while to lay out
        QPainter painter(device);
        QtPrintCanvas canvas(painter, *device);
        if (!drawn) {
            drawn = true;
            KeptPages pages(*device, canvas, kept);
            RunPrintout(printout, pages);
            return;
        }
        for (std::size_t page = 0; page < kept.size(); ++page) {
            if (page > 0) device->newPage();
            canvas.Reset();
            kept[page].Replay(canvas);
        }
    });
    dialog.exec();
}

} // namespace brindle::ui
