#pragma once
// Benchmark data made at run time from what the machine itself holds: text
// from the plain-text documentation and headers, binary data from its
// programs and shared libraries. Nothing is stored with the sources; the
// files are read in sorted path order, so one machine always gives the same
// bytes. Each file gives at most its first MiB, so that no single large file
// makes up the corpus; a machine with too little is repeated up to the size.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace brindle::bench {

struct Corpus {
    std::string data;
    std::size_t files = 0;    // how many files it was made from
    std::size_t gathered = 0; // bytes found before any repetition
};

namespace corpus_detail {

inline constexpr std::size_t PerFileLimit = 1u << 20;

// Regular files below `root`, symbolic links not followed, in path order.
inline std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<fs::path> paths;
    std::error_code error;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code statusError;
        if (it->is_regular_file(statusError) && !it->is_symlink(statusError))
            paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

inline std::string Head(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(in ? limit : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

// Text: no NUL byte and hardly any other control character, so compressed
// files, images and the like are left out; UTF-8 is welcome.
inline bool IsPlainText(const std::string& bytes) {
    if (bytes.empty()) return false;
    std::size_t control = 0;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) return false;
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f') ++control;
    }
    return control * 100 <= bytes.size();
}

inline bool IsProgram(const std::string& bytes) {
    return bytes.size() >= 4 && bytes.compare(0, 4,
                                              "\x7F"
                                              "ELF") == 0;
}

template <typename Accept>
Corpus Gather(const std::vector<std::string>& roots, std::size_t size, Accept accept) {
    Corpus corpus;
    corpus.data.reserve(size);
    for (const std::string& root : roots) {
        if (corpus.data.size() >= size) break;
        for (const auto& path : SortedFiles(root)) {
            if (corpus.data.size() >= size) break;
            const std::string bytes = Head(path, PerFileLimit);
            if (!accept(bytes)) continue;
            corpus.data += bytes;
            ++corpus.files;
        }
    }
    if (corpus.data.size() > size) corpus.data.resize(size);
    corpus.gathered = corpus.data.size();
    if (corpus.gathered > 0) {
        while (corpus.data.size() < size)
            corpus.data.append(corpus.data, 0,
                               std::min(corpus.gathered, size - corpus.data.size()));
    }
    return corpus;
}

} // namespace corpus_detail

inline Corpus SystemText(std::size_t size) {
    return corpus_detail::Gather(
        {"/usr/share/doc", "/usr/share/common-licenses", "/usr/include"}, size,
        [](const std::string& bytes) { return corpus_detail::IsPlainText(bytes); });
}

inline Corpus SystemBinary(std::size_t size) {
    return corpus_detail::Gather({"/usr/bin", "/usr/lib"}, size, [](const std::string& bytes) {
        return corpus_detail::IsProgram(bytes);
    });
}

} // namespace brindle::bench
