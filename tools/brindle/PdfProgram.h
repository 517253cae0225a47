#pragma once
// `brindle` hands the commands that write PDF files to `brindle-pdf`, the
// same tool linked with the windowing library's printing, so that its other
// commands start without loading that library.

#include <iosfwd>

namespace brindle::cli {

// Replaces this process with brindle-pdf, given the same arguments; it is
// looked for beside this program, then where the install puts it. Returns
// only when it could not be started, with the status to exit with, after
// telling why on err.
int RunPdfProgram(char** argv, std::ostream& err);

} // namespace brindle::cli
