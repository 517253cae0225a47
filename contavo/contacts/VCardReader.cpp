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

class CardReader {
public:
    CardReader(ContactSource& source, std::string_view encoding, bool decoded, bool utf8)
        : source_(source), encoding_(encoding), decoded_(decoded), utf8_(utf8) {
        columns_.fill(NoColumn);
    }

    void Property(const VCardLine& line, const VCardParams& params);
    void StartCard() {
        addresses_ = 0;
        version4_ = false;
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
    bool utf8_; // the whole file is valid UTF-8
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
    const std::string_view name = line.name;
    // Pictures, sounds and keys carry no text.
    if (params.encoding == "B" || params.encoding == "BASE64") return;
    if (name == "VERSION") {
        version4_ = line.value.starts_with("4");
        return;
    }
    if (name == "BEGIN" || name == "END") return;
    const bool structured = name == "N" || name == "ADR" || name == "ORG";
    parts_.Split(
        DecodeValue(line.value, params, encoding_, decoded_, utf8_, decoder_, decodedValue_),
        structured, params.breaks);
    if (name == "N") {
        // Present though empty, the names are given: FN is not used then.
        Add(FamilyName, Component(0));
        Add(GivenName, Component(1));
        AddIfFilled(AdditionalNames, Component(2));
        AddIfFilled(Prefixes, Component(3));
        AddIfFilled(Suffixes, Component(4));
    } else if (name == "FN") {
        Add(FormattedName, Component(0));
    } else if (name == "ORG") {
        Add(OrgName, Component(0));
        std::string units;
        for (std::size_t k = 1; k < parts_.Size(); ++k) {
            if (parts_[k].empty()) continue;
            if (!units.empty()) units += "; ";
            units += parts_[k];
        }
        AddIfFilled(OrgUnits, units);
    } else if (name == "ADR") {
        Address(params);
    } else if (name == "TEL") {
        std::string_view number = Component(0);
        const bool uri = params.value == "URI" || (version4_ && params.value != "TEXT");
        if (uri && StartsWithIgnoringCase(number, "TEL:")) number.remove_prefix(4);
        SourceValue value;
        value.fax = params.HasType("FAX");
        Add(Tel, number, value);
    } else if (name == "EMAIL") {
        SourceValue value;
        value.preference = static_cast<std::int16_t>(params.pref > 0 ? params.pref : 101);
        value.secondEmail = params.field == "EMAIL2";
        Add(EmailPart, Component(0), value);
    } else if (name == "NOTE") {
        Add(Note, Component(0));
    } else if (name == "X-BRINDLE-NUM") {
        Add(NumPart, Component(0));
    } else if (name == "X-BRINDLE-DATE") {
        Add(DatePart, Component(0));
    } else if (name == "X-BRINDLE-CHECKBOX1") {
        Add(Box1Part, Component(0));
    } else if (name == "X-BRINDLE-CHECKBOX2") {
        Add(Box2Part, Component(0));
    } else {
        source_.AddValue({source_.Column(name, Target::Ignore)}, Component(0));
    }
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
    const bool utf8 = decoded || (encoding == Utf8Encoding && IsValidUtf8(bytes));
    CardReader reader(source, encoding, decoded, utf8);
    VCardLineReader lines(bytes);
    std::string joined, upperName;
    std::string_view line;
    VCardLine parsed;
    VCardParams params;
    std::size_t number = 0, cardStart = 0, cards = 0;
    int depth = 0; // 2.1's AGENT may hold a card inside a card
    while (lines.Next(line, joined, number)) {
        const bool content = ParseLine(line, parsed, params, upperName);
        const bool begin =
            content && parsed.name == "BEGIN" && StartsWithIgnoringCase(parsed.value, "VCARD");
        const bool end =
            content && parsed.name == "END" && StartsWithIgnoringCase(parsed.value, "VCARD");
        if (depth == 0) {
            if (begin) {
                depth = 1;
                cardStart = number;
                source.StartRecord(++cards);
                reader.StartCard();
            } else if (!IsBlankLine(line)) {
                return "line " + std::to_string(number) + " is outside any card";
            }
            continue;
        }
        if (begin) {
            ++depth;
        } else if (end) {
            --depth;
        } else if (depth == 1 && content) {
            reader.Property(parsed, params);
        }
    }
    if (depth > 0)
        return "the file ends inside the card that starts on line " + std::to_string(cardStart);
    if (cards == 0) return "the file holds no vCard";
    return {};
}

} // namespace brindle
