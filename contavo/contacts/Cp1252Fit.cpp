/*
 * Turns UTF-8 text into Windows-1252 and notes in FittedText what was changed or lost. Text that
 * does not fit as it stands is decoded a character at a time: those with a byte in the code page
 * are copied, and runs of the others go through ICU to Latin letters, with ? for what still has no
 * byte. Text is first brought to composed form when it holds a character that cannot be copied.
 * The cut to MostTextBytes comes last.
 */
#include "Cp1252Fit.h"

#include <cstring>
#include <mutex>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

constexpr char32_t Malformed = 0xFFFD;

// Decodes the character at `i` and returns its length; a malformed byte is
// one character, U+FFFD.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    std::size_t length = 0;
    // The smallest code point that needs a sequence of this length; anything lower is an overlong
    // form.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1Fu, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0Fu, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07u, minimum = 0x10000;
    } else {
        // One byte is consumed, not a whole sequence, so a good character right after a broken one
        // is still read.
        c = Malformed;
        return 1;
    }
    if (i + length > s.size()) {
        c = Malformed;
        return 1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            c = Malformed;
            return 1;
        }
        c = (c << 6) | (b & 0x3Fu);
    }
    // The bytes C0 80 give 0, below the minimum of 0x80, and so count as malformed rather than as
    // a zero character.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Malformed;
        return 1;
    }
    return length;
}

// A decomposed "e" and combining acute is the é the code page has.
std::string ComposedForm(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return std::string(utf8);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
    const icu::UnicodeString composed = nfc->normalize(text, status);
    if (U_FAILURE(status)) return std::string(utf8);
    std::string out;
    composed.toUTF8String(out);
    return out;
}

// Created once for the process; each fitter clones it on first need. If ICU cannot build it, the
// result stays null, as call_once does not run again, and the characters it would have spelled out
// end as ?.
const icu::Transliterator* LatinPrototype() {
    static std::once_flag once;
    static icu::Transliterator* prototype = nullptr;
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        prototype =
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status);
        if (U_FAILURE(status)) {
            delete prototype;
            prototype = nullptr;
        }
    });
    return prototype;
}

// A precomposed é has a byte and needs no normalizing; a combining acute has none, so the
// decomposed form answers true.
bool NeedsWork(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = Decode(utf8, i, c);
        if (c == 0 || c == Malformed || Cp1252FromCodePoint(c) < 0) return true;
        i += length;
    }
    return false;
}

} // namespace

struct Cp1252Fitter::Latin {
    std::unique_ptr<icu::Transliterator> transliterator;
};

// Constructor and destructor are defined here, where Latin is complete, because destroying latin_
// needs the full type.
Cp1252Fitter::Cp1252Fitter() = default;
Cp1252Fitter::~Cp1252Fitter() = default;

void Cp1252Fitter::Transliterate(std::string_view run, FittedText& fitted) {
    if (!latin_) {
        latin_ = std::make_unique<Latin>();
        if (const icu::Transliterator* prototype = LatinPrototype())
            latin_->transliterator.reset(prototype->clone());
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(run.data(), static_cast<std::int32_t>(run.size())));
    if (latin_->transliterator) latin_->transliterator->transliterate(text);
    std::string latin;
    text.toUTF8String(latin);
    // Where this run's output starts, to tell whether it added anything and to quote it in the
    // example.
    const std::size_t before = fitted.text.size();
    for (std::size_t i = 0; i < latin.size();) {
        char32_t c = 0;
        i += Decode(latin, i, c);
        const int byte = c == 0 ? -1 : Cp1252FromCodePoint(c);
        if (byte < 0) {
            fitted.text += '?';
            fitted.replaced = true;
        } else {
            fitted.text += static_cast<char>(byte);
            fitted.transliterated = true;
        }
    }
    // A character removed outright (a zero-width joiner, a variation
    // selector) is transliterated to nothing.
    if (fitted.text.size() == before) fitted.transliterated = true;
    // The first run of a text gives the example, such as "Иван" as "Ivan", and later runs leave it
    // alone. The example is UTF-8, so the fitted bytes are converted back for it.
    if (fitted.example.empty()) {
        std::string& example = fitted.example;
        example += '"';
        example += run;
        example += "\" as \"";
        example += Utf8FromCp1252(std::string_view(fitted.text).substr(before));
        example += '"';
    }
}

FittedText Cp1252Fitter::Fit(std::string_view utf8) {
    FittedText fitted;
    Fit(utf8, fitted);
    return fitted;
}

void Cp1252Fitter::Fit(std::string_view utf8, FittedText& fitted) {
    // The caller may pass the same FittedText again, so the marks of the previous text must go.
    fitted.transliterated = fitted.replaced = fitted.zeroDropped = fitted.cut = false;
    fitted.example.clear();
    // Most texts are plain ASCII, which is Windows-1252 as it stands.
    if (FitsAsItIs(utf8)) {
        fitted.text.assign(utf8);
        return;
    }
    fitted.text.clear();
    // Declared outside the block because utf8 becomes a view of it and is read until the end.
    std::string composed;
    if (NeedsWork(utf8)) {
        composed = ComposedForm(utf8);
        utf8 = composed;
    }
    fitted.text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = Decode(utf8, i, c);
        if (c == 0) {
            fitted.zeroDropped = true;
            i += length;
            continue;
        }
        const int byte = c == Malformed ? -1 : Cp1252FromCodePoint(c);
        if (byte >= 0) {
            fitted.text += static_cast<char>(byte);
            i += length;
            continue;
        }
        // The run of characters the code page lacks goes to ICU at once, so
        // that a name in another script reads as words; a combining mark
        // that starts it takes the letter it sits on along.
        std::size_t start = i;
        // An ASCII letter is one byte in both encodings, so taking one byte off the output matches
        // one step back in utf8. A letter from 0x80 up is longer in UTF-8 and stays where it is.
        if (u_getCombiningClass(static_cast<UChar32>(c)) != 0 && !fitted.text.empty() &&
            static_cast<unsigned char>(fitted.text.back()) < 0x80) {
            fitted.text.pop_back();
            --start;
        }
        std::size_t end = i + length;
        while (end < utf8.size()) {
            char32_t next = 0;
            const std::size_t nextLength = Decode(utf8, end, next);
            // A space has a byte and ends the run, so two Cyrillic words go to ICU one by one. A
            // zero ends it too, leaving the outer loop to drop it and set zeroDropped.
            if (next != Malformed && next != 0 && Cp1252FromCodePoint(next) >= 0) break;
            if (next == 0) break;
            end += nextLength;
        }
        Transliterate(utf8.substr(start, end - start), fitted);
        i = end;
    }
    // Measured after fitting, since a Latin spelling can be longer than the run it replaces. With
    // one byte per character, the cut splits none.
    if (fitted.text.size() > MostTextBytes) {
        fitted.text.resize(MostTextBytes);
        fitted.cut = true;
    }
}

} // namespace brindle
