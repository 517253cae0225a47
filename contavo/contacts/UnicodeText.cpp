/*
 * Recognizes, checks and decodes text encodings, with ICU for those not handled here. Detection
 * goes by a byte-order mark first; without one, text that is well formed throughout is UTF-8 and
 * the rest Windows-1252, whether read whole or in pieces. TextDecoder keeps its converters open
 * and remembers what the last encoding was, so that many short texts decode cheaply. Converters
 * opened elsewhere are closed by the function that opened them.
 */
#include "UnicodeText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <utility>

#include "kit/text/ByteWords.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

// ICU compares without regard to case, hyphens and underscores, so "utf8" equals "UTF-8". It needs
// zero-terminated names, hence the copies.
bool SameEncoding(std::string_view name, std::string_view other) {
    return ucnv_compareNames(std::string(name).c_str(), std::string(other).c_str()) == 0;
}

// The comparison knows no aliases, so the short name is asked for separately.
bool IsCp1252(std::string_view name) {
    return SameEncoding(name, Cp1252Encoding) || SameEncoding(name, "cp1252");
}

// The caller owns the converter and must close it; null means that ICU could not open one by this
// name.
UConverter* Open(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(std::string(name).c_str(), &status);
    if (U_FAILURE(status)) {
        if (converter != nullptr) ucnv_close(converter);
        return nullptr;
    }
    return converter;
}

} // namespace

// Skips ASCII in blocks and decodes each other character in full, because the form of the bytes
// alone does not show a value that is overlong, a surrogate or out of range.
bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    while (p != end) {
        // ASCII, thirty-two bytes at a time, then eight.
        while (end - p >= 32) {
            std::uint64_t words[4];
            std::memcpy(words, p, 32);
            // A high bit only ends the fast loop; the bytes are then looked at more closely below.
            if (((words[0] | words[1] | words[2] | words[3]) & ByteHighs) != 0) break;
            p += 32;
        }
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            if ((word & ByteHighs) != 0) break;
            p += 8;
        }
        // The block loops may have used up the text, and the next line reads a byte.
        if (p == end) break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if ((*p & 0xE0) == 0xC0) {
            // Each lead byte gives its low bits and the smallest value that needs this length. For
            // é, C3 A9, c starts as 3 and becomes 3 * 64 + 0x29 = 0xE9, which is above 0x80.
            length = 2, c = *p & 0x1Fu, minimum = 0x80;
        } else if ((*p & 0xF0) == 0xE0) {
            length = 3, c = *p & 0x0Fu, minimum = 0x800;
        } else if ((*p & 0xF8) == 0xF0) {
            length = 4, c = *p & 0x07u, minimum = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from F8 up.
            return false;
        }
        if (static_cast<std::size_t>(end - p) < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (p[k] & 0x3Fu);
        }
        // C0 80 decodes to 0, below the minimum of 0x80, and is refused as overlong.
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        p += length;
    }
    return true;
}

namespace {

// How many bytes at the end of `bytes` start a character that they cut
// short (0 to 3).
std::size_t CutCharacterLength(std::string_view bytes) {
    // The last lead byte among the last three bytes, and whether the
    // character it starts goes on past the end.
    for (std::size_t k = 1; k <= std::min<std::size_t>(3, bytes.size()); ++k) {
        // If the text ends in E2 82, the first step passes over 82 and the second finds E2, which
        // needs three bytes but has two, so the answer is 2. With AC after them the character is
        // whole and the answer is 0.
        const auto b = static_cast<unsigned char>(bytes[bytes.size() - k]);
        if ((b & 0xC0) == 0x80) continue;
        const std::size_t length = (b & 0xE0) == 0xC0   ? 2
                                   : (b & 0xF0) == 0xE0 ? 3
                                   : (b & 0xF8) == 0xF0 ? 4
                                                        : 1;
        return length > k ? k : 0;
    }
    // Three continuation bytes in a row, or no bytes at all: nothing is held back, and the
    // validity check judges what is there.
    return 0;
}

// The encoding a byte-order mark at the start of `bytes` says, if any.
std::optional<DetectedEncoding> MarkedEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return DetectedEncoding{std::string(Utf8Encoding), 3};
    if (bytes.starts_with("\xFF\xFE")) return DetectedEncoding{std::string(Utf16LeEncoding), 2};
    if (bytes.starts_with("\xFE\xFF")) return DetectedEncoding{std::string(Utf16BeEncoding), 2};
    return std::nullopt;
}

} // namespace

// The bytes past `checked` are not judged yet; the caller must put them in front of the next
// piece. In the last piece nothing is held back, so a character cut short there makes it invalid.
bool IsValidUtf8Piece(std::string_view piece, bool last, std::size_t& checked) {
    checked = piece.size() - (last ? 0 : CutCharacterLength(piece));
    return IsValidUtf8(piece.substr(0, checked));
}

DetectedEncoding DetectEncoding(const MoreBytes& more) {
    constexpr std::size_t Piece = 256 * 1024;
    std::string piece;
    // A source may hand out a byte or two at a time, and the longest mark has three.
    while (piece.size() < 3 && more(piece, Piece) > 0) {
    }
    if (auto marked = MarkedEncoding(piece)) return std::move(*marked);
    // Each piece up to a character that it cuts short, which the next one
    // checks whole; the same room for every piece.
    for (;;) {
        // The end shows only when a call adds nothing. What the piece still holds then is checked
        // as the last piece.
        const bool last = more(piece, Piece) == 0;
        std::size_t checked = 0;
        // One malformed sequence settles the answer, and the rest is not read.
        if (!IsValidUtf8Piece(piece, last, checked)) return {std::string(Cp1252Encoding), 0};
        if (last) return {std::string(Utf8Encoding), 0};
        // Leaves at most three bytes, the start of the character that was cut.
        piece.erase(0, checked);
    }
}

DetectedEncoding DetectEncoding(std::string_view bytes) {
    if (auto marked = MarkedEncoding(bytes)) return std::move(*marked);
    return {std::string(IsValidUtf8(bytes) ? Utf8Encoding : Cp1252Encoding), 0};
}

bool IsKnownEncoding(std::string_view name) {
    if (name.empty()) return false;
    UConverter* converter = Open(name);
    if (converter == nullptr) return false;
    ucnv_close(converter);
    return true;
}

const std::vector<std::string>& OfferedEncodings() {
    static const std::vector<std::string> names = {
        "UTF-8", "UTF-16LE", "UTF-16BE", "windows-1252", "ISO-8859-1", "ISO-8859-15", "macintosh"};
    return names;
}

bool IsAsciiCompatible(std::string_view name) {
    if (SameEncoding(name, Utf8Encoding) || IsCp1252(name)) return true;
    UConverter* converter = Open(name);
    if (converter == nullptr) return false;
    // A smallest character of one byte rules out UTF-16. UTF-7 and stateful EBCDIC are ruled out
    // by type, since ASCII bytes can mean something else there: a "+" in UTF-7 starts an encoded
    // run.
    const bool single = ucnv_getMinCharSize(converter) == 1 &&
                        ucnv_getType(converter) != UCNV_UTF7 &&
                        ucnv_getType(converter) != UCNV_EBCDIC_STATEFUL;
    ucnv_close(converter);
    return single;
}

// Only the mark of the given encoding counts; the mark of another one is left in the text.
std::size_t BomLength(std::string_view bytes, std::string_view encoding) {
    if (SameEncoding(encoding, Utf8Encoding)) return bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (SameEncoding(encoding, Utf16LeEncoding)) return bytes.starts_with("\xFF\xFE") ? 2 : 0;
    if (SameEncoding(encoding, Utf16BeEncoding)) return bytes.starts_with("\xFE\xFF") ? 2 : 0;
    // "UTF-16" without an order reads the mark itself.
    return 0;
}

TextDecoder::~TextDecoder() {
    for (auto& [name, converter] : converters_)
        ucnv_close(converter);
}

// The map owns what it holds until the destructor closes it. A failed name is not remembered, so
// it is tried again at each call.
UConverter* TextDecoder::Converter(std::string_view encoding) {
    if (const auto found = converters_.find(encoding); found != converters_.end())
        return found->second;
    UConverter* converter = Open(encoding);
    if (converter != nullptr) converters_.emplace(std::string(encoding), converter);
    return converter;
}

// Appends to `out` and leaves it as it was when returning false.
bool TextDecoder::Decode(std::string_view bytes, std::string_view encoding, std::string& out) {
    // A file's texts come one by one in the same encoding.
    if (encoding != lastEncoding_) {
        lastEncoding_ = encoding;
        lastIsUtf8_ = SameEncoding(encoding, Utf8Encoding);
        lastIsCp1252_ = IsCp1252(encoding);
    }
    // Malformed UTF-8 goes on to ICU, whose converters by default put U+FFFD in place of malformed
    // bytes instead of failing.
    if (lastIsUtf8_ && IsValidUtf8(bytes)) {
        out += bytes;
        return true;
    }
    // The suite's own conversion keeps the five bytes that Windows-1252
    // leaves undefined, as the books do.
    if (lastIsCp1252_) {
        out += Utf8FromCp1252(bytes);
        return true;
    }
    UConverter* converter = Converter(encoding);
    if (converter == nullptr) return false;
    // The converter is used again for each text, so state left by the one before must be cleared.
    ucnv_reset(converter);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text(bytes.data(), static_cast<std::int32_t>(bytes.size()), converter,
                                  status);
    if (U_FAILURE(status)) return false;
    text.toUTF8String(out);
    return true;
}

} // namespace brindle
