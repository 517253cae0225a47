/*
 * Converts between Windows-1252 and UTF-8 through Unicode code points. Bytes below 0x80 and from
 * 0xA0 up equal their code points; the 32 between go through one table, indexed in one direction
 * and searched in the other. Decoding to Windows-1252 is strict and stops at the first problem,
 * reporting its offset.
 */
#include "Cp1252.h"

#include <array>
#include <cstdio>

namespace brindle {

namespace {

// Characters of bytes 0x80..0x9F; the undefined bytes keep their C1 control.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // Byte 0xE9 becomes C3 A9: the upper bits 3 go into the lead byte, the low six, 0x29, into
        // the second.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes are enough, as no character in the table lies above 0xFFFF. 0x20AC becomes
        // E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at i; returns its length, or 0 if malformed.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, c = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this also keeps the loop below
    // within the view.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses values written longer than needed (C0 80 would decode to 0), values beyond Unicode,
    // and surrogates.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string Utf8FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char32_t{b});
    }
    return out;
}

int Cp1252FromCodePoint(char32_t codePoint) {
    // 0x80 to 0x9F are left to the table: U+0081 is found there as byte 0x81, but U+0080 is not
    // and gives -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (std::size_t k = 0; k < kHigh.size(); ++k) {
        if (kHigh[k] == codePoint) return static_cast<int>(0x80 + k);
    }
    return -1;
}

Cp1252Result Cp1252FromUtf8(std::string_view utf8) {
    Cp1252Result result;
    // Each sequence yields one byte, so the result never outgrows its input.
    result.text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, i, c);
        if (length == 0) {
            result.ok = false;
            // `i` still points at the sequence's first byte, and `text` keeps what was converted
            // before it.
            result.errorOffset = i;
            result.error = "malformed UTF-8 at byte " + std::to_string(i);
            return result;
        }
        const int byte = Cp1252FromCodePoint(c);
        if (byte < 0) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            result.ok = false;
            result.errorOffset = i;
            result.badCharacter = c;
            result.error = std::string("the character ") + code + " (\"" +
                           std::string(utf8.substr(i, length)) +
                           "\") has no Windows-1252 equivalent";
            return result;
        }
        result.text.push_back(static_cast<char>(byte));
        i += length;
    }
    return result;
}

} // namespace brindle
