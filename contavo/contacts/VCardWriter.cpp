/*
 * Turns contact records into vCard text, appended to a string the caller owns. For most lines a
 * Property collects the value: record texts are escaped and turned into UTF-8, and their line
 * breaks are noted by kind. AppendTo then puts head, break list and value together and folds the
 * result, so it has to come after the last text is added. AppendVCard fixes the order of the lines
 * in a card.
 */
#include "VCardWriter.h"

#include <algorithm>
#include <vector>

#include "contavo/contacts/ContactValues.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

constexpr std::size_t FoldAt = 75;

// One property being written: its escaped value and the breaks met in it.
class Property {
public:
    // The head is kept as a view, so its text must outlive the Property; the callers here pass
    // literals. It goes out unescaped, parameters included.
    explicit Property(std::string_view head) : head_(head) {}

    // Appends a record text, escaped.
    Property& Text(std::string_view cp1252) {
        for (std::size_t i = 0; i < cp1252.size(); ++i) {
            const char c = cp1252[i];
            if (c == '\r' || c == '\n') {
                // A CR LF pair counts as one break, and the extra step skips its LF. "a\r\nb"
                // notes one CRLF, while "a\n\rb" notes LF and then CR.
                if (c == '\r' && i + 1 < cp1252.size() && cp1252[i + 1] == '\n') {
                    Break("CRLF");
                    ++i;
                } else {
                    Break(c == '\r' ? "CR" : "LF");
                    unusualBreaks_ = true;
                }
                continue;
            }
            // A separator inside a record's text gets a backslash, so it can't be read as the end
            // of a component: "Smith; Co" becomes "Smith\; Co".
            if (c == '\\' || c == ';' || c == ',') value_ += '\\';
            if (static_cast<unsigned char>(c) < 0x80)
                value_ += c;
            else
                value_ += Utf8FromCp1252(std::string_view(&c, 1));
        }
        return *this;
    }
    // A line break the format puts between two texts (not a record's own).
    Property& LineBreak() {
        Break("CRLF");
        return *this;
    }
    // For the separators between components, which must stay unescaped.
    Property& Raw(std::string_view text) {
        value_ += text;
        return *this;
    }

    void AppendTo(std::string& out) const {
        std::string line(head_);
        // One unusual break is enough to list every break of the property, the CRLF ones too,
        // because a listed form is matched to its \n by position alone.
        if (unusualBreaks_) {
            line += ";X-BRINDLE-BREAKS=";
            for (std::size_t k = 0; k < breaks_.size(); ++k) {
                if (k > 0) line += ',';
                line += breaks_[k];
            }
        }
        line += ':';
        line += value_;
        Fold(out, line);
    }

private:
    void Break(std::string_view form) {
        value_ += "\\n";
        breaks_.push_back(form);
    }
    // The space that opens a continuation line counts towards its 75 octets, which leaves 74 for
    // text. A line of 200 ASCII octets is cut into 75, 74 and 51. In UTF-8 the cut moves back
    // three octets at most, so each pass takes something off the line.
    static void Fold(std::string& out, std::string_view line) {
        std::size_t room = FoldAt;
        while (line.size() > room) {
            std::size_t cut = room;
            // Never inside a UTF-8 character.
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
                --cut;
            out += line.substr(0, cut);
            out += "\r\n ";
            line.remove_prefix(cut);
            room = FoldAt - 1;
        }
        out += line;
        out += "\r\n";
    }

    std::string_view head_;
    std::string value_;
    std::vector<std::string_view> breaks_;
    bool unusualBreaks_ = false;
};

bool HasBreak(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}

// Writes nothing when all six fields are empty. The first component stays empty; "1 Main St" and
// "Flat 2" give ";;1 Main St\nFlat 2;" and then city, state, zip code and country.
void AppendAddress(std::string& out, const ContactRecord& r) {
    const bool any = !r[Address1].empty() || !r[Address2].empty() || !r[City].empty() ||
                     !r[State].empty() || !r[ZipCode].empty() || !r[Country].empty();
    if (!any) return;
    Property adr("ADR");
    adr.Raw(";");
    if (HasBreak(r[Address1])) {
        // Its own breaks would be taken for the end of the first line.
        adr.Text(r[Address1]).Raw(";").Text(r[Address2]);
    } else {
        adr.Raw(";").Text(r[Address1]);
        // An empty Address1 still gets this break, so the street starts with \n and Address2 stays
        // the second line. The break is noted as CRLF like a record's own, which keeps the list of
        // breaks in step.
        if (!r[Address2].empty()) adr.LineBreak().Text(r[Address2]);
    }
    adr.Raw(";")
        .Text(r[City])
        .Raw(";")
        .Text(r[State])
        .Raw(";")
        .Text(r[ZipCode])
        .Raw(";")
        .Text(r[Country]);
    adr.AppendTo(out);
}

void AppendIfFilled(std::string& out, std::string_view head, std::string_view text) {
    if (!text.empty()) Property(head).Text(text).AppendTo(out);
}

} // namespace

void AppendVCard(std::string& out, const ContactRecord& r) {
    out += "BEGIN:VCARD\r\nVERSION:3.0\r\n";
    // N and FN are written even when the names are empty. N has five components, and the closing
    // ";;;" leaves the last three empty.
    Property("N").Text(r[LastName]).Raw(";").Text(r[FirstName]).Raw(";;;").AppendTo(out);
    Property("FN").Text(DisplayName(r)).AppendTo(out);
    AppendIfFilled(out, "ORG", r[CompanyName]);
    AppendAddress(out, r);
    AppendIfFilled(out, "TEL;TYPE=VOICE", r[Phone]);
    AppendIfFilled(out, "TEL;TYPE=FAX", r[Fax]);
    AppendIfFilled(out, "EMAIL;TYPE=INTERNET,PREF", r[Email1]);
    // A reader fills Email1 first.
    AppendIfFilled(out,
                   r[Email1].empty() ? "EMAIL;TYPE=INTERNET;X-BRINDLE-FIELD=EMAIL2"
                                     : "EMAIL;TYPE=INTERNET",
                   r[Email2]);
    AppendIfFilled(out, "NOTE", r[Notes]);
    // These four lines bypass Property, so their texts are neither escaped nor folded. A checkbox
    // counts as checked for any value but 0.
    out += "X-BRINDLE-NUM:" + NumText(r.num) + "\r\n";
    out += "X-BRINDLE-DATE:" + DateText({r.year, r.month, r.day}) + "\r\n";
    out += "X-BRINDLE-CHECKBOX1:" + std::string(CheckBoxText(r.checkBox1 != 0)) + "\r\n";
    out += "X-BRINDLE-CHECKBOX2:" + std::string(CheckBoxText(r.checkBox2 != 0)) + "\r\n";
    out += "END:VCARD\r\n";
}

std::string WriteVCards(const RecordList& records) {
    std::string out;
    records.ForEach([&](const ContactRecord& record, std::int32_t) { AppendVCard(out, record); });
    return out;
}

} // namespace brindle
