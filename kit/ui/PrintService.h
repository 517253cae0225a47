#pragma once
// Where the programs' print jobs go. Printer setup chooses a printer or a PDF
// file, kept for the rest of the run; before any choice the system's default
// printer is used, and with no printer at all the print dialog is shown.
// Errors are told to the user by the service itself.

#include "kit/printing/Printout.h"

class QWidget;

namespace brindle::ui {

enum class PrintResult { Printed, Cancelled, Failed };

class PrintService {
public:
    virtual ~PrintService() = default;
    // Printer setup: the system's print dialog. False when cancelled.
    virtual bool Setup(QWidget* owner) = 0;
    // Runs one job: the print dialog first when the printout wants it, then
    // the pages with a progress box that can cancel.
    // A job that goes to a file shows the print dialog with the file's name,
    // and asks before replacing a file that exists.
    virtual PrintResult Print(QWidget* owner, Printout& printout) = 0;
    // Shows the pages as the job would print them, on the paper it would
    // print on; nothing is printed and no file is written.
    virtual void Preview(QWidget* owner, Printout& printout) = 0;
};

} // namespace brindle::ui
