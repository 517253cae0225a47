#pragma once
// A text of today's programs made into a record's text: Windows-1252 bytes,
// at most 65,535 of them. A character the code page has stays as it is
// (é, ß, €); a run of characters it lacks is transliterated to Latin by ICU
// ("Any-Latin; Latin-ASCII" for that run alone), and what has no Latin form
// becomes "?"; a zero character, which a record's text cannot hold, is
// dropped; a longer text is cut. Each of these is told, never hidden.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace brindle {

// The most bytes a book keeps of one text: its length is a 16-bit number.
inline constexpr std::size_t MostTextBytes = 65535;

struct FittedText {
    std::string text; // Windows-1252
    bool transliterated = false;
    bool replaced = false; // characters with no Latin form became "?"
    bool zeroDropped = false;
    bool cut = false;
    // What changed first, for the user: "Дмитрий" as "Dmitrij".
    std::string example;
};

// Whether Fit keeps the text as it is, telling nothing: plain ASCII (no
// zero character) of at most MostTextBytes bytes, as most texts are. Asked
// of every text, and most texts are short: eight bytes at a time, the last
// eight (or four) overlapping those before.
inline bool FitsAsItIs(std::string_view utf8) {
    const std::size_t size = utf8.size();
    if (size > MostTextBytes) return false;
    const char* const p = utf8.data();
    const auto plain = [](std::uint64_t word, std::uint64_t ones) {
        const std::uint64_t highs = ones * 0x80;
        return ((word & highs) | ((word - ones) & ~word & highs)) == 0;
    };
    if (size >= 8) {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        std::uint64_t word = 0;
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            std::memcpy(&word, p + i, 8);
            if (!plain(word, Ones)) return false;
        }
        std::memcpy(&word, p + size - 8, 8);
        return plain(word, Ones);
    }
    if (size >= 4) {
        std::uint32_t first = 0, last = 0;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + size - 4, 4);
        return plain(first, 0x01010101u) && plain(last, 0x01010101u);
    }
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] == '\0' || static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

class Cp1252Fitter {
public:
    Cp1252Fitter();
    ~Cp1252Fitter();
    Cp1252Fitter(const Cp1252Fitter&) = delete;
    Cp1252Fitter& operator=(const Cp1252Fitter&) = delete;

    // `utf8` may hold malformed sequences; each malformed byte counts as a
    // character with no Latin form.
    FittedText Fit(std::string_view utf8);
    // The same into `fitted`, whose room is used again.
    void Fit(std::string_view utf8, FittedText& fitted);

private:
    void Transliterate(std::string_view run, FittedText& fitted);
    struct Latin; // ICU's transliterator, made when first needed
    std::unique_ptr<Latin> latin_;
};

} // namespace brindle
