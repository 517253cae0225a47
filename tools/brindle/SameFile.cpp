/*
 * Compares the files that two paths lead to, not their spelling; a failed comparison, as when the
 * output does not exist yet, counts as different.
 */
#include "SameFile.h"

#include <filesystem>
#include <ostream>

namespace brindle::cli {

bool SameFile(const std::string& input, const std::string& output, Io io) {
    std::error_code error;
    if (!std::filesystem::equivalent(input, output, error)) return false;
    io.err << "brindle: \"" << output << "\" is the file being read; choose another output\n";
    return true;
}

} // namespace brindle::cli
