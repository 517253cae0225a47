#pragma once
// A text of today's programs made into a record's text: Windows-1252 bytes,
// at most 65,535 of them. A character the code page has stays as it is
// (é, ß, €); a run of characters it lacks is transliterated to Latin by ICU
// ("Any-Latin; Latin-ASCII" for that run alone), and what has no Latin form
// becomes "?"; a zero character, which a record's text cannot hold, is
// dropped; a longer text is cut. Each of these is told, never hidden.

#include <cstddef>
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
// zero character) of at most MostTextBytes bytes, as most texts are.
bool FitsAsItIs(std::string_view utf8);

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
