#pragma once
// The pages of a PDF file as Qt writes them: its page objects ("/Type /Page",
// not the "/Type /Pages" tree).

#include <string>

namespace brindle::testing {

inline int PdfPages(const std::string& pdf) {
    if (pdf.rfind("%PDF-", 0) != 0) return -1;
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

} // namespace brindle::testing
