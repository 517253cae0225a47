/*
 * Keeps error texts in one shared array indexed by code minus 500, so code 900 sits in slot 400;
 * registering a code again replaces its text.
 */
#include "ErrorTexts.h"

#include <array>

namespace brindle {

namespace {

std::array<std::string, 500>& Table() {
    // Built on the first call, so registering works even during static initialization.
    static std::array<std::string, 500> table;
    return table;
}

} // namespace

void RegisterErrorText(int code, const std::string& text) {
    if (code >= 500 && code <= 999) Table()[static_cast<std::size_t>(code - 500)] = text;
}

std::string ErrorText(int code) {
    return (code >= 500 && code <= 999) ? Table()[static_cast<std::size_t>(code - 500)]
                                        : std::string();
}

void RegisterArchiveErrorTexts() {
    RegisterErrorText(900, "Not an ARCV file");
    RegisterErrorText(901, "Incorrect ARCV version");
    RegisterErrorText(902, "Incorrect file checksum");
    RegisterErrorText(903, "Invalid ARCV header.");
}

} // namespace brindle
