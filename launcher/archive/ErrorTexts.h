#pragma once
// The extractor's table of error texts for the codes 500 to 999.

#include <string>

namespace brindle {

// Codes outside 500-999 are ignored.
void RegisterErrorText(int code, const std::string& text);
// The registered text, or empty.
std::string ErrorText(int code);
// The texts of the archive checks (900-903).
void RegisterArchiveErrorTexts();

} // namespace brindle
