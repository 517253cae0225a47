#include "kit/ui/PdfPrinting.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include <cstdlib>
#include <memory>

#include "kit/files/PipedReplacement.h"
#include "kit/printing/PrintJob.h"
#include "kit/text/Cp1252.h"
#include "kit/ui/QtPrintCanvas.h"
#include "kit/ui/QtPrintService.h"

namespace brindle::ui {

namespace {

class PdfPages : public PageSink {
public:
    PdfPages(QPrinter& printer, QtPrintCanvas& canvas) : printer_(printer), canvas_(canvas) {}
    bool BeginPage(int page) override {
        if (page > 1 && !printer_.newPage()) return false;
        canvas_.Reset();
        return true;
    }
    PrintCanvas& Canvas() override { return canvas_; }
    bool EndPage(int) override { return printer_.printerState() != QPrinter::Error; }

private:
    QPrinter& printer_;
    QtPrintCanvas& canvas_;
};

// Fonts need an application object; a tool has none, and no display either.
// The one made here lives for the job, so that it leaves nothing behind.
std::unique_ptr<QGuiApplication> GuiForJob() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "brindle";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

std::string PrintToPdf(Printout& printout, const std::string& path, Paper paper) {
    // Written beside the file it replaces and put in place when complete.
    // Qt keeps its write errors to itself, so its bytes pass through here,
    // where a failed write is seen with the system's reason.
    PipedReplacement replacement(path);
    if (!replacement.Error().empty()) return replacement.Error();
    const std::unique_ptr<QGuiApplication> gui = GuiForJob();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(
        QFile::decodeName(QByteArray::fromStdString(replacement.WritePath())));
    printer.setPageSize(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
    FitPageToOutput(printer, printout.Area());
    printer.setDocName(QString::fromStdString(printout.Title()));
    QPainter painter;
    if (!painter.begin(&printer))
        return "cannot write \"" + path + "\": the PDF could not be begun";
    QtPrintCanvas canvas(painter, printer);
    if (std::string problem = printout.PaperProblem(canvas); !problem.empty()) {
        // The temporary file goes with the replacement; no file is written.
        printer.abort();
        painter.end();
        return Utf8FromCp1252(problem);
    }
    PdfPages pages(printer, canvas);
    const JobEnd end = RunPrintout(printout, pages);
    const bool ended = painter.end();
    // A write that failed is the reason a page or the end failed too.
    if (const std::string error = replacement.Close(); !error.empty()) return error;
    if (!ended || end != JobEnd::Done)
        return "cannot write \"" + path + "\": the PDF could not be finished";
    return replacement.Commit();
}

} // namespace brindle::ui
