#pragma once
// What a program that prints into PDF files is handed: the printing itself
// lives with the windowing library, which a program only loads when it needs it.

#include <string>

#include "kit/printing/Printout.h"

namespace brindle::ui {

enum class Paper { Letter, A4 };

// Prints the printout into the file; returns an empty text on success,
// otherwise the reason.
using PdfPrinter = std::string (*)(Printout& printout, const std::string& path, Paper paper);

} // namespace brindle::ui
