#pragma once
// The print service on Qt Print Support: jobs go to the printer or PDF file
// chosen in Printer setup, else to the system's default printer; the
// progress box can cancel a job between pages.

#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <memory>

#include "kit/ui/PrintService.h"

namespace brindle::ui {

class SystemDialogs;

class QtPrintService : public PrintService {
public:
    explicit QtPrintService(SystemDialogs& dialogs);
    ~QtPrintService() override;

    bool Setup(QWidget* owner) override;
    // Whether the system names a default printer for jobs before any choice.
    bool HasDefaultPrinter() const;
    PrintResult Print(QWidget* owner, Printout& printout) override;
    void Preview(QWidget* owner, Printout& printout) override;

private:
    // A printer for the next job, set up as the last choice says; none when
    // no choice was made and the system has no printer.
    std::unique_ptr<QPrinter> MakePrinter(PaperArea area) const;
    // Whether a job may go to `path`: a file there is replaced only when the
    // user says so.
    bool MayReplace(QWidget* owner, const QString& path);
    void Remember(const QPrinter& printer);
    void Fail(QWidget* owner, const QString& title, const QString& reason);

    SystemDialogs& dialogs_;
    // The choice made in Printer setup, kept for the run.
    bool chosen_ = false;
    QString printerName_;
    QString outputFile_;
    QPageLayout layout_;
    QPrinter::ColorMode colourMode_ = QPrinter::Color;
    int copies_ = 1;
    bool collate_ = false;
};

// A printer prints in the area it can reach: its origin is the corner of
// that area, whatever margins Qt would put around a page of its own. A PDF
// has no such area: the printout says where its origin lies (the paper's
// corner, or 0.25 in in from every edge, as a typical printer's).
void FitPageToOutput(QPrinter& printer, PaperArea area);

// The page a printer prints on, from the layout Qt reports for it: the same
// paper, with the printer's minimum margins as its only margins. Qt gives a
// page margins of its own (10 points), which would move every text right and
// down of where the printer can first print.
QPageLayout PrinterPageLayout(const QPageLayout& reported);

} // namespace brindle::ui
