/*
 * Starts the PDF-writing program in place of the current process, trying two paths worked out from
 * where the running executable really lies. A successful execv never comes back, so whatever
 * follows it handles failure.
 */
#include "PdfProgram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace brindle::cli {

namespace {

constexpr const char* kName = "brindle-pdf";

} // namespace

int RunPdfProgram(char** argv, std::ostream& err) {
    std::error_code error;
    // The kernel's link gives the executable's real path, however the command was typed.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        err << "brindle: cannot find " << kName << ": " << error.message() << "\n";
        return 1;
    }
    // Beside this program in a build folder; the install keeps it off the
    // search path, in its own folder.
    const std::filesystem::path places[] = {
        self.parent_path() / kName,
        (self.parent_path() / BRINDLE_PDF_FROM_BIN / kName).lexically_normal(),
    };
    int lastError = ENOENT;
    for (const std::filesystem::path& place : places) {
        std::string program = place.string();
        // The new program sees its own path as argv[0]; the other arguments pass through
        // unchanged.
        argv[0] = program.data();
        ::execv(program.c_str(), argv);
        lastError = errno;
        // Only a missing file moves the search on. A copy that exists but cannot start, for
        // instance for lack of permission, is reported at once.
        if (lastError != ENOENT) {
            err << "brindle: cannot start " << program << ": " << std::strerror(lastError) << "\n";
            return 1;
        }
    }
    err << "brindle: cannot start " << kName << " (looked in " << places[0].parent_path().string()
        << " and " << places[1].parent_path().string() << "): " << std::strerror(lastError) << "\n";
    return 1;
}

} // namespace brindle::cli
