#include "VCardReader.h"

#include <algorithm>
#include <array>

#include "contavo/contacts/VCardLines.h"

namespace brindle {

namespace {

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t k = 0; k < start.size(); ++k) {
        char c = text[k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != start[k]) return false;
    }
    return true;
}

// The columns a card's properties fill, made when first met so that the
// preview lists only what the file has.
enum Part {
    FamilyName,
    GivenName,
    AdditionalNames,
    Prefixes,
    Suffixes,
    FormattedName,
    OrgName,
    OrgUnits,
    PostOfficeBox,
    StreetPart,
    Locality,
    Region,
    PostalCode,
    CountryPart,
    Tel,
    EmailPart,
    Note,
    NumPart,
    DatePart,
    Box1Part,
    Box2Part,
    PartCount
};

struct PartColumn {
    std::string_view name;
    Target target;
};

constexpr std::array<PartColumn, PartCount> PartColumns = {{
    {"N: family name", Target::LastName},
    {"N: given name", Target::FirstName},
    {"N: additional names", Target::Ignore},
    {"N: honorific prefixes", Target::Ignore},
    {"N: honorific suffixes", Target::Ignore},
    {"FN", Target::FullName},
    {"ORG: name", Target::CompanyName},
    {"ORG: units", Target::Ignore},
    {"ADR: post office box", Target::Ignore},
    {"ADR: street", Target::Street},
    {"ADR: locality", Target::City},
    {"ADR: region", Target::State},
    {"ADR: postal code", Target::ZipCode},
    {"ADR: country", Target::Country},
    {"TEL", Target::Phone},
    {"EMAIL", Target::Email},
    {"NOTE", Target::Notes},
    {"X-BRINDLE-NUM", Target::Num},
    {"X-BRINDLE-DATE", Target::Date},
    {"X-BRINDLE-CHECKBOX1", Target::CheckBox1},
    {"X-BRINDLE-CHECKBOX2", Target::CheckBox2},
}};

// The properties a card's reader tells apart.
enum class Known {
    Version,
    Begin,
    End,
    N,
    FN,
    Org,
    Adr,
    Tel,
    Email,
    Note,
    Num,
    Date,
    Box1,
    Box2,
    Other
};

// Told by the name's length first, which leaves one or two names to compare.
Known KnownProperty(std::string_view name) {
    switch (name.size()) {
    case 1:
        return name[0] == 'N' ? Known::N : Known::Other;
    case 2:
        return name == "FN" ? Known::FN : Known::Other;
    case 3:
        if (name == "ADR") return Known::Adr;
        if (name == "TEL") return Known::Tel;
        if (name == "ORG") return Known::Org;
        if (name == "END") return Known::End;
        return Known::Other;
    case 4:
        return name == "NOTE" ? Known::Note : Known::Other;
    case 5:
        if (name == "EMAIL") return Known::Email;
        if (name == "BEGIN") return Known::Begin;
        return Known::Other;
    case 7:
        return name == "VERSION" ? Known::Version : Known::Other;
    case 13:
        return name == "X-BRINDLE-NUM" ? Known::Num : Known::Other;
    case 14:
        return name == "X-BRINDLE-DATE" ? Known::Date : Known::Other;
    case 19:
        if (name == "X-BRINDLE-CHECKBOX1") return Known::Box1;
        if (name == "X-BRINDLE-CHECKBOX2") return Known::Box2;
        return Known::Other;
    default:
        return Known::Other;
    }
}

class CardReader {
public:
    CardReader(ContactSource& source, std::string_view encoding, bool decoded, bool utf8)
        : source_(source), encoding_(encoding), decoded_(decoded) {
        columns_.fill(NoColumn);
        SetUtf8(utf8);
    }

    void Property(const VCardLine& line, const VCardParams& params);
    void StartCard() {
        addresses_ = 0;
        version4_ = false;
    }
    void SetUtf8(bool utf8) {
        utf8_ = utf8;
        asIs_ = utf8 && (decoded_ || encoding_ == Utf8Encoding);
    }

private:
    static constexpr std::uint32_t NoColumn = 0xFFFFFFFF;
    void Add(Part part, std::string_view text, SourceValue value = {}) {
        if (columns_[part] == NoColumn)
            columns_[part] = source_.Column(PartColumns[part].name, PartColumns[part].target);
        value.column = columns_[part];
        source_.AddValue(value, text);
    }
    void AddIfFilled(Part part, std::string_view text) {
        if (!text.empty()) Add(part, text);
    }
    std::string_view Component(std::size_t k) const { return parts_[k]; }
    void Address(const VCardParams& params);

    ContactSource& source_;
    std::string_view encoding_;
    bool decoded_;
    bool utf8_ = false; // the file is valid UTF-8, as far as its values have been read
    bool asIs_ = false; // a value with no ENCODING or CHARSET is its own UTF-8
    TextDecoder decoder_;
    std::array<std::uint32_t, PartCount> columns_{};
    std::string decodedValue_;
    ValueParts parts_;
    std::string street_;
    std::int16_t addresses_ = 0;
    bool version4_ = false; // where a TEL is a URI unless VALUE=text says otherwise
};

void CardReader::Address(const VCardParams& params) {
    SourceValue value;
    // Past 32,000 addresses in one card, the rest count as the last.
    if (addresses_ < 32000) ++addresses_;
    value.group = addresses_;
    const bool work = params.HasType("WORK");
    const bool preferred = params.pref > 0;
    value.preference = static_cast<std::int16_t>(work ? (preferred ? 0 : 1) : (preferred ? 2 : 3));
    const auto add = [&](Part part, std::string_view text) {
        if (!text.empty()) Add(part, text, value);
    };
    add(PostOfficeBox, Component(0));
    // The extended address comes first when there is one; the line break
    // after it, not one inside it, ends Address1.
    const std::string_view extended = Component(1);
    const std::string_view street = Component(2);
    if (!extended.empty()) {
        SourceValue streetValue = value;
        streetValue.split = static_cast<std::uint32_t>(extended.size());
        street_.assign(extended);
        street_ += "\r\n";
        street_ += street;
        Add(StreetPart, street_, streetValue);
    } else {
        add(StreetPart, street);
    }
    add(Locality, Component(3));
    add(Region, Component(4));
    add(PostalCode, Component(5));
    add(CountryPart, Component(6));
}

void CardReader::Property(const VCardLine& line, const VCardParams& params) {
    // Pictures, sounds and keys carry no text.
    if (params.encoding == "B" || params.encoding == "BASE64") return;
    const Known known = KnownProperty(line.name);
    if (known == Known::Version) {
        version4_ = line.value.starts_with("4");
        return;
    }
    if (known == Known::Begin || known == Known::End) return;
    const bool structured = known == Known::N || known == Known::Adr || known == Known::Org;
    // Most values are UTF-8 as they stand, which DecodeValue would tell.
    const std::string_view utf8 =
        params.encoding.empty() && params.charset.empty() && asIs_
            ? line.value
            : DecodeValue(line.value, params, encoding_, decoded_, utf8_, decoder_, decodedValue_);
    parts_.Split(utf8, structured, params.breaks, utf8.data() == line.value.data());
    switch (known) {
    case Known::N:
        // Present though empty, the names are given: FN is not used then.
        Add(FamilyName, Component(0));
        Add(GivenName, Component(1));
        AddIfFilled(AdditionalNames, Component(2));
        AddIfFilled(Prefixes, Component(3));
        AddIfFilled(Suffixes, Component(4));
        break;
    case Known::FN:
        Add(FormattedName, Component(0));
        break;
    case Known::Org: {
        Add(OrgName, Component(0));
        std::string units;
        for (std::size_t k = 1; k < parts_.Size(); ++k) {
            if (parts_[k].empty()) continue;
            if (!units.empty()) units += "; ";
            units += parts_[k];
        }
        AddIfFilled(OrgUnits, units);
        break;
    }
    case Known::Adr:
        Address(params);
        break;
    case Known::Tel: {
        std::string_view number = Component(0);
        const bool uri = params.value == "URI" || (version4_ && params.value != "TEXT");
        if (uri && StartsWithIgnoringCase(number, "TEL:")) number.remove_prefix(4);
        SourceValue value;
        value.fax = params.HasType("FAX");
        Add(Tel, number, value);
        break;
    }
    case Known::Email: {
        SourceValue value;
        value.preference = static_cast<std::int16_t>(params.pref > 0 ? params.pref : 101);
        value.secondEmail = params.field == "EMAIL2";
        Add(EmailPart, Component(0), value);
        break;
    }
    case Known::Note:
        Add(Note, Component(0));
        break;
    case Known::Num:
        Add(NumPart, Component(0));
        break;
    case Known::Date:
        Add(DatePart, Component(0));
        break;
    case Known::Box1:
        Add(Box1Part, Component(0));
        break;
    case Known::Box2:
        Add(Box2Part, Component(0));
        break;
    default:
        source_.AddValue({source_.Column(line.name, Target::Ignore)}, Component(0));
        break;
    }
}

// The cards of a file, from the lines handed out, in as many goes as the
// file is read in.
class CardsReading {
public:
    CardsReading(ContactSource& source, std::string_view encoding, bool decoded, bool utf8)
        : source_(source), reader_(source, encoding, decoded, utf8) {}

    void SetUtf8(bool utf8) { reader_.SetUtf8(utf8); }
    // Reads every line `lines` hands out: empty, or why the file is no
    // vCard file.
    std::string Read(VCardLineReader& lines);
    // Once the file is read whole: empty, or why it is no vCard file.
    std::string End() const;

private:
    ContactSource& source_;
    CardReader reader_;
    std::string joined_, upperName_;
    VCardLine parsed_;
    VCardParams params_;
    std::size_t cardStart_ = 0, cards_ = 0;
    int depth_ = 0; // 2.1's AGENT may hold a card inside a card
};

std::string CardsReading::Read(VCardLineReader& lines) {
    std::string_view line;
    std::size_t number = 0;
    while (lines.Next(line, joined_, number)) {
        const bool content = ParseLine(line, parsed_, params_, upperName_);
        const bool begin =
            content && parsed_.name == "BEGIN" && StartsWithIgnoringCase(parsed_.value, "VCARD");
        const bool end =
            content && parsed_.name == "END" && StartsWithIgnoringCase(parsed_.value, "VCARD");
        if (depth_ == 0) {
            if (begin) {
                depth_ = 1;
                cardStart_ = number;
                source_.StartRecord(++cards_);
                reader_.StartCard();
            } else if (!IsBlankLine(line)) {
                return "line " + std::to_string(number) + " is outside any card";
            }
            continue;
        }
        if (begin) {
            ++depth_;
        } else if (end) {
            --depth_;
        } else if (depth_ == 1 && content) {
            reader_.Property(parsed_, params_);
        }
    }
    return {};
}

std::string CardsReading::End() const {
    if (depth_ > 0)
        return "the file ends inside the card that starts on line " + std::to_string(cardStart_);
    if (cards_ == 0) return "the file holds no vCard";
    return {};
}

} // namespace

std::string ReadVCards(std::string_view bytes, std::string_view encoding, ContactSource& source) {
    bytes.remove_prefix(BomLength(bytes, encoding));
    std::string decodedText;
    const bool decoded = !IsAsciiCompatible(encoding);
    if (decoded) {
        TextDecoder decoder;
        if (!decoder.Decode(bytes, encoding, decodedText))
            return "the encoding " + std::string(encoding) + " is unknown";
        bytes = decodedText;
    } else if (!IsKnownEncoding(encoding)) {
        return "the encoding " + std::string(encoding) + " is unknown";
    }
    // Room made once: a value per line at most, a card per four lines at
    // most, texts no longer than the file.
    if (!source.Streams()) {
        const auto lineEnds =
            static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        source.values.reserve(lineEnds + 1);
        source.records.reserve(lineEnds / 4 + 1);
        source.texts.reserve(bytes.size());
    }
    CardsReading reading(source, encoding, decoded, decoded);
    if (decoded || encoding != Utf8Encoding) {
        VCardLineReader lines(bytes);
        if (std::string error = reading.Read(lines); !error.empty()) return error;
        return reading.End();
    }
    // The bytes are checked to be UTF-8 a block at a time, just before
    // their lines are read, rather than all in a pass of their own: the
    // lines are then read from bytes the processor has at hand. A value in
    // the bytes checked needs no check of its own while they are all valid.
    constexpr std::size_t Block = 256 * 1024;
    bool valid = true;
    std::size_t checked = 0;
    const auto check = [&] {
        // A character the block cuts short is checked with the next.
        const std::size_t length = std::min(Block, bytes.size() - checked);
        std::size_t upTo = 0;
        valid = IsValidUtf8Piece(bytes.substr(checked, length), checked + length == bytes.size(),
                                 upTo) &&
                valid;
        checked += upTo;
        reading.SetUtf8(valid);
    };
    check();
    std::size_t start = 0; // of the text the lines are read from
    VCardLineReader lines(bytes.substr(0, checked), checked == bytes.size());
    for (;;) {
        if (std::string error = reading.Read(lines); !error.empty()) return error;
        if (!lines.NeedsMore()) break;
        start += lines.Offset();
        check();
        lines.Continue(bytes.substr(start, checked - start), checked == bytes.size());
    }
    return reading.End();
}

std::string ReadVCardPieces(const MoreBytes& more, std::string_view encoding,
                            ContactSource& source) {
    // A piece that stays in the processor's caches; a line longer than it
    // makes the room grow to hold that line.
    constexpr std::size_t Piece = 256 * 1024;
    if (!IsKnownEncoding(encoding)) return "the encoding " + std::string(encoding) + " is unknown";
    std::string buffer;
    buffer.reserve(2 * Piece);
    bool whole = false;
    const auto readMore = [&] {
        if (more(buffer, std::max(Piece, buffer.size())) == 0) whole = true;
    };
    while (!whole && buffer.size() < 4)
        readMore();
    if (!IsAsciiCompatible(encoding)) {
        // Decoded as a whole before its lines can be told apart.
        while (!whole)
            readMore();
        return ReadVCards(buffer, encoding, source);
    }
    buffer.erase(0, BomLength(buffer, encoding));
    // Whether the bytes read so far are valid UTF-8: a value read from them
    // needs no check of its own then. A character cut short by the end of
    // a piece is checked with the rest of it.
    bool utf8 = encoding == Utf8Encoding;
    std::size_t checked = 0;
    CardsReading reading(source, encoding, false, utf8);
    const auto check = [&] {
        if (!utf8) return;
        std::size_t upTo = 0;
        utf8 = IsValidUtf8Piece(std::string_view(buffer).substr(checked), whole, upTo);
        checked += upTo;
        reading.SetUtf8(utf8);
    };
    check();
    // A streaming source names the texts that lie in the piece being read,
    // until the piece goes.
    const bool named = source.Streams();
    if (named) source.file = buffer;
    VCardLineReader lines(buffer, whole);
    std::string error;
    for (;;) {
        error = reading.Read(lines);
        if (!error.empty() || !lines.NeedsMore()) break;
        if (named) source.KeepTexts();
        const std::size_t used = lines.Offset();
        buffer.erase(0, used);
        checked -= used;
        readMore();
        check();
        if (named) source.file = buffer;
        lines.Continue(buffer, whole);
    }
    if (named) {
        source.KeepTexts();
        source.file = {};
    }
    return error.empty() ? reading.End() : error;
}

} // namespace brindle
