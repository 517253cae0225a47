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

private:
    // A printer for the next job, set up as the last choice says; none when
    // no choice was made and the system has no printer.
    std::unique_ptr<QPrinter> MakePrinter() const;
    void Remember(const QPrinter& printer);
    void Fail(QWidget* owner, const QString& title, const QString& reason);

    SystemDialogs& dialogs_;
    // The choice made in Printer setup, kept for the run.
    bool chosen_ = false;
    QString printerName_;
    QString outputFile_;
    QPageLayout layout_;
    QPrinter::ColorMode colourMode_ = QPrinter::Color;
};

// PDF output prints on the whole page (no margins: the paint area is the
// page); a printer prints on its own printable area.
void FitPageToOutput(QPrinter& printer);

} // namespace brindle::ui
