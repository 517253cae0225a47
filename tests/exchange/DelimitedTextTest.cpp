/*
 * Checks how contact records are written as delimited text lines and read back. A layout names the
 * columns in order and gives the delimiter; import reads a text whole or through a callback that
 * hands it over in pieces, sorts the records into a list, and counts the lines whose columns do
 * not match. Column names are matched exactly, and the check boxes go by different names in export
 * and import, so a layout made for one does not fit the other. The tests hold both directions to
 * the same rules and end with a round trip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "contavo/exchange/DelimitedText.h"
#include "kit/format/Date.h"

namespace brindle {
namespace {

ContactRecord AnnLee() {
    ContactRecord ann = BlankRecord();
    ann[FirstName] = "Ann";
    ann[LastName] = "Lee";
    ann[City] = "Boston";
    ann.num = *Real48::FromDouble(12.5);
    ann.year = 94, ann.month = 3, ann.day = 4;
    ann.checkBox1 = 1;
    return ann;
}

std::vector<std::string> LastNames(const RecordList& records) {
    std::vector<std::string> names;
    records.ForEach([&](const ContactRecord& r, std::int32_t) { names.push_back(r[LastName]); });
    return names;
}

TEST(Export, LinesHoldTheChosenColumnsEachFollowedByTheDelimiter) {
    // Num is written with blanks in front. Both numbers exported in this test, 12.50 and -1.00,
    // have five characters, which makes 30 with the blanks.
    const std::string blanks25(25, ' ');
    // A column that is ignored or whose name is not known still gets its delimiter, so the later
    // columns keep their places. In the last case "Check Box 1" is the import's name and "first
    // name" has the wrong case, so both come out empty after Lee and FALSE.
    const struct {
        std::vector<std::string> columns;
        char delimiter;
        std::string expected;
    } cases[] = {
        {{"First Name", "Last Name", "Num", "Date", "CheckBox1"},
         ',',
         "Ann,Lee," + blanks25 + "12.50,3/4/94,TRUE,\r\n"},
        {{}, ',', "\r\n"},
        {{"First Name", "Ignore Field", "City"}, ',', "Ann,,Boston,\r\n"},
        {{"Last Name", "CheckBox2", "Check Box 1", "first name"}, '\t', "Lee\tFALSE\t\t\t\r\n"},
    };
    for (const auto& c : cases) {
        ExportLayout layout;
        layout.columns = c.columns;
        layout.delimiter = c.delimiter;
        EXPECT_EQ(ExportLine(AnnLee(), layout), c.expected);
    }

    // A blank Num, a blank date and two lines of notes, written as they are.
    ContactRecord blank = BlankRecord();
    // Notes are written without quotes or escapes, so the line break and the comma inside them
    // look like a line end and a delimiter to a later import.
    blank[Notes] = "one\r\ntwo, three";
    ExportLayout layout;
    layout.columns = {"Num", "Date", "Notes"};
    EXPECT_EQ(ExportLine(blank, layout), blanks25 + "-1.00,0/0/0,one\r\ntwo, three,\r\n");
    EXPECT_EQ(ExportText(RecordList(), layout), "");
}

TEST(Import, ColumnTextsSetTheirFields) {
    // Thousands commas, a dollar sign and leading blanks are passed over. Text that makes no
    // number gives 0, and so does an empty column; that differs from the blank record's -1, which
    // stays when the layout has no Num column.
    const struct {
        const char* text;
        double num;
    } nums[] = {{"1,234.50", 1234.5}, {"$12", 12}, {"-3", -3}, {"   -1.00", -1},
                {"1.2.3", 0},         {"", 0},     {".", 0},   {"5-", 5},
                {"12.", 12}};
    for (const auto& n : nums)
        EXPECT_EQ(ImportNum(n.text).ToDouble(), n.num) << n.text;

    // The parts are month, day and year, and missing ones are 0, so "7" is month 7 alone. A fourth
    // part is dropped. A part of 16 characters counts as 0, while the same part with one zero
    // fewer still reads as 3.
    const struct {
        const char* text;
        Date date;
    } dates[] = {{"12/25/93", {93, 12, 25}},
                 {"7", {0, 7, 0}},
                 {"", {0, 0, 0}},
                 {"3/4/1994/5", {1994, 3, 4}},
                 {"0000000000000003/4/94", {94, 0, 4}}, // a 16-character part
                 {"000000000000003/4/94", {94, 3, 4}}};
    for (const auto& d : dates)
        EXPECT_EQ(ImportDate(d.text), d.date) << d.text;

    ImportLayout layout;
    // "CheckBox1" is the export's name for the box and means nothing to the import. The second
    // line shows it: its third column is TRUE, yet box 1 stays 0, because "True" under "Check Box
    // 1" is not the exact word TRUE.
    layout.columns = {"Check Box 1", "Check Box 2", "CheckBox1", "Last Name"};
    for (const auto& [line, box1, last] :
         {std::tuple{"TRUE,TRUE,TRUE,A", 1, "A"}, std::tuple{"True,Yes,TRUE,B", 0, "B"}}) {
        const RecordList records = ImportText(line, layout);
        EXPECT_EQ(records.At(0)->checkBox1, box1) << line;
        EXPECT_EQ(records.At(0)->checkBox2, box1) << line;
        EXPECT_EQ((*records.At(0))[LastName], last);
    }
}

TEST(Import, LinesAndColumns) {
    // An empty line still makes a blank record, which sorts first, and an empty file gives one
    // blank record too, but a line end at the very end of the text adds none. The text with the
    // NUL is given its length of 6, as a string built from the bare literal would stop after "L".
    // The literal after Ctrl-Z is split because the "b" would otherwise be read as part of the hex
    // escape.
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> columns;
        std::vector<std::string> lastNames; // in list order
    } cases[] = {
        {"no trailing delimiter", "John,Smith\r\n", {"First Name", "Last Name"}, {"Smith"}},
        {"CR only", "a,A\rb,B\r", {"First Name", "Last Name"}, {"A", "B"}},
        {"LF only", "a,A\nb,B\n", {"First Name", "Last Name"}, {"A", "B"}},
        {"CR LF is one end", "a,A\r\n\r\nb,B", {"First Name", "Last Name"}, {"", "A", "B"}},
        {"Ctrl-Z ends the file",
         "a,A\r\n\x1A"
         "b,B\r\n",
         {"First Name", "Last Name"},
         {"A"}},
        {"empty file", "", {"Last Name"}, {""}},
        {"fewer columns", "Lee\r\n", {"Last Name", "City"}, {"Lee"}},
        {"more columns", "Lee,X,Y,Z\r\n", {"Last Name"}, {"Lee"}},
        {"no entries", "Lee\r\nKim\r\n", {}, {"", ""}},
        {"a NUL is dropped", std::string("L\0ee\r\n", 6), {"Last Name"}, {"Lee"}},
        {"quotes are text", "\"Lee\",x\r\n", {"Last Name"}, {"\"Lee\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportLayout layout;
        layout.columns = c.columns;
        EXPECT_EQ(LastNames(ImportText(c.text, layout)), c.lastNames);
    }

    // With the tab as delimiter a comma is ordinary text, so "Lee, Ann" stays one column.
    ImportLayout tabs;
    tabs.columns = {"Last Name", "City"};
    tabs.delimiter = TabDelimiter;
    const RecordList records = ImportText("Lee, Ann\tNew York\t\r\n", tabs);
    EXPECT_EQ((*records.At(0))[LastName], "Lee, Ann");
    EXPECT_EQ((*records.At(0))[City], "New York");
    EXPECT_EQ(records.At(0)->num.ToDouble(), -1.0); // no Num column: the blank value
}

// Reading a text piece by piece, however it is cut, gives the records and
// counts that reading it whole gives.
TEST(Import, ATextReadInPiecesGivesWhatItGivesReadWhole) {
    const std::string all = "Last Name,First Name,Ignore Field,Num,Date,Check Box 1,City,Notes";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"every kind of column",
         "Smith,John,skip,  -1,234.50,12/25/93,TRUE,Springfield,A note\r\n"
         "Adams,Ann,,-3,7,True,Portland,\r\n\r\nZorn,Zo,x,$12,1/2/3/4,TRUEx,K,more,columns\r\n"
         "Lee\r\nsmith,john,i,1.2.3,0123456789012345/5/1994,FALSE,Salem,two\rBrown,Bob,y,,,,D,lf\n"
         "Smith,John\r\n"},
        {"NULs and blanks", std::string("N\0ul,\0B\0,\0,\0 -\05,1\0/2,TR\0UE,\0,\r\n", 27)},
        {"Ctrl-Z", "a,A\r\n\x1A"
                   "b,B\r\n"},
        {"empty", ""},
        {"no line end", "Lee,Kim,x,5,1/2/3,TRUE,Dover,note"},
        {"a long date part",
         "L,F,,," + std::string(40, '7') + "/" + std::string(15, '1') + "/9,\r\n"},
        {"a long ignored column", "L,F," + std::string(5000, 'i') + ",42,\r\nK\r\n"},
    };
    for (const auto& c : cases) {
        for (const char delimiter : {CommaDelimiter, TabDelimiter}) {
            ImportLayout layout;
            for (std::size_t start = 0; start <= all.size();) {
                // At the last name find gives npos, which min turns into the length of the text.
                // So "Notes" is still taken, and start then passes the end and stops the loop.
                const std::size_t comma = std::min(all.find(',', start), all.size());
                layout.columns.push_back(all.substr(start, comma - start));
                start = comma + 1;
            }
            layout.delimiter = delimiter;
            std::string text = c.text;
            // Swapping all commas also splits or joins nothing new: the columns fall at the same
            // places, now between tabs. The whole read below uses the same text, so the two
            // results can be compared.
            if (delimiter == TabDelimiter) std::replace(text.begin(), text.end(), ',', '\t');
            const ImportResult whole = ImportDelimited(text, layout);
            // Pieces of 1 put a cut between all neighbouring characters, including CR and LF and
            // the digits of a number. Even 4096 still cuts the text with the 5000-character
            // ignored column.
            for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                                            std::size_t{7}, std::size_t{4096}}) {
                SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece) +
                             (delimiter == TabDelimiter ? ", tabs" : ""));
                std::size_t at = 0;
                const ImportResult pieces = ImportPieces(
                    [&](std::string& into, std::size_t most) {
                        // Hands over no more than the piece size, the room asked for and what is
                        // left. At the end n is 0, which tells the import that the text is
                        // finished.
                        const std::size_t n = std::min({piece, most, text.size() - at});
                        into.append(text, at, n);
                        at += n;
                        return n;
                    },
                    layout);
                ASSERT_FALSE(pieces.outOfMemory);
                EXPECT_FALSE(pieces.cut);
                EXPECT_EQ(pieces.longerLines, whole.longerLines);
                EXPECT_EQ(pieces.shorterLines, whole.shorterLines);
                // The sizes must agree before the records are compared by position, or At could be
                // asked for a record that is not there.
                ASSERT_EQ(pieces.records.Size(), whole.records.Size());
                for (std::int32_t k = 0; k < whole.records.Size(); ++k)
                    EXPECT_TRUE(RecordsEqual(*pieces.records.At(k), *whole.records.At(k))) << k;
            }
        }
    }
}

// Of a text longer than a file holds, read in pieces, only the start is
// kept; the first such text in list order is told with its whole length.
TEST(Import, ATextTooLongForAFileIsCutAndTold) {
    // Four texts matter here: Zed's, read first, is over the limit by 9, the first Kim's by 1, the
    // second Kim's by 5, and the last Kim's fits. Different letters show afterwards which text was
    // kept where.
    const std::string text = "Zed," + std::string(FieldTextLimit + 9, 'z') + "\r\nAbe,a\r\n" +
                             "Kim," + std::string(FieldTextLimit + 1, 'k') + "\r\nKim," +
                             std::string(FieldTextLimit + 5, 'q') + "\r\nKim,fits\r\n";
    ImportLayout layout;
    layout.columns = {"Last Name", "Notes"};
    std::size_t at = 0;
    const ImportResult result = ImportPieces(
        [&](std::string& into, std::size_t most) {
            const std::size_t n = std::min(most, text.size() - at);
            into.append(text, at, n);
            at += n;
            return n;
        },
        layout);
    // Abe, then the Kims, the last read first.
    ASSERT_EQ(LastNames(result.records),
              (std::vector<std::string>{"Abe", "Kim", "Kim", "Kim", "Zed"}));
    ASSERT_TRUE(result.cut);
    // Equal names are inserted before the earlier ones, so the list is Abe, Kim with "fits", Kim
    // with q, Kim with k, Zed. Position 2 is thus the first cut text in the list, although Zed's
    // was cut first while reading.
    EXPECT_EQ(result.cut->position, 2);
    EXPECT_EQ(result.cut->field, Notes);
    EXPECT_EQ(result.cut->length, FieldTextLimit + 5);
    // One character more than the limit is kept, so the text can still be recognised as too long,
    // while the full length is told separately.
    EXPECT_EQ((*result.records.At(2))[Notes], std::string(FieldTextLimit + 1, 'q'));
    EXPECT_EQ((*result.records.At(4))[Notes].size(), FieldTextLimit + 1);
}

TEST(Import, CountsTheLinesWhoseColumnsDoNotMatchTheFields) {
    // Each column is followed by the delimiter, the last one too; text after
    // the last delimiter is one more column.
    const struct {
        const char* what;
        std::string text;
        std::size_t fields;
        std::int64_t longer;
        std::int64_t shorter;
    } cases[] = {
        {"as written by export", "a,b,\r\n", 2, 0, 0},
        {"no delimiter after the last", "a,b\r\n", 2, 0, 0},
        {"one column more", "a,b,c\r\n", 2, 1, 0},
        {"an empty column more", "a,b,,\r\n", 2, 1, 0},
        {"one column", "a\r\n", 2, 0, 1},
        {"one column and its delimiter", "a,\r\n", 2, 0, 1},
        {"an empty line, one field", "\r\n", 1, 0, 0},
        {"an empty file", "", 2, 0, 0},
        {"no field chosen", "x\r\n", 0, 1, 0},
        {"lines of every kind", "a,b,c\r\nd\r\ne,f\r\ng,h,i,j\rk,l,", 2, 2, 1},
        {"after Ctrl-Z nothing counts",
         "a,b\r\n\x1A"
         "c,d,e,f\r\n",
         2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ImportLayout layout;
        // Repeats one name as often as needed, since the counts depend on the number of columns
        // and not on which fields they are.
        layout.columns.assign(c.fields, "Last Name");
        const ImportResult result = ImportDelimited(c.text, layout);
        EXPECT_FALSE(result.outOfMemory);
        EXPECT_EQ(result.longerLines, c.longer);
        EXPECT_EQ(result.shorterLines, c.shorter);
    }
    ImportLayout tabs;
    tabs.columns = {"Last Name", "City"};
    tabs.delimiter = TabDelimiter;
    const ImportResult commaIsText = ImportDelimited("Lee, Ann\tBoston\t\r\n", tabs);
    EXPECT_EQ(std::pair(commaIsText.longerLines, commaIsText.shorterLines), std::pair(0L, 0L));
}

TEST(Import, ColumnCountNotesSayHowManyLinesDidNotMatch) {
    // A count of 0 gives no note, 1 takes the singular "line", and the note on longer lines comes
    // before the one on shorter lines.
    const struct {
        std::int64_t longer;
        std::int64_t shorter;
        std::vector<std::string> notes;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {"1 line had more columns than the fields chosen."}},
        {0, 1, {"1 line had fewer columns than the fields chosen."}},
        {3,
         2,
         {"3 lines had more columns than the fields chosen.",
          "2 lines had fewer columns than the fields chosen."}},
    };
    for (const auto& c : cases) {
        ImportResult result;
        result.longerLines = c.longer;
        result.shorterLines = c.shorter;
        EXPECT_EQ(ColumnCountNotes(result), c.notes) << c.longer << " " << c.shorter;
    }
}

TEST(Import, AnExportComesBackAsTheSameRecords) {
    RecordList book;
    book.InsertSorted(AnnLee());
    ContactRecord other = BlankRecord();
    other[LastName] = "Zorn";
    // The literal is split because "B" is a hex digit and would be read as part of the escape. The
    // bytes above 0x7F must pass through both directions unchanged.
    other[CompanyName] = "Caf\xE9 \x93"
                         "Bar\x94";
    other.num = *Real48::FromDouble(-5.25);
    other.checkBox2 = 1;
    book.InsertSorted(other);
    book.InsertSorted(BlankRecord()); // Num -1 comes back as -1

    // Both lists name the same fields in the same order and differ in the names of the check
    // boxes, so each direction gets the names it knows.
    const std::vector<std::string> exported =
        ExchangeFieldNames(DefaultCheckBox1Caption, DefaultCheckBox2Caption);
    std::vector<std::string> imported = ExchangeFieldNames(ImportCheckBox1, ImportCheckBox2);
    ExportLayout out;
    // The first 18 names run up to the second check box, at index 17, and cover the fields of a
    // record that are compared here; "Ignore Field" is at the end of the list and stays out.
    out.columns.assign(exported.begin(), exported.begin() + 18);
    ImportLayout in;
    in.columns.assign(imported.begin(), imported.begin() + 18);
    const RecordList back = ImportText(ExportText(book, out), in);
    ASSERT_EQ(back.Size(), book.Size());
    for (std::int32_t p = 0; p < book.Size(); ++p)
        EXPECT_TRUE(RecordsEqual(*back.At(p), *book.At(p))) << p;
}

TEST(Import, TellsEveryTenthRecord) {
    std::string text;
    for (int k = 0; k < 25; ++k)
        text += "N" + std::to_string(k) + "\r\n";
    ImportLayout layout;
    layout.columns = {"Last Name"};
    std::vector<std::int64_t> told;
    // The callback is told 10 and 20 but not the final 25, so a caller that wants the total has to
    // take it from the result.
    EXPECT_EQ(ImportText(text, layout, [&](std::int64_t k) { told.push_back(k); }).Size(), 25);
    EXPECT_EQ(told, (std::vector<std::int64_t>{10, 20}));
}

// The windows run under the user's locale (the Qt application takes it from
// the environment), yet a file's numbers must keep "." as their decimal point:
// "12,50" would split into two columns, and "12.50" must not read as 12.
TEST(Exchange, NumbersDoNotFollowTheUsersNumericLocale) {
    // Holds the numeric locale for the length of the test. The destructor sets it back to "C" on
    // any way out, a skip or a failure included; without it, later tests in the same process would
    // run with a decimal comma.
    struct NumericLocale {
        const char* name = nullptr;
        NumericLocale() {
            // setlocale returns null for a locale that is not installed, so the first one that
            // works is taken and name stays null when none does.
            for (const char* candidate :
                 {"de_DE.UTF-8", "fr_FR.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8"})
                if (std::setlocale(LC_NUMERIC, candidate) != nullptr) {
                    name = candidate;
                    return;
                }
        }
        ~NumericLocale() { std::setlocale(LC_NUMERIC, "C"); }
    } locale;
    if (locale.name == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ExportLayout layout;
    layout.columns = {"Num", "Last Name"};
    EXPECT_EQ(ExportLine(AnnLee(), layout), std::string(25, ' ') + "12.50,Lee,\r\n") << locale.name;
    EXPECT_EQ(ImportNum("1,234.50").ToDouble(), 1234.5) << locale.name;
}

TEST(Exchange, FieldNamesAndFileNames) {
    // The two captions passed in become the names at indexes 16 and 17, right after Notes, so the
    // captions decide what the boxes are called in a layout.
    const std::vector<std::string> names = ExchangeFieldNames("CheckBox1", "CheckBox2");
    ASSERT_EQ(names.size(), 28u);
    EXPECT_EQ(names[12], "Email2");
    EXPECT_EQ(names[13], "Num");
    EXPECT_EQ(names[15], "Notes");
    EXPECT_EQ(names[17], "CheckBox2");
    EXPECT_EQ(names[27], "Ignore Field");
    // The new extension is put in as given, with no change of case. A name without one gets it
    // added, but an empty name stays empty and does not become ".TXT".
    EXPECT_EQ(SwapExtension("PEOPLE.WAB", "TXT"), "PEOPLE.TXT");
    EXPECT_EQ(SwapExtension("people.txt", "WAB"), "people.WAB");
    EXPECT_EQ(SwapExtension("ab", "TXT"), "ab.TXT");
    EXPECT_EQ(SwapExtension("", "TXT"), "");
}

} // namespace
} // namespace brindle
