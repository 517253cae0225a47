/*
 * Checks how the fields of a letter line are replaced by a contact's data. MergeLine works through
 * a whole line; NumMergeText and DateMergeText give the text of the two fields that need
 * formatting. A name that does not match exactly stays in the line as it is, and inserted text is
 * not searched for fields again.
 */
#include <gtest/gtest.h>

#include "contavo/letters/MergeFields.h"

namespace brindle {
namespace {

// Address2 and checkBox2 stay as BlankRecord makes them; the cases count on the first merging to
// nothing and the second to "False".
ContactRecord Ann() {
    ContactRecord r = BlankRecord();
    r[FirstName] = "Ann";
    r[LastName] = "Lee";
    r[CompanyName] = "Acme";
    r[Address1] = "1 Main St";
    r[City] = "Boston";
    r[State] = "MA";
    r[ZipCode] = "02110";
    r[Country] = "USA";
    r[Phone] = "555-1234";
    r[Fax] = "555-9876";
    r[Email1] = "ann@example.com";
    r[Email2] = "lee@example.com";
    r[Notes] = "one\r\ntwo";
    r.num = *Real48::FromDouble(12.5);
    r.month = 3;
    r.day = 4;
    r.year = 94;
    r.checkBox1 = 1;
    return r;
}

TEST(MergeLine, ReplacesEveryFieldOnceFromLeftToRight) {
    const struct {
        const char* line;
        const char* merged;
    } cases[] = {
        {"Dear <<First Name>> <<Last Name>>,", "Dear Ann Lee,"},
        {"<<First Name>> and <<First Name>>", "Ann and Ann"},
        {"<<Company Name>>|<<Address1>>|<<Address2>>|<<City>>, <<State>> <<ZipCode>>|<<Country>>",
         "Acme|1 Main St||Boston, MA 02110|USA"},
        {"<<Phone>> <<Fax>> <<Email1>> <<Email2>>",
         "555-1234 555-9876 ann@example.com lee@example.com"},
        {"<<Num>>|<<Date>>|<<CheckBox1>>|<<CheckBox2>>", " 1.2500000000E+01|3/4/94|True|False"},
        {"Notes: <<Notes>>.", "Notes: one\r\ntwo."},
        // Not fields: other letter case, a blank inside, the name the form shows.
        {"<<zipcode>> <<Zip Code>> <<first name>> <<Check Box 1>>",
         "<<zipcode>> <<Zip Code>> <<first name>> <<Check Box 1>>"},
        {"a << b <<City", "a << b <<City"},
        {"<<<City>>>", "<Boston>"},
        {"<<", "<<"},
        {"no fields", "no fields"},
    };
    const ContactRecord ann = Ann();
    for (const auto& c : cases)
        EXPECT_EQ(MergeLine(c.line, ann), c.merged) << c.line;
}

TEST(MergeLine, ARecordsTextIsNeverReadAsAField) {
    // Each value looks like another field. If the merged text were scanned again, the first name
    // would turn into the last name's value instead of standing as typed.
    ContactRecord r = BlankRecord();
    r[FirstName] = "<<Last Name>>";
    r[LastName] = "<<First Name>>";
    r[City] = "<<Num>>";
    EXPECT_EQ(MergeLine("<<First Name>>/<<Last Name>>/<<City>>", r),
              "<<Last Name>>/<<First Name>>/<<Num>>");
}

TEST(MergeFields, NumHasSeventeenCharactersInScientificForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {-1, "-1.0000000000E+00"},       {12.5, " 1.2500000000E+01"},
        {0, " 0.0000000000E+00"},        {2.54, " 2.5400000000E+00"},
        {-0.00125, "-1.2500000000E-03"}, {123456789012.0, " 1.2345678901E+11"},
        {1e38, " 1.0000000000E+38"},     {1e-38, " 1.0000000000E-38"},
    };
    for (const auto& c : cases) {
        const std::string text = NumMergeText(*Real48::FromDouble(c.value));
        EXPECT_EQ(text, c.text) << c.value;
        // A sign or blank, one digit, the point, ten decimals, and four characters of exponent: 1
        // + 1 + 1 + 10 + 4 = 17. Further digits are lost, so 123456789012 ends in 8901.
        EXPECT_EQ(text.size(), 17u);
    }
    // The sign bit of a stored zero shows no minus.
    EXPECT_EQ(NumMergeText(Real48(Real48::Bytes{0, 0, 0, 0, 0, 0x80})), " 0.0000000000E+00");
    // A blank record holds -1 as its number, not 0.
    EXPECT_EQ(MergeLine("<<Num>>", BlankRecord()), "-1.0000000000E+00");
}

TEST(MergeFields, DateIsMonthDayYearWithoutLeadingZeros) {
    ContactRecord r = BlankRecord();
    EXPECT_EQ(DateMergeText(r), "0/0/0");
    // The year is printed as stored, with no century added or dropped: 1994 gives four digits
    // here, while the 94 in Ann's record gives "3/4/94".
    r.year = 1994;
    r.month = 12;
    r.day = 5;
    EXPECT_EQ(DateMergeText(r), "12/5/1994");
    r.year = 65535;
    EXPECT_EQ(MergeLine("<<Date>>", r), "12/5/65535");
}

TEST(MergeFields, AnyCheckBoxByteButZeroIsTrue) {
    ContactRecord r = BlankRecord();
    r.checkBox2 = 7;
    EXPECT_EQ(MergeLine("<<CheckBox1>> <<CheckBox2>>", r), "False True");
}

} // namespace
} // namespace brindle
