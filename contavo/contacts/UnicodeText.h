#pragma once
// The encodings that contacts files come in, read into UTF-8 through ICU.
// Encodings go by ICU's names and aliases ("UTF-8", "UTF-16LE",
// "windows-1252", "ISO-8859-1", "Shift_JIS", ...).

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct UConverter;

namespace brindle {

inline constexpr std::string_view Utf8Encoding = "UTF-8";
inline constexpr std::string_view Utf16LeEncoding = "UTF-16LE";
inline constexpr std::string_view Utf16BeEncoding = "UTF-16BE";
inline constexpr std::string_view Cp1252Encoding = "windows-1252";

struct DetectedEncoding {
    std::string name;
    std::size_t bomLength = 0; // bytes of the byte-order mark that start the file
};

// A UTF-8 or UTF-16 byte-order mark names its encoding; without one, bytes
// that are valid UTF-8 are UTF-8 and any others Windows-1252.
DetectedEncoding DetectEncoding(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);
// Whether a piece of a file is valid UTF-8 up to `checked`, which it sets:
// to the piece's end when the piece is the file's `last`, else to the start
// of a character that the piece's end cuts short, for the next piece to
// check whole.
bool IsValidUtf8Piece(std::string_view piece, bool last, std::size_t& checked);

// Appends up to `most` further bytes of a file to `into`; 0 at its end.
using MoreBytes = std::function<std::size_t(std::string& into, std::size_t most)>;

// DetectEncoding of a file read a piece at a time, which memory need not
// hold whole.
DetectedEncoding DetectEncoding(const MoreBytes& more);

// Whether ICU knows the name.
bool IsKnownEncoding(std::string_view name);

// The encodings a choice of encodings offers first: UTF-8, UTF-16LE,
// UTF-16BE, windows-1252, ISO-8859-1, ISO-8859-15, macintosh (any other
// name ICU knows is taken too).
const std::vector<std::string>& OfferedEncodings();

// Whether the encoding writes every ASCII character as that one byte, so
// that a file's structure can be read before its texts are decoded.
bool IsAsciiCompatible(std::string_view name);

// The length of a byte-order mark of this encoding at the start of `bytes`
// (0 when there is none).
std::size_t BomLength(std::string_view bytes, std::string_view encoding);

// Decodes texts, keeping the converters it opened.
class TextDecoder {
public:
    TextDecoder() = default;
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // Appends the UTF-8 form of `bytes` read in `encoding`; bytes that are
    // malformed in it become U+FFFD. False, appending nothing, when the
    // encoding is unknown.
    bool Decode(std::string_view bytes, std::string_view encoding, std::string& out);

private:
    UConverter* Converter(std::string_view encoding);
    std::map<std::string, UConverter*, std::less<>> converters_;
    std::string lastEncoding_;
    bool lastIsUtf8_ = false;
    bool lastIsCp1252_ = false;
};

} // namespace brindle
