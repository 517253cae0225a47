#include "VCardLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "kit/text/ByteWords.h"

namespace brindle {

namespace {

char Upper(char c) {
    const auto u = static_cast<unsigned char>(c);
    return static_cast<char>(u - (static_cast<unsigned char>(u - 'a') < 26 ? 32 : 0));
}

// Whether a letter of `text` is in lower case: eight bytes at a time, the
// last eight overlapping those before, when it has that many.
bool HasLowerCase(std::string_view text) {
    if (text.size() < 8)
        return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const auto lower = [](std::uint64_t word) { return LowerCaseBytes(word) != 0; };
    for (std::size_t i = 0; i + 8 < text.size(); i += 8)
        if (lower(LoadWord(text.data() + i))) return true;
    return lower(LoadWord(text.data() + text.size() - 8));
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = Upper(c);
    return upper;
}

// Whether the line's parameters say quoted-printable, which 2.1 continues
// with a "=" at the end of the line instead of folding.
bool IsQuotedPrintable(std::string_view line) {
    const std::size_t colon = line.find(':');
    const std::string_view head = line.substr(0, colon);
    if (head.size() < 16) return false;
    static constexpr std::string_view Mark = "QUOTED-PRINTABLE";
    const auto found = std::search(head.begin(), head.end(), Mark.begin(), Mark.end(),
                                   [](char a, char b) { return Upper(a) == b; });
    return found != head.end();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string QuotedPrintable(std::string_view value) {
    std::string bytes;
    bytes.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size()) {
            const int high = HexDigit(value[i + 1]);
            const int low = HexDigit(value[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += value[i]; // a "=" that starts no code stands for itself
    }
    return bytes;
}

std::string Base64(std::string_view value) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : value) {
        int digit = -1;
        if (c >= 'A' && c <= 'Z') digit = c - 'A';
        if (c >= 'a' && c <= 'z') digit = c - 'a' + 26;
        if (c >= '0' && c <= '9') digit = c - '0' + 52;
        if (c == '+') digit = 62;
        if (c == '/') digit = 63;
        if (digit < 0) continue;
        bits = (bits << 6) | static_cast<std::uint32_t>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

// Splits at `separator` outside double quotes.
template <typename Each> void SplitOutsideQuotes(std::string_view text, char separator, Each each) {
    // Mostly nothing is quoted: then each separator splits.
    if (text.find('"') == std::string_view::npos) {
        for (std::size_t start = 0;;) {
            const std::size_t at = text.find(separator, start);
            if (at == std::string_view::npos) {
                each(text.substr(start));
                return;
            }
            each(text.substr(start, at - start));
            start = at + 1;
        }
    }
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        while (i < text.size() && text[i] != '"' && text[i] != separator)
            ++i;
        if (i < text.size() && text[i] == '"') quoted = !quoted;
        if (i == text.size() || (text[i] == separator && !quoted)) {
            each(text.substr(start, i - start));
            start = i + 1;
        }
    }
}

std::string_view Unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// Whether `text` is `upper` in any case.
bool IsNamed(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (Upper(text[k]) != upper[k]) return false;
    return true;
}

void AddType(std::string_view type, VCardParams& params) {
    if (type.size() == 4 && IsNamed(type, "PREF")) {
        params.pref = 1;
    } else if (!type.empty()) {
        std::string& added = params.types.emplace_back(type);
        for (char& c : added)
            c = Upper(c);
    }
}

void AddParam(std::string_view param, VCardParams& params) {
    const std::size_t equals = param.find('=');
    if (equals == std::string_view::npos) {
        // 2.1 names types and encodings bare: TEL;WORK;FAX, NOTE;QUOTED-PRINTABLE.
        const std::string value = UpperCase(param);
        if (value == "QUOTED-PRINTABLE" || value == "BASE64" || value == "B" || value == "8BIT" ||
            value == "7BIT")
            params.encoding = value;
        else if (value == "PREF")
            params.pref = 1;
        else if (!value.empty())
            params.types.push_back(value);
        return;
    }
    // Named in any case, and mostly in upper case: compared as they stand.
    const std::string_view name = param.substr(0, equals);
    const std::string_view values = param.substr(equals + 1);
    if (IsNamed(name, "TYPE")) {
        SplitOutsideQuotes(values, ',', [&](std::string_view value) {
            const std::string_view unquoted = Unquoted(value);
            // "work,fax" quoted as one value in 4.0.
            if (unquoted.size() == value.size() && value.find('"') == std::string_view::npos)
                AddType(value, params);
            else
                SplitOutsideQuotes(unquoted, ',',
                                   [&](std::string_view one) { AddType(one, params); });
        });
    } else if (IsNamed(name, "ENCODING")) {
        params.encoding = UpperCase(Unquoted(values));
    } else if (IsNamed(name, "CHARSET")) {
        params.charset = std::string(Unquoted(values));
    } else if (IsNamed(name, "PREF")) {
        const std::string_view digits = Unquoted(values);
        int pref = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), pref);
        if (error == std::errc() && pref > 0) params.pref = std::min(pref, 100);
    } else if (IsNamed(name, "VALUE")) {
        params.value = UpperCase(Unquoted(values));
    } else if (IsNamed(name, "X-BRINDLE-BREAKS")) {
        params.breaks = UpperCase(Unquoted(values));
    } else if (IsNamed(name, "X-BRINDLE-FIELD")) {
        params.field = UpperCase(Unquoted(values));
    }
}

} // namespace

std::string_view VCardLineReader::Physical(bool& ended) {
    const std::size_t start = at_;
    // Lines are short: one scan for either line-end character finds their
    // end sooner than a search for each.
    const char* const begin = text_.data() + at_;
    const char* const end = text_.data() + text_.size();
    const char* p = begin;
    // Eight bytes at a time while none of them is CR or LF.
    for (;;) {
        if (end - p < 8) {
            while (p != end && *p != '\n' && *p != '\r')
                ++p;
            break;
        }
        const std::uint64_t word = LoadWord(p);
        if (const std::uint64_t found = BytesEqual(word, '\n') | BytesEqual(word, '\r')) {
            p += FirstMarkedByte(found);
            break;
        }
        p += 8;
    }
    at_ += static_cast<std::size_t>(p - begin);
    const std::string_view line = text_.substr(start, at_ - start);
    // A CR that ends the text read so far may have its LF in what follows.
    ended = whole_ || (p != end && (*p == '\n' || p + 1 != end));
    if (!AtEnd() && Peek() == '\r') ++at_;
    if (!AtEnd() && Peek() == '\n') ++at_;
    ++physical_;
    return line;
}

bool VCardLineReader::Next(std::string_view& line, std::string& joined, std::size_t& number) {
    needsMore_ = false;
    if (AtEnd() && whole_) return false;
    const std::size_t start = at_, physical = physical_;
    // Handed out only once the line that follows shows that this one is
    // whole; otherwise taken back, to be read again with more of the file.
    const auto more = [&] {
        at_ = start;
        physical_ = physical;
        needsMore_ = true;
        return false;
    };
    bool ended = true;
    line = Physical(ended);
    if (!ended) return more();
    number = physical_;
    bool folded = false;
    for (;;) {
        if (AtEnd()) {
            if (!whole_) return more();
            break;
        }
        const bool softBreak = !line.empty() && line.back() == '=' && IsQuotedPrintable(line);
        if (!softBreak && Peek() != ' ' && Peek() != '\t') break;
        if (!folded) {
            joined.assign(line);
            folded = true;
        }
        if (softBreak) {
            joined.pop_back();
        } else {
            ++at_; // the blank that folds the line
        }
        joined += Physical(ended);
        if (!ended) return more();
        line = joined;
    }
    return true;
}

bool VCardParams::HasType(std::string_view type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

void VCardParams::Clear() {
    types.clear();
    encoding.clear();
    charset.clear();
    pref = 0;
    value.clear();
    breaks.clear();
    field.clear();
    set = false;
}

bool ParseLine(std::string_view line, VCardLine& parsed, VCardParams& params,
               std::string& upperName) {
    if (params.set) params.Clear();
    // One pass over the start of the line: the value starts after the first
    // ":" that no quoted parameter holds; the name ends at the first ";",
    // and its group, if any, at the last "." before that.
    std::size_t colon = std::string_view::npos;
    std::size_t semicolon = std::string_view::npos;
    std::size_t dot = std::string_view::npos;
    // The characters that mean something before the value; the others are
    // passed over eight at a time.
    static constexpr std::array<bool, 256> Marks = [] {
        std::array<bool, 256> marks{};
        marks['"'] = marks[':'] = marks[';'] = marks['.'] = true;
        return marks;
    }();
    const auto nextMark = [&](std::size_t i) {
        for (; line.size() - i >= 8; i += 8) {
            const std::uint64_t word = LoadWord(line.data() + i);
            if (const std::uint64_t found =
                    // ":" and ";" differ in their lowest bit alone.
                BytesEqual(word, '"') | BytesEqual(word | ByteOnes, ';') | BytesEqual(word, '.'))
                return i + FirstMarkedByte(found);
        }
        while (i < line.size() && !Marks[static_cast<unsigned char>(line[i])])
            ++i;
        return i;
    };
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        i = nextMark(i);
        if (i == line.size()) break;
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ':' && !quoted) {
            colon = i;
            break;
        } else if (c == ';') {
            if (semicolon == std::string_view::npos) semicolon = i;
        } else if (c == '.' && semicolon == std::string_view::npos) {
            dot = i;
        }
    }
    if (colon == std::string_view::npos) return false;
    const std::string_view head = line.substr(0, colon);
    semicolon = std::min(semicolon, head.size());
    std::string_view name = head.substr(0, semicolon);
    if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    // Names are mostly written in upper case already: then the line's own.
    if (HasLowerCase(name)) {
        upperName.resize(name.size());
        for (std::size_t k = 0; k < name.size(); ++k)
            upperName[k] = Upper(name[k]);
        name = upperName;
    }
    params.set = semicolon < head.size();
    if (params.set)
        SplitOutsideQuotes(head.substr(semicolon + 1), ';',
                           [&](std::string_view param) { AddParam(param, params); });
    parsed.name = name;
    parsed.value = line.substr(colon + 1);
    return true;
}

std::string_view DecodeValue(std::string_view value, const VCardParams& params,
                             std::string_view fileEncoding, bool fileDecoded, bool fileIsUtf8,
                             TextDecoder& decoder, std::string& utf8) {
    // Most values are UTF-8 as they stand: nothing to decode or copy.
    if (params.encoding.empty() && params.charset.empty() && fileIsUtf8 &&
        (fileDecoded || fileEncoding == Utf8Encoding))
        return value;
    utf8.clear();
    std::string bytes;
    bool encoded = false;
    if (params.encoding == "QUOTED-PRINTABLE") {
        bytes = QuotedPrintable(value);
        value = bytes, encoded = true;
    } else if (params.encoding == "B" || params.encoding == "BASE64") {
        bytes = Base64(value);
        value = bytes, encoded = true;
    }
    const bool useCharset = !params.charset.empty() && (encoded || !fileDecoded);
    std::string_view encoding = useCharset ? std::string_view(params.charset) : fileEncoding;
    if (fileDecoded && !encoded) encoding = Utf8Encoding;
    // Most values are UTF-8 as they stand: nothing to copy.
    if (!encoded && encoding == Utf8Encoding && (fileIsUtf8 || IsValidUtf8(value))) return value;
    if (!decoder.Decode(value, encoding, utf8)) decoder.Decode(value, fileEncoding, utf8);
    return utf8;
}

void ValueParts::NextOwned() {
    if (used_ == owned_.size()) owned_.emplace_back();
    // Room for a long text is not kept for the short ones after it.
    std::string& next = owned_[used_++];
    if (next.capacity() > 64 * 1024) next = std::string();
    next.clear();
}

namespace {

// The first backslash, CR or LF from `p` on (or ";" too, when
// `structured`; CR and LF only when the text may hold `breaks`), or `end`:
// eight bytes at a time while none is one of them, the last eight
// overlapping those before when the text from `begin` has that many.
inline const char* NextSpecial(const char* const begin, const char* p, const char* const end,
                               bool structured, bool breaks) {
    const auto special = [structured, breaks](std::uint64_t word) {
        std::uint64_t found = BytesEqual(word, '\\');
        if (breaks) found |= BytesEqual(word, '\r') | BytesEqual(word, '\n');
        if (structured) found |= BytesEqual(word, ';');
        return found;
    };
    while (end - p >= 8) {
        if (const std::uint64_t found = special(LoadWord(p))) return p + FirstMarkedByte(found);
        p += 8;
    }
    if (p == end) return end;
    if (end - begin >= 8) {
        // The bytes before `p`, looked at already, read as 0x80: no mark,
        // and none made falsely in the bytes after them.
        const std::uint64_t after = ~std::uint64_t{0} << (8 * (8 - (end - p)));
        const std::uint64_t found = special((LoadWord(end - 8) & after) | (ByteHighs & ~after));
        return found != 0 ? end - 8 + FirstMarkedByte(found) : end;
    }
    for (; p != end; ++p) {
        const char c = *p;
        if (c == '\\' || c == '\r' || c == '\n' || (structured && c == ';')) return p;
    }
    return end;
}

} // namespace

void ValueParts::Split(std::string_view utf8, bool structured, std::string_view breaks,
                       bool inLine) {
    parts_.clear();
    const char* const begin = utf8.data();
    const char* const end = begin + utf8.size();
    // Most values are one part with no escape, which a quick search for a
    // backslash tells when there can be no line break either.
    if (inLine && !structured &&
        (utf8.empty() || std::memchr(begin, '\\', utf8.size()) == nullptr)) {
        parts_.push_back(utf8);
        return;
    }
    const char* start = begin;
    const char* p = begin;
    for (;;) {
        p = NextSpecial(begin, p, end, structured, !inLine);
        if (p == end || *p != ';') break; // an escape or a line break: the slow way below
        parts_.emplace_back(start, static_cast<std::size_t>(p - start));
        start = ++p;
    }
    if (p == end) {
        parts_.emplace_back(start, static_cast<std::size_t>(end - start));
        return;
    }
    // Escapes or line breaks: the parts are made anew.
    parts_.clear();
    // The strings of earlier values are used again, their room with them.
    used_ = 0;
    NextOwned();
    std::size_t breakCount = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Plain text up to the next character that means something.
        const auto plain = static_cast<std::size_t>(
            NextSpecial(begin, begin + i, end, structured, !inLine) - begin);
        owned_[used_ - 1].append(utf8.substr(i, plain - i));
        i = plain;
        if (i == utf8.size()) break;
        const char c = utf8[i];
        std::string& out = owned_[used_ - 1];
        if (c == '\\' && i + 1 < utf8.size()) {
            const char next = utf8[i + 1];
            ++i;
            if (next == 'n' || next == 'N') {
                out += '\n';
                ++breakCount;
            } else if (next == ',' || next == ';' || next == '\\') {
                out += next;
            } else {
                out += '\\'; // no escape: both stay, as in a Windows path
                out += next;
            }
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
            out += '\n';
            ++breakCount;
        } else if (c == ';' && structured) {
            NextOwned();
        } else {
            out += c;
        }
    }
    if (breakCount > 0) {
        // The forms the breaks had in the record, when the writer listed them.
        std::vector<std::string_view> forms;
        SplitOutsideQuotes(breaks, ',', [&](std::string_view form) { forms.push_back(form); });
        const bool listed = !breaks.empty() && forms.size() == breakCount &&
                            std::all_of(forms.begin(), forms.end(), [](std::string_view f) {
                                return f == "CRLF" || f == "CR" || f == "LF";
                            });
        std::size_t k = 0;
        for (std::size_t c = 0; c < used_; ++c) {
            std::string& component = owned_[c];
            if (component.find('\n') == std::string::npos) continue;
            std::string& resolved = resolved_;
            if (resolved.capacity() > 64 * 1024) resolved = std::string();
            resolved.clear();
            for (const char ch : component) {
                if (ch != '\n') {
                    resolved += ch;
                    continue;
                }
                const std::string_view form = listed ? forms[k] : "CRLF";
                ++k;
                resolved += form == "CR" ? "\r" : form == "LF" ? "\n" : "\r\n";
            }
            component.swap(resolved);
        }
    }
    for (std::size_t c = 0; c < used_; ++c)
        parts_.emplace_back(owned_[c]);
}

} // namespace brindle
