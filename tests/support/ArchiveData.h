#pragma once
// Data to pack in the archive tests: bytes that do not compress, and text
// made of an installer's words that compresses well and repeats far back.

#include <cstddef>
#include <random>
#include <string>

namespace brindle::testing {

inline std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& c : data)
        c = static_cast<char>(random() & 0xFF);
    return data;
}

inline std::string InstallerText(std::size_t size, unsigned seed) {
    static const char* words[] = {"the ",  "installer ",    "copies ", "files ",
                                  "to ",   "your ",         "disk, ",  "and ",
                                  "then ", "restarts.\r\n", "Quarl ",  "3D "};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size)
        text += words[random() % 12];
    text.resize(size);
    return text;
}

} // namespace brindle::testing
