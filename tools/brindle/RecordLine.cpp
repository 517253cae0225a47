/*
 * Parses one JSON line straight into a contact record, giving up at the first thing outside the
 * simple shape it knows. ReadPlainRecordLine resets the record, then walks the object key by key,
 * using KeyOf to choose how each value is read. LineReader holds the line and one position that
 * its methods move forward; there is no going back, so a false result ends the attempt except
 * where a caller tries another token at the same place. Texts are converted from UTF-8 to
 * Windows-1252 on the way in.
 */
#include "RecordLine.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "kit/text/Cp1252.h"

namespace brindle::cli {

namespace {

// The line is viewed, not copied, so its characters must outlive the reader and the keys it hands
// out.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    bool AtEnd() const { return at_ == line_.size(); }
    void SkipBlanks() {
        while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t' ||
                                      line_[at_] == '\r' || line_[at_] == '\n'))
            ++at_;
    }
    // A failed Take moves past blanks only, so the caller may try a different character next.
    // ReadPlainRecordLine counts on this when it tests for '}' before reading a key.
    bool Take(char c) {
        SkipBlanks();
        if (at_ == line_.size() || line_[at_] != c) return false;
        ++at_;
        return true;
    }
    // Nothing after the word is checked here: "truex" yields "true", and the stray x then fails
    // the caller's search for ',' or '}'.
    bool TakeWord(std::string_view word) {
        SkipBlanks();
        if (line_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // A key: a string without escapes.
    bool Key(std::string_view& key) {
        if (!Take('"')) return false;
        const std::size_t end = line_.find('"', at_);
        if (end == std::string_view::npos) return false;
        key = line_.substr(at_, end - at_);
        if (key.find('\\') != std::string_view::npos) return false;
        at_ = end + 1;
        return true;
    }

    // A string's characters in Windows-1252; false for a \u escape, a
    // control character, malformed UTF-8 or a character the code page has
    // not (all left to the full reader).
    bool Text(std::string& into) {
        // The target is emptied first and filled as reading goes, so after a failure it may hold
        // part of the text.
        into.clear();
        if (!Take('"')) return false;
        while (at_ < line_.size()) {
            const auto c = static_cast<unsigned char>(line_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                // Steps onto the character after the backslash; the switch then steps past it. A
                // line ending in a backslash fails here.
                if (++at_ == line_.size()) return false;
                switch (line_[at_++]) {
                case '"':
                    into += '"';
                    break;
                case '\\':
                    into += '\\';
                    break;
                case '/':
                    into += '/';
                    break;
                case 'b':
                    into += '\b';
                    break;
                case 'f':
                    into += '\f';
                    break;
                case 'n':
                    into += '\n';
                    break;
                case 'r':
                    into += '\r';
                    break;
                case 't':
                    into += '\t';
                    break;
                default:
                    return false;
                }
                continue;
            }
            // ASCII has the same codes in UTF-8 and Windows-1252, so these bytes are copied
            // unchanged.
            if (c < 0x80) {
                into += static_cast<char>(c);
                ++at_;
                continue;
            }
            // Character moves the position past the whole sequence. For example, the three bytes
            // E2 82 AC give U+20AC, which becomes the single byte 0x80.
            char32_t point = 0;
            if (!Character(point)) return false;
            const int byte = Cp1252FromCodePoint(point);
            if (byte < 0) return false;
            into += static_cast<char>(byte);
        }
        return false;
    }

    // A number as JSON writes it; `integer` when it has neither fraction nor
    // exponent. Only what fits a long long as an integer is taken.
    bool Number(double& value, bool& integer) {
        SkipBlanks();
        const std::size_t start = at_;
        if (at_ < line_.size() && line_[at_] == '-') ++at_;
        // Marks the first digit after any minus sign, so the checks on leading zeros and length
        // leave the sign out.
        const std::size_t digits = at_;
        while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')
            ++at_;
        // JSON allows no leading zeros: "0" passes with one digit, "007" is refused with three.
        // The first test also guards the read of line_[digits] when there is no digit.
        if (at_ == digits || (line_[digits] == '0' && at_ - digits > 1)) return false;
        integer = true;
        if (at_ < line_.size() && line_[at_] == '.') {
            integer = false;
            const std::size_t fraction = ++at_;
            while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')
                ++at_;
            if (at_ == fraction) return false;
        }
        if (at_ < line_.size() && (line_[at_] == 'e' || line_[at_] == 'E')) {
            integer = false;
            ++at_;
            if (at_ < line_.size() && (line_[at_] == '+' || line_[at_] == '-')) ++at_;
            const std::size_t exponent = at_;
            while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')
                ++at_;
            if (at_ == exponent) return false;
        }
        const char* first = line_.data() + start;
        const char* last = line_.data() + at_;
        if (integer) {
            // JSON readers keep an integer as one, and turn it into a double
            // only when asked.
            if (at_ - digits > 18) return false;
            long long whole = 0;
            if (std::from_chars(first, last, whole).ptr != last) return false;
            value = static_cast<double>(whole);
            return true;
        }
        // A value out of double's range, such as 1e999, has the right shape but sets an error code
        // and is refused.
        const auto read = std::from_chars(first, last, value);
        return read.ec == std::errc() && read.ptr == last;
    }

    // A small non-negative integer, as a date part is.
    bool Part(std::uint16_t& part) {
        double value = 0;
        bool integer = false;
        if (!Number(value, integer) || !integer || value < 0 || value > 65535) return false;
        part = static_cast<std::uint16_t>(value);
        return true;
    }

private:
    // A well-formed UTF-8 sequence of two or three bytes (every character
    // Windows-1252 has is below U+10000).
    bool Character(char32_t& point) {
        // Reading past the end yields 0, which is no continuation byte, so a sequence cut off by
        // the end of the line is refused.
        const auto byte = [&](std::size_t k) {
            return at_ + k < line_.size() ? static_cast<unsigned char>(line_[at_ + k]) : 0u;
        };
        const unsigned b0 = byte(0);
        const auto continuing = [](unsigned b) { return (b & 0xC0) == 0x80; };
        // Lead bytes C0 and C1 are left out because they could only encode ASCII in two bytes. C3
        // A9 gives (3 << 6) | 0x29, which is U+00E9.
        if (b0 >= 0xC2 && b0 <= 0xDF && continuing(byte(1))) {
            point = ((b0 & 0x1F) << 6) | (byte(1) & 0x3F);
            at_ += 2;
            return true;
        }
        if ((b0 & 0xF0) == 0xE0 && continuing(byte(1)) && continuing(byte(2))) {
            point = ((b0 & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
            // Refuses values that two bytes could have held, and the surrogates, which UTF-8 may
            // not encode.
            if (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF)) return false;
            at_ += 3;
            return true;
        }
        return false;
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

// Numbering goes on from the text fields, so a key below TextFieldCount is also an index into
// record.texts. KeyCount must stay last, as it sizes the array of keys seen.
enum Key : int { NumKey = TextFieldCount, DateKey, Box1Key, Box2Key, KeyCount };

int KeyOf(std::string_view name) {
    for (int f = 0; f < TextFieldCount; ++f)
        if (FieldName(static_cast<Field>(f)) == name) return f;
    if (name == "Num") return NumKey;
    if (name == "Date") return DateKey;
    if (name == "Check Box 1") return Box1Key;
    if (name == "Check Box 2") return Box2Key;
    return -1;
}

} // namespace

bool ReadPlainRecordLine(std::string_view line, ContactRecord& record) {
    // Built once and shared by later calls. A key absent from the line leaves its field at the
    // blank value, and the texts empty.
    static const ContactRecord blank = BlankRecord();
    for (std::string& text : record.texts)
        text.clear();
    record.num = blank.num;
    record.year = blank.year, record.month = blank.month, record.day = blank.day;
    record.checkBox1 = blank.checkBox1, record.checkBox2 = blank.checkBox2;

    LineReader in(line);
    if (!in.Take('{')) return false;
    std::array<bool, KeyCount> seen{};
    // An empty object is complete here. Otherwise each comma must be followed by another key, so a
    // trailing comma before '}' is refused.
    if (!in.Take('}')) {
        do {
            std::string_view name;
            if (!in.Key(name) || !in.Take(':')) return false;
            const int key = KeyOf(name);
            // The negative test must come first, since -1 would be no valid index into seen. A
            // repeated key is refused rather than overwriting the first value.
            if (key < 0 || seen[static_cast<std::size_t>(key)]) return false;
            seen[static_cast<std::size_t>(key)] = true;
            if (key < TextFieldCount) {
                if (!in.Text(record.texts[static_cast<std::size_t>(key)])) return false;
            } else if (key == NumKey) {
                double value = 0;
                bool integer = false;
                if (!in.Number(value, integer)) return false;
                const auto num = Real48::FromDouble(value);
                if (!num) return false;
                record.num = *num;
            } else if (key == DateKey) {
                if (!in.Take('[') || !in.Part(record.year) || !in.Take(',') ||
                    !in.Part(record.month) || !in.Take(',') || !in.Part(record.day) ||
                    !in.Take(']'))
                    return false;
            } else {
                // Only the two box keys reach this branch; a new key needs its own branch above
                // it.
                std::uint8_t& box = key == Box1Key ? record.checkBox1 : record.checkBox2;
                double value = 0;
                bool integer = false;
                if (in.TakeWord("true")) {
                    box = 1;
                } else if (in.TakeWord("false")) {
                    box = 0;
                } else if (in.Number(value, integer) && integer && (value == 0 || value == 1)) {
                    box = value == 1 ? 1 : 0;
                } else {
                    return false;
                }
            }
        } while (in.Take(','));
        if (!in.Take('}')) return false;
    }
    // Blanks, including a line end, may follow the object; anything else makes the line fail.
    in.SkipBlanks();
    return in.AtEnd();
}

} // namespace brindle::cli
