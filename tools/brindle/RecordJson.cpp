#include "RecordJson.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "kit/text/Cp1252.h"

namespace brindle::cli {

namespace {

// Each Windows-1252 byte as it stands inside a JSON string: its UTF-8 form,
// or the escape JSON writers use for it (\" \\ \b \f \n \r \t, \u00XX with
// lower-case digits for the other control characters below 0x20).
struct Piece {
    std::array<char, 7> text{};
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

// Plain ASCII goes out as it is, in runs.
bool Plain(unsigned char b) {
    return b >= 0x20 && b < 0x80 && b != '"' && b != '\\';
}

void AppendText(std::string& out, const std::string& text) {
    static const std::array<Piece, 256> pieces = MakePieces();
    out += '"';
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* run = p;
        while (p != end && Plain(static_cast<unsigned char>(*p)))
            ++p;
        out.append(run, static_cast<std::size_t>(p - run));
        if (p == end) break;
        const Piece& piece = pieces[static_cast<unsigned char>(*p++)];
        out.append(piece.text.data(), piece.length);
    }
    out += '"';
}

void AppendNumber(std::string& out, unsigned value) {
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace

void RecordJsonWriter::Append(std::string& out, const ContactRecord& record) {
    out += '{';
    for (int f = 0; f < TextFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        if (f > 0) out += ',';
        out += '"';
        out += FieldName(field);
        out += "\":";
        AppendText(out, record[field]);
    }
    // Numbers are written by the JSON library, whose shortest round-trip
    // form is what readers of these lines have always seen.
    if (!haveNum_ || record.num.GetBytes() != lastNum_) {
        lastNum_ = record.num.GetBytes();
        lastNumText_ = nlohmann::json(record.num.ToDouble()).dump();
        haveNum_ = true;
    }
    out += ",\"Num\":";
    out += lastNumText_;
    out += ",\"Date\":[";
    AppendNumber(out, record.year);
    out += ',';
    AppendNumber(out, record.month);
    out += ',';
    AppendNumber(out, record.day);
    out += "],\"Check Box 1\":";
    out += record.checkBox1 != 0 ? "true" : "false";
    out += ",\"Check Box 2\":";
    out += record.checkBox2 != 0 ? "true" : "false";
    out += '}';
}

} // namespace brindle::cli
