// CSV files as mail programs write them: RFC 4180's quoting, the encodings
// and delimiters they come in, and the headers of each program matched to
// the record's fields.

#include <gtest/gtest.h>

#include <map>

#include "contavo/contacts/UnicodeText.h"
#include "tests/contacts/ContactTesting.h"

namespace brindle {
namespace {

using testing::LossTexts;
using testing::ReadCsvText;

// Follows CSV bytes on their way to records. DetectLayout judges format, encoding, delimiter and
// header, ReadContactFile splits the bytes by that layout into the rows and columns of a
// ContactSource, and PreviewRecords converts the rows by the target each column has at that
// moment. The tests on rows and headers go through ReadCsvText, which fixes the layout to UTF-8
// and commas, so a failure there does not come from detection. The last tests cover columns
// without a header and targets changed by the user.
TEST(CsvRows, QuotedFieldsHoldDelimitersQuotesAndLineBreaks) {
    // The rows end in different ways: the header by CR LF, Ann's by LF, Bo's by a lone CR and Cy's
    // by the end of the file. The empty line before Cy must not become a record. Inside quotes a
    // line break belongs to the text.
    const std::string text = "First Name,Last Name,Company,Notes\r\n"
                             "Ann,Lee,\"Smith, Jones & Co.\",\"said \"\"hi\"\"\r\nthen left\"\n"
                             "Bo,Roe,,\"one\ntwo\"\r"
                             "\r\n"
                             "Cy,\"\",\"\",\"\"";
    const auto records = ReadCsvText(text);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].record[CompanyName], "Smith, Jones & Co.");
    EXPECT_EQ(records[0].record[Notes], "said \"hi\"\r\nthen left");
    EXPECT_EQ(records[1].record[LastName], "Roe");
    EXPECT_EQ(records[1].record[Notes], "one\ntwo"); // kept as the file has it
    EXPECT_EQ(records[2].record[FirstName], "Cy");
    // The skipped empty line is not counted in a record's number either.
    EXPECT_EQ(records[2].number, 3u);
}

TEST(CsvRows, AQuoteThatIsNeverClosedIsRefused) {
    ContactSource source;
    EXPECT_EQ(ReadContactFile("First Name,Notes\r\nAnn,ok\r\nBo,\"open\r\nand on\r\n",
                              {ContactFormat::Csv, "UTF-8", ',', true}, source),
              "the quoted field that starts on line 3 has no closing quote");
}

TEST(CsvLayout, EncodingDelimiterAndHeaderAreDetected) {
    const std::string utf8 = "First Name;Last Name\r\nZo\xC3\xAB;Lee\r\n";
    // Builds a UTF-16 file with its byte-order mark from ASCII text, where each character is its
    // own byte beside a zero byte. It would be wrong for other characters.
    const auto utf16 = [](const std::string& ascii, bool little) {
        std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
        // The braces make a string of the two bytes. With parentheses, the first would be taken as
        // a count and the second as the character to repeat.
        for (const char c : ascii)
            bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* encoding;
        char delimiter;
        bool header;
    } cases[] = {
        {"UTF-8", utf8, "UTF-8", ';', true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8, "UTF-8", ';', true},
        {"Windows-1252", "First Name\tLast Name\r\nZo\xEB\tLee\r\n", "windows-1252", '\t', true},
        {"UTF-16LE", utf16("First Name,Last Name\r\nZoe,Lee\r\n", true), "UTF-16LE", ',', true},
        {"UTF-16BE", utf16("First Name,Last Name\r\nZoe,Lee\r\n", false), "UTF-16BE", ',', true},
        {"no header", "Zoe,Lee\r\n", "UTF-8", ',', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The name settles the format alone, so the other three values have to come from the
        // bytes. In the Windows-1252 case it is EB followed by a tab, malformed as UTF-8, that
        // rules UTF-8 out.
        const ContactLayout layout = DetectLayout(c.bytes, "people.csv");
        EXPECT_EQ(layout.format, ContactFormat::Csv);
        EXPECT_EQ(layout.encoding, c.encoding);
        EXPECT_EQ(layout.delimiter, c.delimiter);
        EXPECT_EQ(layout.header, c.header);
        const auto records = testing::ReadAll(c.bytes, layout);
        // A header misjudged in either direction shows here: taken for data it would give two
        // records, and a data row taken for a header would give none.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].record[FirstName].substr(0, 2), "Zo"); // no byte-order mark in it
        EXPECT_EQ(records[0].record[LastName], "Lee");
        EXPECT_EQ(records[0].losses.size(), 0u);
    }
    // The cases above compare only "Zo", since some spell the name with a plain e. Here the
    // accented byte itself must come through unchanged.
    EXPECT_EQ(testing::ReadAll("First Name\r\nZo\xEB\r\n",
                               DetectLayout("First Name\r\nZo\xEB\r\n", "people.csv"))[0]
                  .record[FirstName],
              "Zo\xEB");
}

TEST(CsvLayout, EveryOfferedEncodingIsOneIcuKnows) {
    for (const std::string& name : OfferedEncodings())
        EXPECT_TRUE(IsKnownEncoding(name)) << name;
    // Guards the loop above, which would also pass if IsKnownEncoding said yes to everything.
    EXPECT_FALSE(IsKnownEncoding("no-such-encoding"));
}

TEST(CsvLayout, FormatComesFromTheNameElseFromTheBytes) {
    // A known extension, in any case, wins over the content: these bytes start like a vCard and
    // are still read as CSV.
    EXPECT_EQ(DetectLayout("BEGIN:VCARD\r\n", "x.CSV").format, ContactFormat::Csv);
    EXPECT_EQ(DetectLayout("a,b\r\n", "x.Vcf").format, ContactFormat::VCard);
    // With no extension the bytes decide, and the byte-order mark, blank lines and case before or
    // in BEGIN:VCARD do not matter. Content that is no vCard, as in the next check, falls to CSV.
    EXPECT_EQ(DetectLayout("\xEF\xBB\xBF\r\nbegin:vcard\r\n", "contacts").format,
              ContactFormat::VCard);
    EXPECT_EQ(DetectLayout("First Name,Last Name\r\n", "contacts.txt").format, ContactFormat::Csv);
}

using Fields = std::map<Field, std::string>;

struct ProgramCase {
    const char* program;
    std::string text;
    // Names just the fields that must be filled. A field left out is expected to be empty, so a
    // column that lands in the wrong place fails the test twice.
    Fields fields;
    // Compared as a whole list, so wording, number and order all count; an empty list demands that
    // nothing is reported.
    std::vector<std::string> losses;
};

class CsvHeaders : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(CsvHeaders, PutEachColumnInItsField) {
    const ProgramCase& c = GetParam();
    SCOPED_TRACE(c.program);
    const auto records = ReadCsvText(c.text);
    ASSERT_EQ(records.size(), 1u);
    for (int f = 0; f < TextFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        const auto expected = c.fields.find(field);
        EXPECT_EQ(records[0].record[field], expected == c.fields.end() ? "" : expected->second)
            << FieldName(field);
    }
    EXPECT_EQ(LossTexts(records[0]), c.losses);
}

// Each entry is a header, one row and what must become of it. In the first, the work address fills
// the address fields, so the home address is reported as one joined loss. In the third, "1 Main
// St" and "Suite 5" come from a single cell with a line break and fill both address lines, which
// leaves "Building B" over; the home phone equals the business phone and so is no loss. In the
// fourth, the type beside a number sends 555-0101 to Fax, and " ::: " parts two e-mail addresses
// in one cell.
const ProgramCase Programs[] = {
    {"Thunderbird: work address before home, work phone first, fax by name",
     "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,"
     "Work Phone,Home Phone,Fax Number,Pager Number,Mobile Number,Home Address,Home Address 2,"
     "Home City,Home State,Home ZipCode,Home Country,Work Address,Work Address 2,Work City,"
     "Work State,Work ZipCode,Work Country,Job Title,Department,Organization,Web Page 1,Notes\r\n"
     "Ann,Lee,Ann Lee,annie,ann@home.example,ann@work.example,,555-0100,,555-0101,,555-0199,"
     "2 Elm St,,Salem,OR,97301,USA,1 Main St,Floor 3,Boston,MA,02101,USA,Engineer,R&D,"
     "Acme,https://acme.example,\"line one\r\nline two\"\r\n",
     {{FirstName, "Ann"},
      {LastName, "Lee"},
      {Email1, "ann@home.example"},
      {Email2, "ann@work.example"},
      {Phone, "555-0100"},
      {Fax, "555-0101"},
      {Address1, "1 Main St"},
      {Address2, "Floor 3"},
      {City, "Boston"},
      {State, "MA"},
      {ZipCode, "02101"},
      {Country, "USA"},
      {CompanyName, "Acme"},
      {Notes, "line one\r\nline two"}},
     {"more addresses than the one kept: 2 Elm St, Salem, OR, 97301, USA",
      "more phone numbers than Phone: 555-0199"}},
    {"Thunderbird: the home address when no work address is filled",
     "First Name,Last Name,Home Address,Home City,Work Address,Work City\r\n"
     "Ann,Lee,2 Elm St,Salem,,\r\n",
     {{FirstName, "Ann"}, {LastName, "Lee"}, {Address1, "2 Elm St"}, {City, "Salem"}},
     {}},
    {"Outlook: business address, a multi-line street, three e-mail addresses",
     "\"Title\",\"First Name\",\"Middle Name\",\"Last Name\",\"Suffix\",\"Company\","
     "\"Department\",\"Job Title\",\"Business Street\",\"Business Street 2\","
     "\"Business Street 3\",\"Business City\",\"Business State\",\"Business Postal Code\","
     "\"Business Country/Region\",\"Home Street\",\"Home City\",\"Business Fax\","
     "\"Business Phone\",\"Home Phone\",\"Mobile Phone\",\"E-mail Address\",\"E-mail Type\","
     "\"E-mail 2 Address\",\"E-mail 3 Address\",\"Notes\"\r\n"
     "\"Dr.\",\"Ann\",\"M\",\"Lee\",\"\",\"Acme, Inc.\",\"Sales\",\"Boss\","
     "\"1 Main St\r\nSuite 5\",\"Building B\",\"\",\"Boston\",\"MA\",\"02101\","
     "\"United States of America\",\"2 Elm St\",\"Salem\",\"555-0101\",\"555-0100\","
     "\"555-0100\",\"\",\"ann@acme.example\",\"SMTP\",\"ann@home.example\","
     "\"ann@other.example\",\"\"\r\n",
     {{FirstName, "Ann"},
      {LastName, "Lee"},
      {CompanyName, "Acme, Inc."},
      {Address1, "1 Main St"},
      {Address2, "Suite 5"},
      {City, "Boston"},
      {State, "MA"},
      {ZipCode, "02101"},
      {Country, "United States of America"},
      {Fax, "555-0101"},
      {Phone, "555-0100"},
      {Email1, "ann@acme.example"},
      {Email2, "ann@home.example"}},
     {"more addresses than the one kept: 2 Elm St, Salem",
      "more address lines than Address1 and Address2: Building B",
      "more e-mail addresses than Email1 and Email2: ann@other.example"}},
    {"Google: numbered values, types naming a fax and the starred address, \" ::: \"",
     "Name,Given Name,Family Name,Notes,E-mail 1 - Type,E-mail 1 - Value,Phone 1 - Type,"
     "Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,Address 1 - Type,Address 1 - Formatted,"
     "Address 1 - Street,Address 1 - City,Address 1 - Region,Address 1 - Postal Code,"
     "Address 1 - Country,Address 2 - Type,Address 2 - Street,Address 2 - City,"
     "Organization 1 - Type,Organization 1 - Name\r\n"
     "Ann Lee,Ann,Lee,Met in May,* Home,ann@home.example ::: ann@work.example,Work Fax,"
     "555-0101,Mobile,555-0199,Home,\"2 Elm St, Salem\",2 Elm St,Salem,OR,97301,USA,Work,"
     "1 Main St,Boston,,Acme\r\n",
     {{FirstName, "Ann"},
      {LastName, "Lee"},
      {Notes, "Met in May"},
      {Email1, "ann@home.example"},
      {Email2, "ann@work.example"},
      {Fax, "555-0101"},
      {Phone, "555-0199"},
      {Address1, "1 Main St"},
      {City, "Boston"},
      {CompanyName, "Acme"}},
     {"more addresses than the one kept: 2 Elm St, Salem, OR, 97301, USA"}},
    {"Google's newer names",
     "First Name,Middle Name,Last Name,Organization Name,E-mail 1 - Label,E-mail 1 - Value,"
     "Phone 1 - Label,Phone 1 - Value\r\n"
     "Ann,,Lee,Acme,Work,ann@acme.example,Work,555-0100\r\n",
     {{FirstName, "Ann"},
      {LastName, "Lee"},
      {CompanyName, "Acme"},
      {Email1, "ann@acme.example"},
      {Phone, "555-0100"}},
     {}},
    {"Contavo's own names in any case, unknown columns ignored",
     " first name ,LAST NAME,Favourite Colour,Zip Code,CheckBox1,Num,Date\r\n"
     "Ann,Lee,green,02101,true,12.5,1994-3-4\r\n",
     {{FirstName, "Ann"}, {LastName, "Lee"}, {ZipCode, "02101"}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Programs, CsvHeaders, ::testing::ValuesIn(Programs),
                         [](const ::testing::TestParamInfo<ProgramCase>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the program texts cannot serve. The trace in the test
                             // shows them.
                             return "Case" + std::to_string(param.index);
                         });

TEST(CsvColumns, WithoutAHeaderAreContavosOwnInItsOrder) {
    ContactSource source;
    // Without a header, a column's target comes from its position, in the order CsvHeaderLine
    // writes: 14 texts, Num, Date and the two boxes make 18. The 19th value, "extra", has no field
    // left and is ignored, not refused.
    ASSERT_EQ(ReadContactFile("Ann,Lee,Acme,,,,,,,,,,,,-2.5,2001-2-3,TRUE,FALSE,extra\r\n",
                              {ContactFormat::Csv, "UTF-8", ',', false}, source),
              "");
    ASSERT_EQ(source.columns.size(), 19u);
    EXPECT_EQ(source.columns[0].name, "Column 1");
    EXPECT_EQ(source.columns[2].target, Target::CompanyName);
    EXPECT_EQ(source.columns[18].target, Target::Ignore);
    const auto records = PreviewRecords(source, 20);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record[CompanyName], "Acme");
    EXPECT_EQ(records[0].record.num.ToDouble(), -2.5);
    EXPECT_EQ(records[0].record.year, 2001);
    EXPECT_EQ(records[0].record.checkBox1, 1);
}

TEST(CsvColumns, TheUserMapsAColumnAndSwitchesTheHeaderOff) {
    const std::string text = "Name,Mail,Town\r\nAnn Lee,ann@x.example,Salem\r\n";
    ContactLayout layout = DetectLayout(text, "people.csv");
    ASSERT_TRUE(layout.header);
    ContactSource source;
    ASSERT_EQ(ReadContactFile(text, layout, source), "");
    // An unknown heading is no error. The column stays in the source as ignored until it is given
    // a target.
    EXPECT_EQ(source.columns[1].target, Target::Ignore);
    // Writing the target is all that a new mapping takes: PreviewRecords looks at the columns when
    // it is called, so the file need not be read again.
    source.columns[1].target = Target::Email1;
    source.columns[2].target = Target::City;
    auto records = PreviewRecords(source, 20);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record[FirstName], "Ann"); // the full name, split
    EXPECT_EQ(records[0].record[LastName], "Lee");
    EXPECT_EQ(records[0].record[Email1], "ann@x.example");
    EXPECT_EQ(records[0].record[City], "Salem");

    // The header switch belongs to the layout, so this change does need a new reading, which also
    // sets the targets anew. The first line now counts as a record, and its columns go by
    // position: "Name" lands in First Name and is no longer split as a full name.
    layout.header = false;
    ASSERT_EQ(ReadContactFile(text, layout, source), "");
    records = PreviewRecords(source, 20);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].record[FirstName], "Name");
}

} // namespace
} // namespace brindle
