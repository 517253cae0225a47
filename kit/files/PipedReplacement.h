#pragma once
// Replacing a file that another library writes by name. The printing
// library opens the file it is given and keeps the system's write errors to
// itself: a full disk gave a cut-off PDF and success. Given this path
// instead, it writes into a pipe, and the bytes are written on into the
// replacement here, where a failed write is seen with its reason, and the
// file is put in place only when every byte got there.

#include <string>
#include <thread>

#include "kit/files/FileReplacement.h"

namespace brindle {

class PipedReplacement {
public:
    explicit PipedReplacement(const std::string& path);
    // Removes the temporary file unless Commit put it in place.
    ~PipedReplacement();
    PipedReplacement(const PipedReplacement&) = delete;
    PipedReplacement& operator=(const PipedReplacement&) = delete;

    // Empty when the replacement is ready, otherwise why not.
    const std::string& Error() const { return replacement_.Error(); }
    // The name to hand the other library: the pipe's writing end, or the
    // temporary file itself where the system offers no name for a pipe.
    const std::string& WritePath() const { return writePath_; }
    // Once the other library has closed what it wrote: waits for the last
    // bytes and completes the temporary file, so that only putting it in
    // place is left. Returns an empty text on success, otherwise the reason
    // (the system's, for a write that failed).
    std::string Close();
    // Closes, when that is still to do, and puts the file in place.
    std::string Commit();

private:
    void Copy(int from);
    std::string Finish(); // ends the copying; what went wrong in it

    FileReplacement replacement_;
    std::string writePath_;
    int writeEnd_ = -1;
    std::thread copier_;
    std::string copyError_; // written by the copier, read after it ended
};

} // namespace brindle
