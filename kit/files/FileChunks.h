#pragma once
// A regular file read piece by piece, for readers whose memory must not grow
// with the file. It refuses what ReadWholeFile refuses, with the same reasons.

#include <cstddef>
#include <string>

namespace brindle {

class FileChunks {
public:
    explicit FileChunks(const std::string& path);
    ~FileChunks();
    FileChunks(const FileChunks&) = delete;
    FileChunks& operator=(const FileChunks&) = delete;

    // False once opening or a read failed; Error() then says why.
    bool Ok() const { return error_.empty(); }
    bool Missing() const { return missing_; }
    const std::string& Error() const { return error_; }
    // The file's size when it was opened (a hint: it may still change).
    std::size_t SizeHint() const { return sizeHint_; }

    // Appends up to `most` further bytes to `into`; 0 at the end of the file
    // or once a read failed.
    std::size_t ReadMore(std::string& into, std::size_t most);

private:
    std::string path_;
    int fd_ = -1;
    bool missing_ = false;
    std::size_t sizeHint_ = 0;
    std::string error_;
};

} // namespace brindle
