// vCard files as today's programs write them, read into records field by
// field: each case is a card and the texts it must give.

#include <gtest/gtest.h>

#include <map>

#include "tests/contacts/ContactTesting.h"

namespace brindle {
namespace {

using testing::Lines;
using testing::LossTexts;
using testing::ReadVCard;

using Fields = std::map<Field, std::string>;

// Reads vCards from strings and compares the records they give. A table of cases, each wrapped by
// Card and read by ReadVCard, covers how properties are decoded, which of several values wins and
// what is reported as lost. The later tests look at whole files: cards in a row and inside one
// another, UTF-16, and the messages for files that are refused. The last one changes the targets
// of a ContactSource between ReadContactFile and PreviewRecords, as a user would.
struct CardCase {
    const char* what;
    std::vector<std::string> lines; // between BEGIN:VCARD and END:VCARD
    Fields fields;                  // the texts expected; all others empty
    std::vector<std::string> losses;
};

// Adds only the frame and the CR LF after each line. VERSION is left to the caller, and folded
// lines pass through untouched, so a case can split a property wherever it likes.
std::string Card(const std::vector<std::string>& lines) {
    std::vector<std::string> all = {"BEGIN:VCARD"};
    all.insert(all.end(), lines.begin(), lines.end());
    all.push_back("END:VCARD");
    return Lines(all);
}

class VCardFields : public ::testing::TestWithParam<CardCase> {};

TEST_P(VCardFields, GoWhereTheMappingSays) {
    const CardCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const auto records = ReadVCard(Card(c.lines));
    ASSERT_EQ(records.size(), 1u);
    const ContactRecord& record = records[0].record;
    for (int f = 0; f < TextFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        // A field the case does not name must be empty, so text that strays into another field is
        // caught as well.
        const auto expected = c.fields.find(field);
        EXPECT_EQ(record[field], expected == c.fields.end() ? "" : expected->second)
            << FieldName(field);
    }
    EXPECT_EQ(LossTexts(records[0]), c.losses);
}

// Folding is undone before decoding: the line break and one blank or tab go, so "that" and "goes"
// meet as "thatgoes", and the bytes C3 and AB of an ë split over two lines join again. Rank goes
// before file order: of three e-mail addresses marked PREF=2, unmarked and PREF=1, the last
// becomes Email1, the first Email2, and the unmarked one is the loss. An N that is present but
// empty keeps FN from being split into a name.
const CardCase Cases[] = {
    {"version 3.0 with every mapped property",
     {"VERSION:3.0", "N:Lee;Ann;Marie;Dr.;Jr.", "FN:Dr. Ann Marie Lee Jr.",
      "ORG:Acme\\, Inc.;Sales", "ADR;TYPE=WORK:;;1 Main St;Boston;MA;02101;USA",
      "TEL;TYPE=VOICE:555-0100", "TEL;TYPE=FAX:555-0101", "EMAIL;TYPE=INTERNET:ann@acme.example",
      "NOTE:Met in May"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {CompanyName, "Acme, Inc."},
      {Address1, "1 Main St"},
      {City, "Boston"},
      {State, "MA"},
      {ZipCode, "02101"},
      {Country, "USA"},
      {Phone, "555-0100"},
      {Fax, "555-0101"},
      {Email1, "ann@acme.example"},
      {Notes, "Met in May"}},
     {}},
    {"folded lines, by a blank and by a tab, inside a character too",
     {"VERSION:3.0", "N:Lee;Ann;;;", "NOTE:a long", "  note that", "\tgoes on Zo\xC3", " \xAB"},
     {{LastName, "Lee"}, {FirstName, "Ann"}, {Notes, "a long note thatgoes on Zo\xEB"}},
     {}},
    {"escapes: line breaks become CR LF, an unknown escape stays",
     {"VERSION:3.0", "N:O\\;Brien;Ann;;;", "NOTE:one\\ntwo\\Nthree\\, four\\; five\\\\ C:\\path"},
     {{LastName, "O;Brien"},
      {FirstName, "Ann"},
      {Notes, "one\r\ntwo\r\nthree, four; five\\ C:\\path"}},
     {}},
    {"2.1 quoted-printable with soft line breaks and character sets",
     {"VERSION:2.1", "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen",
      "NOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:Gr=C3=BC=C3=9Fe=0D=0Aaus =", "K=C3=B6ln",
      "ORG;QUOTED-PRINTABLE;CHARSET=windows-1252:Caf=E9 =80"},
     {{LastName, "M\xFCller"},
      {FirstName, "J\xFCrgen"},
      {Notes, "Gr\xFC\xDF"
              "e\r\naus K\xF6ln"},
      {CompanyName, "Caf\xE9 \x80"}},
     {}},
    {"2.1 bare types: a work fax and a preferred e-mail address",
     {"VERSION:2.1", "N:Lee;Ann", "TEL;WORK;FAX:555-0101", "TEL;HOME;VOICE:555-0100",
      "EMAIL;INTERNET:second@example.com", "EMAIL;INTERNET;PREF:first@example.com"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {Phone, "555-0100"},
      {Fax, "555-0101"},
      {Email1, "first@example.com"},
      {Email2, "second@example.com"}},
     {}},
    {"group prefixes and parameters in any case; Apple's labels ignored",
     {"version:3.0", "item1.n:Lee;Ann;;;", "item2.Adr;type=HOME;Type=pref:;;2 Elm St;Salem;;;",
      "item2.X-ABLabel:_$!<Home>!$_", "Tel;Type=Fax:555-0101", "eMail;tYPe=inTERnet:a@b.example"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {Address1, "2 Elm St"},
      {City, "Salem"},
      {Fax, "555-0101"},
      {Email1, "a@b.example"}},
     {}},
    {"version 4.0: quoted type lists, a tel: URI, PREF numbers",
     {"VERSION:4.0", "N:Lee;Ann;;;", "TEL;VALUE=uri;TYPE=\"work,fax\":tel:+1-555-0101",
      "TEL;VALUE=uri;TYPE=cell:tel:+1-555-0199", "EMAIL;PREF=2:two@example.com",
      "EMAIL:three@example.com", "EMAIL;PREF=1:one@example.com"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {Fax, "+1-555-0101"},
      {Phone, "+1-555-0199"},
      {Email1, "one@example.com"},
      {Email2, "two@example.com"}},
     {"more e-mail addresses than Email1 and Email2: three@example.com"}},
    {"no N: the last word of FN is the Last Name, the words before it the First Name",
     {"VERSION:3.0", "FN:  Ann  Marie Lee "},
     {{LastName, "Lee"}, {FirstName, "Ann  Marie"}},
     {}},
    {"an N present but empty stays empty: FN holds the company then",
     {"VERSION:3.0", "N:;;;;", "FN:Acme Inc.", "ORG:Acme Inc."},
     {{CompanyName, "Acme Inc."}},
     {}},
    {"properties without a field are no loss",
     {"VERSION:3.0", "PRODID:-//Some Phone//EN", "N:Lee;Ann;;;", "URL:https://example.com",
      "BDAY:1990-05-17", "TITLE:Engineer", "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQ",
      "X-SOCIALPROFILE:x", "UID:1234"},
     {{LastName, "Lee"}, {FirstName, "Ann"}},
     {}},
    {"the work address before a preferred one before the first",
     {"VERSION:3.0", "N:Lee;Ann;;;", "ADR;TYPE=HOME:;;1 Home Rd;Hometown;;;",
      "ADR;TYPE=PREF:;;2 Pref Rd;Preftown;;;", "ADR;TYPE=WORK:;;3 Work Rd;Worktown;;;"},
     {{LastName, "Lee"}, {FirstName, "Ann"}, {Address1, "3 Work Rd"}, {City, "Worktown"}},
     {"more addresses than the one kept: 2 Pref Rd, Preftown, 1 Home Rd, Hometown"}},
    {"a preferred address when none is for work",
     {"VERSION:3.0", "N:Lee;Ann;;;", "ADR;TYPE=HOME:;;1 Home Rd;Hometown;;;",
      "ADR;TYPE=HOME,PREF:;;2 Pref Rd;;;;"},
     {{LastName, "Lee"}, {FirstName, "Ann"}, {Address1, "2 Pref Rd"}},
     {"more addresses than the one kept: 1 Home Rd, Hometown"}},
    {"the extended address first, the street after it",
     {"VERSION:3.0", "N:Lee;Ann;;;", "ADR:;Suite 5;1 Main St\\nBuilding B;Boston;;;"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {Address1, "Suite 5"},
      {Address2, "1 Main St\r\nBuilding B"},
      {City, "Boston"}},
     {}},
    {"street lines: the first to Address1, the rest to Address2",
     {"VERSION:3.0", "N:Lee;Ann;;;", "ADR:;;1 Main St\\nApt 4;Boston;;;"},
     {{LastName, "Lee"},
      {FirstName, "Ann"},
      {Address1, "1 Main St"},
      {Address2, "Apt 4"},
      {City, "Boston"}},
     {}},
    {"the first phone that is no fax; further numbers are lost, the same one twice is not",
     {"VERSION:3.0", "N:Lee;Ann;;;", "TEL;TYPE=CELL:555-0199", "TEL;TYPE=WORK:555-0100",
      "TEL;TYPE=HOME:555-0199", "TEL;TYPE=FAX:555-0101", "TEL;TYPE=HOME,FAX:555-0102"},
     {{LastName, "Lee"}, {FirstName, "Ann"}, {Phone, "555-0199"}, {Fax, "555-0101"}},
     {"more phone numbers than Phone: 555-0100", "more fax numbers than Fax: 555-0102"}},
    {"Contavo's own fields, one of them unreadable",
     {"VERSION:3.0", "N:Lee;Ann;;;", "X-BRINDLE-NUM:twelve", "X-BRINDLE-DATE:94-13-40",
      "X-BRINDLE-CHECKBOX1:true", "X-BRINDLE-CHECKBOX2:FALSE"},
     {{LastName, "Lee"}, {FirstName, "Ann"}},
     {"Num unreadable, left blank: twelve"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, VCardFields, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CardCase>& param) {
                             // The number is the position in Cases, counted from 0, so Case3 is
                             // the fourth entry. An entry put in the middle renames those after
                             // it.
                             return "Case" + std::to_string(param.index);
                         });

TEST(VCardValues, NumDateAndBoxesReadAsWrittenAndBlankWhenMissing) {
    const auto records = ReadVCard(Card({"VERSION:3.0", "N:Lee;Ann;;;", "X-BRINDLE-NUM:-0.125",
                                         "X-BRINDLE-DATE:94-13-40", "X-BRINDLE-CHECKBOX1:TRUE"}) +
                                   Card({"VERSION:3.0", "N:Roe;Bo;;;"}));
    ASSERT_EQ(records.size(), 2u);
    // An eighth is exact in binary, so comparing doubles for equality is sound here.
    EXPECT_EQ(records[0].record.num.ToDouble(), -0.125);
    // The year stays 94 and is not expanded to a century. Month 13 and day 40 pass too, since the
    // date is read as three numbers and not checked against a calendar.
    EXPECT_EQ(records[0].record.year, 94);
    EXPECT_EQ(records[0].record.month, 13);
    EXPECT_EQ(records[0].record.day, 40);
    EXPECT_EQ(records[0].record.checkBox1, 1);
    EXPECT_EQ(records[0].record.checkBox2, 0);
    // The second card has none of the X-BRINDLE properties. Starting the expected record from
    // BlankRecord checks that Num, date and boxes then keep their blank values and take nothing
    // over from the first card.
    EXPECT_TRUE(RecordsEqual(records[1].record, [] {
        ContactRecord blank = BlankRecord();
        blank[LastName] = "Roe";
        blank[FirstName] = "Bo";
        return blank;
    }()));
}

TEST(VCardFile, SeveralCardsAnAgentInsideOneAndBlankLinesBetween) {
    // The empty AGENT is followed by a whole card inside the first one. Its lines up to its own
    // END must be passed over, so that "Inner" does not replace "One", and TEL after it belongs to
    // the outer card again. The last card uses bare LFs and has no line break at its end.
    const std::string text = Card({"VERSION:2.1", "N:One;A", "AGENT:", "BEGIN:VCARD", "VERSION:2.1",
                                   "N:Inner;X", "END:VCARD", "TEL:1"}) +
                             "\r\n  \r\n" + Card({"VERSION:3.0", "N:Two;B;;;"}) +
                             "BEGIN:VCARD\nVERSION:3.0\nN:Three;C;;;\nEND:VCARD";
    const auto records = ReadVCard(text);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].record[LastName], "One");
    EXPECT_EQ(records[0].record[Phone], "1");
    EXPECT_EQ(records[1].record[LastName], "Two");
    EXPECT_EQ(records[2].record[LastName], "Three");
    // The file has four BEGIN lines, but the inner card is neither a record nor counted in the
    // numbers.
    EXPECT_EQ(records[2].number, 3u);
}

TEST(VCardFile, InUtf16WithItsByteOrderMark) {
    const std::string utf8 = Card({"VERSION:3.0", "N:Zo\xC3\xAB;Ann;;;"});
    for (const bool little : {true, false}) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        // Turns each character into one 16-bit unit. The two UTF-8 bytes of ë, C3 AB, have to
        // become the single unit 00EB: AB is replaced by EB, and C3 yields nothing.
        for (const char c : utf8) {
            // The card is ASCII but for the ë, U+00EB.
            const char unit = c == '\xC3' ? '\0' : c == '\xAB' ? '\xEB' : c;
            // Skips the lead byte; otherwise a zero character would be left in front of the ë.
            if (c == '\xC3') continue;
            bytes += little ? std::string{unit, '\0'} : std::string{'\0', unit};
        }
        ContactSource source;
        const ContactLayout layout = DetectLayout(bytes, "people.vcf");
        // The test gives no encoding itself, so the byte order found here is also what the reading
        // below depends on.
        EXPECT_EQ(layout.encoding, little ? "UTF-16LE" : "UTF-16BE");
        ASSERT_EQ(ReadContactFile(bytes, layout, source), "");
        const auto records = PreviewRecords(source, 5);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].record[LastName], "Zo\xEB");
    }
}

TEST(VCardFile, ThatIsNoneIsRefusedWithTheReason) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "the file holds no vCard"},
        {"\r\n \r\n", "the file holds no vCard"},
        {"First Name,Last Name\r\n", "line 1 is outside any card"},
        {Card({"N:Lee;Ann;;;"}) + "junk\r\n", "line 4 is outside any card"},
        {"BEGIN:VCARD\r\nN:Lee;Ann;;;\r\n\r\nBEGIN:VCARD\r\nEND:VCARD\r\n",
         "the file ends inside the card that starts on line 1"},
    };
    for (const auto& c : cases) {
        ContactSource source;
        EXPECT_EQ(ReadContactFile(c.text, {ContactFormat::VCard, "UTF-8"}, source), c.error)
            << c.text;
    }
}

TEST(VCardFile, ShowsEachPropertyAsAColumnWithItsTarget) {
    ContactSource source;
    ASSERT_EQ(ReadContactFile(Card({"VERSION:3.0", "N:Lee;Ann;;;", "URL:https://x.example",
                                    "EMAIL:a@x.example", "ADR:;;1 Main St;Boston;;;"}),
                              {ContactFormat::VCard, "UTF-8"}, source),
              "");
    std::vector<std::pair<std::string, Target>> columns;
    for (const SourceColumn& column : source.columns)
        columns.emplace_back(column.name, column.target);
    // N and ADR give a column for each part that is filled, so the empty parts of "N:Lee;Ann;;;"
    // do not appear, nor does VERSION. URL has no field of its own but is still listed, as
    // ignored, so that it can be mapped. EMAIL gets the general target Email, which names neither
    // Email1 nor Email2.
    const std::vector<std::pair<std::string, Target>> expected = {
        {"N: family name", Target::LastName},
        {"N: given name", Target::FirstName},
        {"URL", Target::Ignore},
        {"EMAIL", Target::Email},
        {"ADR: street", Target::Street},
        {"ADR: locality", Target::City}};
    EXPECT_EQ(columns, expected);

    // The user sends the web address to Notes and ignores the city.
    source.columns[2].target = Target::Notes;
    // The indexes follow the list above: 2 is URL and 5 is the locality of ADR. Each part of an
    // address has its own target, so the street must stay when the city is ignored.
    source.columns[5].target = Target::Ignore;
    // Converts the source already read with the changed targets; reading the file again would set
    // them back to the defaults.
    const auto records = PreviewRecords(source, 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record[Notes], "https://x.example");
    EXPECT_EQ(records[0].record[City], "");
    EXPECT_EQ(records[0].record[Address1], "1 Main St");
}

} // namespace
} // namespace brindle
