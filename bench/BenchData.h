/*
 * Builds text or binary strings of exactly the asked size, the same bytes at each call. Both
 * functions start their own generator from a fixed seed, append whole random pieces until the size
 * is reached, then cut the end off. They share no state, and a shorter result is the beginning of
 * a longer one.
 */
#pragma once
// Deterministic test data for the archive benchmarks: English-like text and
// binary data shaped like program files (small numbers, tables, some noise).

#include <cstdint>
#include <random>
#include <string>

namespace brindle::bench {

inline std::string BenchText(std::size_t size) {
    static const char* words[] = {
        "the",     "installer", "copies",    "files",   "to",     "your", "hard",   "disk",
        "and",     "then",      "restarts",  "Windows", "before", "you",  "can",    "use",
        "program", "address",   "book",      "record",  "name",   "list", "letter", "label",
        "print",   "setup",     "directory", "of",      "a",      "is",   "in",     "for",
        "with",    "this",      "that",      "on",      "data",   "from", "when",   "not"};
    std::mt19937 random(1994);
    std::string text;
    // The longest piece is 13 bytes (nine letters, a comma, then the line's end), so the overshoot
    // fits in the slack.
    text.reserve(size + 32);
    int column = 0;
    while (text.size() < size) {
        // 40 is the length of the word table and must change with it.
        const std::string word = words[random() % 40];
        text += word;
        // Commas are not counted: at 68, "disk" makes 73 and ends the line.
        column += static_cast<int>(word.size()) + 1;
        if (random() % 13 == 0) text += ",";
        if (column > 70) {
            text += ".\r\n";
            column = 0;
        } else {
            text += ' ';
        }
    }
    // The cut may fall inside a word or a line ending.
    text.resize(size);
    return text;
}

inline std::string BenchBinary(std::size_t size) {
    std::mt19937 random(386);
    std::string data;
    data.reserve(size + 64);
    while (data.size() < size) {
        switch (random() % 4) {
        case 0: // a table of small 16-bit numbers
            for (int k = 0; k < 16; ++k) {
                // 0 to 299, low byte first: 299 is stored as 2B 01.
                const auto v = static_cast<std::uint16_t>(random() % 300);
                data.push_back(static_cast<char>(v & 0xFF));
                data.push_back(static_cast<char>(v >> 8));
            }
            break;
        case 1: // instruction-like bytes from a small alphabet
            // The alphabet contains a zero byte, so it is indexed by its fixed length of 16, not
            // measured as a C string.
            for (int k = 0; k < 24; ++k)
                data.push_back(static_cast<char>(
                    "\x8B\x55\xEC\x89\xE5\x50\x0E\xE8\x83\xC4\x04\x5D\xCB\x00\xFF\x74"[random() %
                                                                                       16]));
            break;
        case 2: // zero padding
            data.append(8 + random() % 24, '\0');
            break;
        default: // noise
            for (int k = 0; k < 8; ++k)
                data.push_back(static_cast<char>(random() & 0xFF));
        }
    }
    data.resize(size);
    return data;
}

} // namespace brindle::bench
