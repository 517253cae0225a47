/*
 * Makes address books from lines of JSON with the tool, shows them again and checks both the
 * printed text and the stored content. One test follows good records through the file, one gives
 * input that must be refused before a file appears, and one cuts or replaces a book's bytes to see
 * how much is still shown. The expected messages name exact byte positions, so they depend on the
 * layout of the book file.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

namespace fs = std::filesystem;

using BrindleBook = ToolTest;

TEST_F(BrindleBook, MakeSortsAndShowPrintsExactlyTheKeys) {
    const std::string input =
        R"({"Last Name":"Zorn","First Name":"Al","Notes":"Caf\u00e9 \u201cBar\u201d\r\nx","Num":2.54,"Date":[1994,5,2],"Check Box 1":true})"
        "\n\n"
        R"({"Company Name":"Acme"})"
        "\n";
    const Outcome made = RunTool({"book", "make", Path("b.wab")}, input);
    ASSERT_EQ(made.status, 0) << made.err;

    const Outcome shown = RunTool({"book", "show", Path("b.wab"), "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    std::istringstream lines(shown.out);
    std::string acme, zorn, extra;
    std::getline(lines, acme);
    std::getline(lines, zorn);
    EXPECT_FALSE(std::getline(lines, extra));
    // Compared as text, so the order of the keys matters too. Fields that were not given come out
    // as empty texts, -1.0 for Num, zeros for the date and false for the boxes.
    EXPECT_EQ(
        acme,
        R"({"First Name":"","Last Name":"","Company Name":"Acme","Address1":"","Address2":"",)"
        R"("City":"","State":"","Zip Code":"","Country":"","Phone":"","Fax":"","Email1":"",)"
        R"("Email2":"","Notes":"","Num":-1.0,"Date":[0,0,0],"Check Box 1":false,)"
        R"("Check Box 2":false})");
    const auto record = nlohmann::json::parse(zorn);
    EXPECT_EQ(record["Notes"], "Caf\u00e9 \u201cBar\u201d\r\nx");
    // The book keeps the number as a Real48, so the value expected is 2.54 after a trip through
    // that type, which need not equal the double 2.54.
    EXPECT_EQ(record["Num"].get<double>(), Real48::FromDouble(2.54)->ToDouble());
    EXPECT_EQ(record["Date"], nlohmann::json::array({1994, 5, 2}));
    EXPECT_EQ(record["Check Box 1"], true);

    // The file holds the Windows-1252 bytes and no font.
    const BookContent book = ReadBook(Path("b.wab"));
    // Index 1 is Zorn, the second record after sorting. The literal is split after \x93 because
    // "Ba" would otherwise be read as more hex digits of the escape.
    EXPECT_EQ(book.records.GetAt(1)->texts[Notes], "Caf\xE9 \x93"
                                                   "Bar\x94\r\nx");
    EXPECT_FALSE(book.font.HasFont());

    const Outcome table = RunTool({"book", "show", Path("b.wab")});
    EXPECT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("Zorn, Al"), std::string::npos);
    EXPECT_NE(table.out.find("2 records"), std::string::npos);
}

TEST_F(BrindleBook, ErrorsAreToldAndNothingIsWritten) {
    const struct {
        std::string input;
        std::string expected;
    } cases[] = {
        {"{\"Last Name\":\"\u4E2D\"}\n", "U+4E2D"},
        {"not json\n", "line 1: not valid JSON"},
        {"{}\n[1]\n", "line 2"},
        {"{\"Num\":1e300}\n", "Num"},
        {"{\"Date\":[1994,13]}\n", "Date"},
        {"{\"Check Box 2\":\"yes\"}\n", "Check Box 2"},
        {"{\"City\":\"a\\u0000b\"}\n", "zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Outcome made = RunTool({"book", "make", Path("bad.wab")}, c.input);
        EXPECT_EQ(made.status, 1);
        EXPECT_NE(made.err.find(c.expected), std::string::npos) << made.err;
        EXPECT_FALSE(fs::exists(Path("bad.wab")));
    }

    const Outcome missing = RunTool({"book", "show", Path("none.wab"), "--json"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.wab"), std::string::npos);
    EXPECT_EQ(missing.out, "");

    // The folder no/such does not exist, so valid input still fails when the book is written.
    const Outcome unwritable = RunTool({"book", "make", Path("no/such/x.wab")}, "{}\n");
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("x.wab"), std::string::npos);

    EXPECT_EQ(RunTool({"book", "frobnicate", "x"}).status, 2);
}

TEST_F(BrindleBook, DamagedBookShowsItsCompleteRecordsThenSaysWhereItEnds) {
    ASSERT_EQ(
        RunTool({"book", "make", Path("t.wab")}, "{\"Last Name\":\"A\"}\n{\"Last Name\":\"B\"}\n")
            .status,
        0);
    std::string bytes = ReadWholeFile(Path("t.wab")).data;
    // Five bytes off the end leave the entry of "A" whole and cut into that of "B".
    bytes.resize(bytes.size() - 5);
    ASSERT_EQ(WriteFileAtomically(Path("t.wab"), bytes), "");
    const Outcome shown = RunTool({"book", "show", Path("t.wab"), "--json"});
    EXPECT_EQ(shown.status, 1);
    // One line break means one record: the complete one is printed although the status is 1.
    EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 1);
    EXPECT_NE(shown.out.find("\"Last Name\":\"A\""), std::string::npos);
    // 56 bytes of font header, then 42 + 1 for the entry of "A".
    EXPECT_EQ(shown.err,
              "brindle: \"" + Path("t.wab") +
                  "\" is damaged from byte 99: record entry 2 at byte 99 runs past the end "
                  "of the file; the 1 complete record before it was shown\n");

    // The text is exactly 31 bytes long, the length the message must give, and so too short for
    // the header. The table is still printed, with no records in it.
    ASSERT_EQ(WriteFileAtomically(Path("text.wab"), "This is a plain text file, 31b."), "");
    const Outcome text = RunTool({"book", "show", Path("text.wab")});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("0 records"), std::string::npos);
    EXPECT_NE(
        text.err.find("damaged from byte 0: the file is 31 bytes long, shorter than the 56-byte "
                      "font header; no record could be read"),
        std::string::npos)
        << text.err;

    // Unlike a damaged book, a folder gives nothing to show, so the output stays empty and only
    // the error is told.
    const Outcome folder = RunTool({"book", "show", dir_.string(), "--json"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "");
    EXPECT_EQ(folder.err, "brindle: cannot read \"" + dir_.string() + "\": it is a folder\n");
}

} // namespace
} // namespace brindle::cli
