#pragma once
// Printing without a window: a printout straight into a PDF file, for the
// command-line tool. Labels print on the whole page, letters 0.25 in in from
// every edge, as a typical printer would print them.

#include <string>

#include "kit/printing/PdfPrinter.h"

namespace brindle::ui {

// Returns an empty text on success, otherwise the reason. Makes its own
// offscreen application object when the program has none.
std::string PrintToPdf(Printout& printout, const std::string& path, Paper paper);

} // namespace brindle::ui
