// Exact both ways: a book written as vCard or CSV and read back is the same
// book, field by field, for the records that are hardest to carry.

#include <gtest/gtest.h>

#include "contavo/contacts/ContactExport.h"
#include "contavo/contacts/CsvWriter.h"
#include "contavo/contacts/VCardWriter.h"
#include "tests/contacts/ContactTesting.h"

namespace brindle {
namespace {

// Writes a book of awkward records out and reads it back, once as vCard and once as CSV. HardBook
// builds the book, WriteContacts turns it into bytes, and DetectLayout, ReadContactFile and
// ImportContacts bring it back for ExpectSame to compare record by record. The imported book is
// then written once more and must give the same bytes. The later tests pin down the exact text of
// a single card and a single row, and the title a book gets from its file name.
ContactRecord Person(const std::string& first, const std::string& last) {
    ContactRecord record = BlankRecord();
    record[FirstName] = first;
    record[LastName] = last;
    return record;
}

RecordList HardBook() {
    std::vector<ContactRecord> records;
    records.push_back(BlankRecord());

    ContactRecord full = Person("Ann", "Lee");
    const char* texts[] = {"Ann",
                           "Lee",
                           "Acme, Inc.; \"Q\" \\ ok",
                           "1 Main St",
                           "Apt 4",
                           "Boston",
                           "MA",
                           "02101",
                           "USA",
                           "555-0100",
                           "555-0101",
                           "ann@acme.example",
                           "a@b.example",
                           "one\r\ntwo\r\n\r\nthree"};
    // The texts stand in the order of the Field values, and the array needs an entry for each of
    // the TextFieldCount fields, since the loop reads it by number.
    for (int f = 0; f < TextFieldCount; ++f)
        full[static_cast<Field>(f)] = texts[f];
    full.num = *Real48::FromDouble(12.5);
    full.year = 1994, full.month = 3, full.day = 4;
    full.checkBox1 = 1;
    records.push_back(full);

    ContactRecord breaks = Person("x\ry", "Breaks");
    breaks[Address1] = "a\r\nb";
    breaks[Address2] = "c\nd";
    breaks[City] = "\r\n";
    // The \n escape of a vCard reads back as CR LF, so a writer that used it for a lone LF or a
    // lone CR would change the text. All three kinds must come back as they were.
    breaks[Notes] = "lone\nLF\rCR\r\n\n\r";
    // 0.1 has no exact binary form, so the written number needs enough digits to give the same
    // Real48 again.
    breaks.num = *Real48::FromDouble(0.1);
    // No calendar date at all: year, month and day travel as three plain numbers and must not be
    // checked or corrected.
    breaks.year = 65535, breaks.month = 13, breaks.day = 40;
    breaks.checkBox2 = 2; // another program's byte: on
    records.push_back(breaks);

    ContactRecord second = Person("", "Second");
    // Email2, Address2 and Fax are filled while Email1, Address1 and Phone are empty. A reader
    // that filled the first free field would move these texts.
    second[Email2] = "only@second.example";
    second[Address2] = "just line two";
    second[Fax] = "fax only";
    second.num = *Real48::FromDouble(-3.4e-30);
    records.push_back(second);

    // The blanks around the name must not be trimmed. The last name mixes characters of
    // Windows-1252 with the bytes it leaves undefined, 81, 8D, 8F, 90 and 9D, which pass through
    // Unicode as C1 controls.
    ContactRecord bytes = Person(" Zo\xEB ", "\x80\x81\x8D\x8F\x90\x9D\x9F");
    bytes[CompanyName] = "\x01\t\x1F BEGIN:VCARD =41 ;,:";
    // Exactly as long as a book can hold, yet 131,069 bytes once written as UTF-8. The "!" at the
    // end would be the first to go if a cut came one byte early.
    bytes[Notes] = std::string(MostTextBytes - 1, '\xE9') + "!";
    bytes[Address1] = "\n";
    bytes.num = *Real48::FromDouble(1e30);
    records.push_back(bytes);

    ContactRecord company = BlankRecord();
    company[CompanyName] = "Company Only";
    company[Email1] = "x@company.example";
    // Equal to Email1 on purpose: a repeated address must not be dropped as a duplicate.
    company[Email2] = "x@company.example";
    // Here "tel:" is part of the text, so the reader must not strip it as it does from a value
    // marked as a URI.
    company[Phone] = "tel:+1-555-0100";
    company.num = *Real48::FromDouble(123456789.125);
    records.push_back(company);

    // Two of the same name: their order is kept.
    ContactRecord boston = Person("Ann", "Lee");
    boston[City] = "Boston";
    ContactRecord salem = Person("ANN", "LEE");
    salem[City] = "Salem";
    records.push_back(boston);
    records.push_back(salem);

    // InsertSorted gives the records the book's own order. The comparison goes by position, so the
    // import has to arrive at that same order.
    RecordList book;
    for (const ContactRecord& record : records)
        book.InsertSorted(record);
    return book;
}

// What `book show --json` shows of a record: texts byte for byte, Num as a
// number, the date, whether each box is on.
void ExpectSame(const ContactRecord& a, const ContactRecord& b, std::int32_t position) {
    SCOPED_TRACE("record " + std::to_string(position));
    for (int f = 0; f < TextFieldCount; ++f)
        EXPECT_EQ(a[static_cast<Field>(f)], b[static_cast<Field>(f)])
            << FieldName(static_cast<Field>(f));
    EXPECT_EQ(a.num.ToDouble(), b.num.ToDouble());
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    // Compared as on or off, because the files hold just TRUE or FALSE: a box stored as 2 comes
    // back as 1.
    EXPECT_EQ(a.checkBox1 != 0, b.checkBox1 != 0);
    EXPECT_EQ(a.checkBox2 != 0, b.checkBox2 != 0);
}

class RoundTrip : public ::testing::TestWithParam<ContactFormat> {};

TEST_P(RoundTrip, GivesBackEveryRecordAsItWas) {
    const RecordList book = HardBook();
    const std::string written = WriteContacts(book, GetParam());
    // The extension settles the format. Encoding, delimiter and header still have to be found from
    // the written bytes.
    const std::string name = GetParam() == ContactFormat::VCard ? "book.vcf" : "book.csv";
    ContactSource source;
    ASSERT_EQ(ReadContactFile(written, DetectLayout(written, name), source), "");
    const ContactImport imported = ImportContacts(source);
    EXPECT_TRUE(imported.losses.Lines().empty());
    ASSERT_EQ(imported.records.Size(), book.Size());
    for (std::int32_t k = 0; k < book.Size(); ++k)
        ExpectSame(*imported.records.At(k), *book.At(k), k);
    // And the same bytes when written again.
    EXPECT_EQ(WriteContacts(imported.records, GetParam()), written);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(ContactFormat::VCard, ContactFormat::Csv));

TEST(VCardWriter, WritesVersion3InUtf8FoldedAt75Octets) {
    ContactRecord record = Person("Zo\xEB", "Lee");
    // The second line of the folded note holds a blank, 8 octets of é and 66 b, again 75 in all,
    // which leaves 14 b for the third.
    record[Notes] = std::string(70, 'a') + "\xE9\xE9\xE9\xE9" + std::string(80, 'b');
    record[Email2] = "b@x.example";
    std::string card;
    AppendVCard(card, record);
    EXPECT_TRUE(card.starts_with("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Zo\xC3\xAB;;;\r\n"
                                 "FN:Lee\\, Zo\xC3\xAB\r\n"
                                 "EMAIL;TYPE=INTERNET;X-BRINDLE-FIELD=EMAIL2:b@x.example\r\n"))
        << card;
    EXPECT_TRUE(card.ends_with("X-BRINDLE-NUM:-1\r\nX-BRINDLE-DATE:0-0-0\r\n"
                               "X-BRINDLE-CHECKBOX1:FALSE\r\nX-BRINDLE-CHECKBOX2:FALSE\r\n"
                               "END:VCARD\r\n"));
    // NOTE: 5 + 70 = 75 octets, then the four é (two octets each) on the
    // next line, which a fold never splits.
    EXPECT_NE(card.find("NOTE:" + std::string(70, 'a') + "\r\n \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
                        std::string(66, 'b') + "\r\n " + std::string(14, 'b') + "\r\n"),
              std::string::npos)
        << card;
    std::size_t start = 0;
    while (start < card.size()) {
        const std::size_t end = card.find("\r\n", start);
        // Without this stop, a last line lacking its CR LF would make end + 2 wrap around to 1,
        // and the loop would never finish.
        ASSERT_NE(end, std::string::npos);
        EXPECT_LE(end - start, 75u);
        start = end + 2;
    }
}

TEST(CsvWriter, QuotesOnlyWhereNeeded) {
    ContactRecord record = Person("Ann", "Lee, \"Jr\"");
    record[Notes] = "one\r\ntwo";
    record[City] = "Caf\xE9";
    record.num = *Real48::FromDouble(-0.5);
    record.year = 1994, record.month = 12, record.day = 31;
    record.checkBox2 = 1;
    std::string row;
    AppendCsvRow(row, record);
    EXPECT_EQ(CsvHeaderLine(), "First Name,Last Name,Company Name,Address1,Address2,City,State,"
                               "Zip Code,Country,Phone,Fax,Email1,Email2,Notes,Num,Date,"
                               "Check Box 1,Check Box 2\r\n");
    EXPECT_EQ(row, "Ann,\"Lee, \"\"Jr\"\"\",,,,Caf\xC3\xA9,,,,,,,,\"one\r\ntwo\",-0.5,1994-12-31,"
                   "FALSE,TRUE\r\n");
}

TEST(ContactFile, NamesTheBookAfterTheFile) {
    // The folder is dropped and the last extension replaced, with the case of the name kept.
    // Earlier dots stay, and a name without an extension just gets the new one.
    EXPECT_EQ(BookTitleFor("/home/ann/PEOPLE.vcf"), "PEOPLE.WAB");
    EXPECT_EQ(BookTitleFor("my.friends.csv"), "my.friends.WAB");
    EXPECT_EQ(BookTitleFor("contacts"), "contacts.WAB");
}

} // namespace
} // namespace brindle
