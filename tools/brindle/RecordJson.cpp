#include "RecordJson.h"

#include <array>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>

#include "kit/text/ByteWords.h"
#include "kit/text/Cp1252.h"

namespace brindle::cli {

namespace {

// Each Windows-1252 byte as it stands inside a JSON string: its UTF-8 form,
// or the escape JSON writers use for it (\" \\ \b \f \n \r \t, \u00XX with
// lower-case digits for the other control characters below 0x20).
struct Piece {
    std::array<char, 8> text{}; // copied whole; `length` of it count
    std::uint8_t length = 0;
};

std::array<Piece, 256> MakePieces() {
    std::array<Piece, 256> pieces{};
    for (int b = 0; b < 256; ++b) {
        std::string text;
        switch (b) {
        case '"':
            text = "\\\"";
            break;
        case '\\':
            text = "\\\\";
            break;
        case '\b':
            text = "\\b";
            break;
        case '\f':
            text = "\\f";
            break;
        case '\n':
            text = "\\n";
            break;
        case '\r':
            text = "\\r";
            break;
        case '\t':
            text = "\\t";
            break;
        default:
            if (b < 0x20) {
                static const char digits[] = "0123456789abcdef";
                text = std::string("\\u00") + digits[b >> 4] + digits[b & 15];
            } else {
                text = Utf8FromCp1252(std::string(1, static_cast<char>(b)));
            }
        }
        Piece& piece = pieces[static_cast<std::size_t>(b)];
        std::copy(text.begin(), text.end(), piece.text.begin());
        piece.length = static_cast<std::uint8_t>(text.size());
    }
    return pieces;
}

// Writing copies fixed-size pieces and lets the output run up to this many
// bytes past what it keeps, so that no copy needs a length of its own.
constexpr std::size_t Slack = 32;

// The most a text can take in a line: "\u00XX" for each byte, quotes.
std::size_t MostFor(std::string_view text) {
    return 6 * text.size() + 2;
}

// True when none of the eight bytes needs more than itself: no control
// character, nothing from 0x80 up, no quote, no backslash.
bool AllPlain(std::uint64_t v) {
    const bool belowSpace = ((v - ByteOnes * 0x20) & ~v & ByteHighs) != 0;
    return (v & ByteHighs) == 0 && !belowSpace && BytesEqual(v, '"') == 0 &&
           BytesEqual(v, '\\') == 0;
}

// Writes at `to`, which has room for MostFor(text) + Slack; returns the end.
char* WriteText(char* to, std::string_view text) {
    static const std::array<Piece, 256> pieces = MakePieces();
    *to++ = '"';
    const char* p = text.data();
    const char* const end = p + text.size();
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        if (AllPlain(word)) {
            std::memcpy(to, p, 8);
            to += 8;
            p += 8;
            continue;
        }
        for (const char* stop = p + 8; p != stop; ++p) {
            const Piece& piece = pieces[static_cast<unsigned char>(*p)];
            std::memcpy(to, piece.text.data(), 8);
            to += piece.length;
        }
    }
    // The last bytes, fewer than eight, are mostly plain too: tested and
    // written as one word. When the text has eight bytes or more, that word
    // is its last eight, whose first ones, plain, are already written as
    // themselves; a shorter text is padded with a plain byte. Either way the
    // word is stored whole, within the room's slack.
    const auto left = static_cast<std::size_t>(end - p);
    if (left > 0) {
        std::uint64_t word = 0x4141414141414141u; // "AAAAAAAA"
        const std::size_t back = text.size() >= 8 ? 8 - left : 0;
        if (back > 0) {
            std::memcpy(&word, end - 8, 8);
        } else {
            for (std::size_t k = 0; k < left; ++k)
                reinterpret_cast<unsigned char*>(&word)[k] = static_cast<unsigned char>(p[k]);
        }
        if (AllPlain(word)) {
            std::memcpy(to - back, &word, 8);
            to += left;
            p = end;
        }
    }
    for (; p != end; ++p) {
        const Piece& piece = pieces[static_cast<unsigned char>(*p)];
        std::memcpy(to, piece.text.data(), 8);
        to += piece.length;
    }
    *to++ = '"';
    return to;
}

// A fixed piece of the line, kept in room that can be copied whole.
struct Words {
    std::array<char, Slack> text{};
    std::size_t length = 0;
};

Words MakeWords(std::string_view words) {
    Words made;
    std::copy(words.begin(), words.end(), made.text.begin());
    made.length = words.size();
    return made;
}

char* WriteWords(char* to, const Words& words) {
    std::memcpy(to, words.text.data(), Slack);
    return to + words.length;
}

// What goes before each text: its key, after a comma from the second on.
std::array<Words, TextFieldCount> MakeKeys() {
    std::array<Words, TextFieldCount> keys;
    for (int f = 0; f < TextFieldCount; ++f)
        keys[static_cast<std::size_t>(f)] = MakeWords(
            (f > 0 ? ",\"" : "{\"") + std::string(FieldName(static_cast<Field>(f))) + "\":");
    return keys;
}

const std::array<Words, TextFieldCount>& Keys() {
    static const std::array<Words, TextFieldCount> keys = MakeKeys();
    return keys;
}

char* WriteNumber(char* to, unsigned value) {
    return std::to_chars(to, to + 8, value).ptr;
}

} // namespace

void RecordJsonWriter::Append(std::string& out, const ContactRecord& record) {
    Append(out, RecordView::Of(record));
}

void RecordJsonWriter::Append(std::string& out, const RecordView& record) {
    // The line is written into room made for the worst case and then cut to
    // what it took: one growth per record instead of one per piece.
    const std::size_t start = out.size();
    out.resize(start + RoomFor(record));
    char* const end = Write(out.data() + start, record);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::size_t RecordJsonWriter::RoomFor(const RecordView& record) {
    // Numbers are written by the JSON library, whose shortest round-trip
    // form is what readers of these lines have always seen.
    const Real48::Bytes num = record.num.GetBytes();
    if (!haveNum_ || num != lastNum_) {
        lastNum_ = num;
        lastNumText_ = nlohmann::json(record.num.ToDouble()).dump();
        haveNum_ = true;
    }
    std::size_t most = lastNumText_.size() + 8 * Slack + 3 * 8 + Slack;
    for (std::size_t f = 0; f < Keys().size(); ++f)
        most += Keys()[f].length + MostFor(record.texts[f]);
    return most;
}

char* RecordJsonWriter::Write(char* to, const RecordView& record) {
    static const Words numKey = MakeWords(",\"Num\":");
    static const Words dateKey = MakeWords(",\"Date\":[");
    static const Words box1Key = MakeWords("],\"Check Box 1\":");
    static const Words box2Key = MakeWords(",\"Check Box 2\":");
    static const Words yes = MakeWords("true");
    static const Words no = MakeWords("false");
    for (std::size_t f = 0; f < Keys().size(); ++f) {
        to = WriteWords(to, Keys()[f]);
        to = WriteText(to, record.texts[f]);
    }
    to = WriteWords(to, numKey);
    std::memcpy(to, lastNumText_.data(), lastNumText_.size());
    to += lastNumText_.size();
    to = WriteWords(to, dateKey);
    to = WriteNumber(to, record.year);
    *to++ = ',';
    to = WriteNumber(to, record.month);
    *to++ = ',';
    to = WriteNumber(to, record.day);
    to = WriteWords(to, box1Key);
    to = WriteWords(to, record.checkBox1 != 0 ? yes : no);
    to = WriteWords(to, box2Key);
    to = WriteWords(to, record.checkBox2 != 0 ? yes : no);
    *to++ = '}';
    return to;
}

} // namespace brindle::cli
