#pragma once
// The content lines of a vCard file (2.1, 3.0 and 4.0): folded lines joined,
// 2.1's quoted-printable soft line breaks too; each line split into group,
// name, parameters and value; a value decoded (quoted-printable or base64,
// then its CHARSET or the file's encoding) and split at unescaped ";" into
// components, with the escapes \n \N \, \; \\ read in every version.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/contacts/UnicodeText.h"

namespace brindle {

// Hands out the logical lines of a file's text one by one. The text may be
// the file's start only, more of it following (a file read in pieces): then
// a line is handed out only once what follows it shows that it is whole.
class VCardLineReader {
public:
    explicit VCardLineReader(std::string_view text, bool whole = true)
        : text_(text), whole_(whole) {}
    // The next logical line (without its line end), a view into the text or,
    // when it was folded, into `joined`; false at the end, or when the text
    // read so far ends before the line is known to be whole (NeedsMore()).
    // `number` is the 1-based number of its first physical line.
    bool Next(std::string_view& line, std::string& joined, std::size_t& number);

    // Whether the last Next() stopped for want of more of the file.
    bool NeedsMore() const { return needsMore_; }
    // Where the lines not yet handed out start in the text.
    std::size_t Offset() const { return at_; }
    // Goes on in `text`, which holds the text from Offset() on, then more of
    // the file (all of the rest when `whole`).
    void Continue(std::string_view text, bool whole) {
        text_ = text;
        at_ = 0;
        whole_ = whole;
        needsMore_ = false;
    }

private:
    std::string_view Physical(bool& ended); // the next physical line, advancing
    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }

    std::string_view text_;
    bool whole_ = true; // the text runs to the end of the file
    bool needsMore_ = false;
    std::size_t at_ = 0;
    std::size_t physical_ = 0; // physical lines handed out
};

struct VCardParams {
    std::vector<std::string> types; // TYPE values and 2.1's bare ones, upper case
    std::string encoding;           // upper case: QUOTED-PRINTABLE, B, BASE64, or empty
    std::string charset;
    int pref = 0;       // PREF=n (4.0), or 1 for TYPE=PREF; 0 when not preferred
    std::string value;  // VALUE=, upper case
    std::string breaks; // X-BRINDLE-BREAKS
    std::string field;  // X-BRINDLE-FIELD, upper case
    bool set = true;    // some may be set: Clear() is due before the next line

    bool HasType(std::string_view type) const;
    void Clear();
};

struct VCardLine {
    std::string_view name; // upper case, without its group ("item1.")
    std::string_view value;
};

// Splits a logical line; false when it has no ":" (then it is no content
// line). `name` is a view into the line, or into `upperName` when it was not
// in upper case.
bool ParseLine(std::string_view line, VCardLine& parsed, VCardParams& params,
               std::string& upperName);

// The value as UTF-8: decoded per ENCODING, then read in CHARSET when it is
// given (and the file's bytes are still undecoded, or the value was
// encoded), otherwise in `fileEncoding`. The result is `value` itself when
// it is UTF-8 as it stands, otherwise held in `utf8`. `fileIsUtf8` says
// that the whole file is known to be valid UTF-8.
std::string_view DecodeValue(std::string_view value, const VCardParams& params,
                             std::string_view fileEncoding, bool fileDecoded, bool fileIsUtf8,
                             TextDecoder& decoder, std::string& utf8);

// A value split into its components, unescaped.
class ValueParts {
public:
    // Splits `utf8` at unescaped ";" (only when `structured`); every line
    // break, escaped or not, becomes one LF. Then the breaks take the forms
    // X-BRINDLE-BREAKS lists (CRLF, CR or LF each, in order, when it lists as
    // many as there are), otherwise CR LF. The parts may point into `utf8`.
    // `inLine` says that `utf8` is (part of) a content line as it stands,
    // which holds no CR or LF.
    void Split(std::string_view utf8, bool structured, std::string_view breaks,
               bool inLine = false);
    std::size_t Size() const { return parts_.size(); }
    std::string_view operator[](std::size_t k) const {
        return k < parts_.size() ? parts_[k] : std::string_view();
    }

private:
    std::vector<std::string_view> parts_;
    void NextOwned();                // the next of owned_, empty
    std::vector<std::string> owned_; // the parts that escapes changed: used_ of them
    std::size_t used_ = 0;
    std::string resolved_;
};

} // namespace brindle
