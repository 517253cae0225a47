// brindle book import-contacts and export-contacts: a book out and back in
// unchanged, losses told, and every refusal with its status and the output
// left as it was.

#include <gtest/gtest.h>

#include "kit/files/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

namespace fs = std::filesystem;

// Records that `book make` files: every field, line breaks of each kind,
// Windows-1252's characters, numbers a two-decimal export would round.
const char* const BookLines =
    R"({"First Name":"Ann","Last Name":"Lee","Company Name":"Acme, Inc.","Address1":"1 Main St","Address2":"Apt 4","City":"Boston","State":"MA","Zip Code":"02101","Country":"USA","Phone":"555-0100","Fax":"555-0101","Email1":"ann@acme.example","Email2":"a@b.example","Notes":"one\r\ntwo","Num":12.125,"Date":[1994,3,4],"Check Box 1":true,"Check Box 2":false})"
    "\n"
    R"({"First Name":"Zoë","Last Name":"Ørsted € ß","Address1":"a\r\nb","Notes":"lone\nLF\rCR;,\\\"","Num":-0.1,"Date":[0,13,40],"Check Box 2":true})"
    "\n"
    R"({"Company Name":"Company Only","Email2":"second@x.example","Num":1e+30})"
    "\n"
    R"({})"
    "\n"
    R"({"First Name":"Ann","Last Name":"Lee","City":"Salem"})"
    "\n";

// Every test starts with book.wab, made from BookLines in the test's folder. If that fails, the
// fatal failure in SetUp keeps the test's body from running on a missing book.
class BrindleContacts : public ToolTest {
protected:
    void SetUp() override {
        const Outcome made = RunTool({"book", "make", Path("book.wab")}, BookLines);
        ASSERT_EQ(made.status, 0) << made.err;
    }
    // Returns a book's records as JSON, one line each, which is how the tests compare books. It
    // uses EXPECT because ASSERT works only in functions that return void.
    std::string Show(const std::string& name) {
        const Outcome shown = RunTool({"book", "show", Path(name), "--json"});
        EXPECT_EQ(shown.status, 0) << shown.err;
        return shown.out;
    }
    std::string Read(const std::string& name) const { return ReadWholeFile(Path(name)).data; }
    void Write(const std::string& name, const std::string& bytes) {
        ASSERT_EQ(WriteFileAtomically(Path(name), bytes), "");
    }
};

TEST_F(BrindleContacts, ExportThenImportGivesBackTheSameBook) {
    // The first two names tell the format by their ending. "people.txt" and "cards" do not, so the
    // export needs --format there; the import is given no format in any of the cases.
    const struct {
        const char* file;
        std::vector<std::string> format;
    } cases[] = {
        {"people.vcf", {}},
        {"people.csv", {}},
        {"people.txt", {"--format", "csv"}},
        {"cards", {"--format", "vcard"}},
    };
    const std::string before = Show("book.wab");
    // BookLines holds five records, among them an empty one and a second Ann Lee. Counting them
    // first makes sure that none was merged or dropped before the comparisons start.
    ASSERT_EQ(std::count(before.begin(), before.end(), '\n'), 5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> out = {"book", "export-contacts", Path("book.wab"), Path(c.file)};
        out.insert(out.end(), c.format.begin(), c.format.end());
        const Outcome exported = RunTool(out);
        ASSERT_EQ(exported.status, 0) << exported.err;
        // No message means no loss was reported; a book that came back equal but with a warning
        // would fail here.
        EXPECT_EQ(exported.err, "");
        // The import detects what the file is, whatever it is named.
        const Outcome imported =
            RunTool({"book", "import-contacts", Path(c.file), Path("again.wab")});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        // Compares the records as shown, not the bytes of the two files. again.wab is written anew
        // in each round.
        EXPECT_EQ(Show("again.wab"), before);
    }
}

TEST_F(BrindleContacts, ImportTellsEachKindOfLossOnce) {
    // The first card has a Cyrillic last name and three e-mail addresses, the second an emoji as
    // first name, the third a Chinese last name and a URL.
    Write("in.vcf",
          "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE"
          "\xD0\xB2;Ann;;;\r\nEMAIL:a@x\r\nEMAIL:b@x\r\nEMAIL:c@x\r\nEND:VCARD\r\n"
          "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;\xF0\x9F\x98\x80;;;\r\nEND:VCARD\r\n"
          "BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xE5\xBC\xA0;Wei;;;\r\nURL:x\r\nEND:VCARD\r\n");
    const Outcome imported = RunTool({"book", "import-contacts", Path("in.vcf"), Path("out.wab")});
    ASSERT_EQ(imported.status, 0);
    // Losses are counted by record and told once for each kind. The first and third cards were
    // transliterated, giving 2; the emoji had no Latin form, giving 1; the third address of the
    // first card had no field left, giving 1. The URL is not mentioned, and since the whole text
    // is compared, a message about it would fail the test.
    EXPECT_EQ(imported.err, "brindle: 2 records: characters transliterated\n"
                            "brindle: 1 record: characters with no Latin form written as ?\n"
                            "brindle: 1 record: more e-mail addresses than Email1 and Email2\n");
    // The records come back sorted by last name, not in the order of the cards: Lee, Petrov,
    // zhang. The emoji has become "?" and c@x is gone.
    EXPECT_EQ(
        Show("out.wab"),
        R"({"First Name":"?","Last Name":"Lee","Company Name":"","Address1":"","Address2":"","City":"","State":"","Zip Code":"","Country":"","Phone":"","Fax":"","Email1":"","Email2":"","Notes":"","Num":-1.0,"Date":[0,0,0],"Check Box 1":false,"Check Box 2":false})"
        "\n"
        R"({"First Name":"Ann","Last Name":"Petrov","Company Name":"","Address1":"","Address2":"","City":"","State":"","Zip Code":"","Country":"","Phone":"","Fax":"","Email1":"a@x","Email2":"b@x","Notes":"","Num":-1.0,"Date":[0,0,0],"Check Box 1":false,"Check Box 2":false})"
        "\n"
        R"({"First Name":"Wei","Last Name":"zhang","Company Name":"","Address1":"","Address2":"","City":"","State":"","Zip Code":"","Country":"","Phone":"","Fax":"","Email1":"","Email2":"","Notes":"","Num":-1.0,"Date":[0,0,0],"Check Box 1":false,"Check Box 2":false})"
        "\n");
}

TEST_F(BrindleContacts, StrictRefusesNamingTheFirstRecordThatWouldLose) {
    Write("in.csv", "First Name,Last Name,Home Phone,Work Phone\r\nBo,Roe,1,1\r\n"
                    "Ann,Lee,2,3\r\nCy,Doe,4,5\r\n");
    Write("out.wab", "old");
    const Outcome refused =
        RunTool({"book", "import-contacts", Path("in.csv"), Path("out.wab"), "--strict"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "brindle: record 2 (\"Lee, Ann\"): more phone numbers than Phone: 2; "
                           "nothing was imported (--strict)\n");
    // The output existed before, and a refusal must leave its bytes alone, even though record 1
    // could have been imported.
    EXPECT_EQ(Read("out.wab"), "old");
}

TEST_F(BrindleContacts, OptionsOverrideWhatIsDetected) {
    // Semicolons, Windows-1252, no header: Contavo's own columns in order.
    Write("in.txt", "Zo\xEB;Lee;Acme, Inc.\r\n");
    const Outcome imported =
        RunTool({"book", "import-contacts", Path("in.txt"), Path("out.wab"), "--format", "csv",
                 "--encoding", "windows-1252", "--delimiter", ";", "--no-header"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string shown = Show("out.wab");
    // The three values land in First Name, Last Name and Company Name, which shows that without a
    // header the columns are taken in the book's own order.
    EXPECT_NE(shown.find(R"("First Name":"Zoë","Last Name":"Lee","Company Name":"Acme, Inc.")"),
              std::string::npos)
        << shown;
    // The same bytes taken for Latin-9 by --encoding give the same ë.
    const Outcome latin9 =
        RunTool({"book", "import-contacts", Path("in.txt"), Path("out.wab"), "--format", "csv",
                 "--encoding", "ISO-8859-15", "--delimiter", ";", "--no-header"});
    ASSERT_EQ(latin9.status, 0) << latin9.err;
    // out.wab was written over by the second import, while `shown` still holds the text from the
    // first.
    EXPECT_EQ(Show("out.wab"), shown);
}

TEST_F(BrindleContacts, AWrongCommandLineIsStatus2AndWritesNothing) {
    Write("in.vcf", "BEGIN:VCARD\r\nN:Lee;Ann;;;\r\nEND:VCARD\r\n");
    // Among the mistakes are an unknown format and encoding, an option without its value, an
    // option that does not exist, an output name that tells no format, --strict given to an
    // export, and a missing output. The sources named do exist, so a status of 1 for a missing
    // file cannot get in the way.
    const std::vector<std::vector<std::string>> lines = {
        {"book", "import-contacts", Path("in.vcf"), Path("out.wab"), "--format", "xml"},
        {"book", "import-contacts", Path("in.vcf"), Path("out.wab"), "--delimiter", "|"},
        {"book", "import-contacts", Path("in.vcf"), Path("out.wab"), "--encoding", "NO-SUCH"},
        {"book", "import-contacts", Path("in.vcf"), Path("out.wab"), "--encoding"},
        {"book", "import-contacts", Path("in.vcf"), Path("out.wab"), "--tab"},
        {"book", "export-contacts", Path("book.wab"), Path("out.txt")},
        {"book", "export-contacts", Path("book.wab"), Path("out.vcf"), "--strict"},
        {"book", "import-contacts", Path("in.vcf")},
    };
    for (const auto& line : lines) {
        const Outcome outcome = RunTool(line);
        EXPECT_EQ(outcome.status, 2) << line.back();
        EXPECT_FALSE(outcome.err.empty());
    }
    // Checked once after the loop, as no line may create an output; a file left by any of them
    // would still be here.
    EXPECT_FALSE(fs::exists(Path("out.wab")));
    EXPECT_FALSE(fs::exists(Path("out.txt")));
    EXPECT_FALSE(fs::exists(Path("out.vcf")));
}

TEST_F(BrindleContacts, AFailureIsStatus1AndLeavesTheOutputAsItWas) {
    Write("old", "old");
    Write("notcards.vcf", "First Name,Last Name\r\nAnn,Lee\r\n");
    Write("open.csv", "Notes\r\n\"never closed\r\n");
    // 60 bytes leave room for the 56-byte font header and four bytes more, so this damage differs
    // from a file too short for its header.
    Write("damaged.wab", std::string(60, '\0'));
    // The command lines themselves are valid, which is why the status is 1 and not 2. The exports
    // carry --format because neither "old" nor "book.wab" tells one. Two cases name the same file
    // as source and output.
    const struct {
        std::vector<std::string> line;
        std::string message;
    } cases[] = {
        {{"book", "import-contacts", Path("missing.vcf"), Path("old")}, "missing.vcf"},
        {{"book", "import-contacts", Path("notcards.vcf"), Path("old")},
         "cannot be read: line 1 is outside any card; nothing was imported"},
        {{"book", "import-contacts", Path("open.csv"), Path("old")},
         "the quoted field that starts on line 2 has no closing quote"},
        {{"book", "import-contacts", Path("old"), Path("old")}, "is the file being read"},
        {{"book", "export-contacts", Path("book.wab"), Path("book.wab"), "--format", "csv"},
         "is the file being read"},
        {{"book", "export-contacts", Path("damaged.wab"), Path("old"), "--format", "vcard"},
         "is damaged from byte"},
        {{"book", "export-contacts", Path("missing.wab"), Path("old"), "--format", "vcard"},
         "missing.wab"},
    };
    // Taken once before the loop, since book.wab is the source of one case and also its output.
    // Both files are compared after every case, so the case that changed one is the case that
    // fails.
    const std::string book = Read("book.wab");
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(c.line);
        EXPECT_EQ(outcome.status, 1) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        EXPECT_EQ(Read("old"), "old");
        EXPECT_EQ(Read("book.wab"), book);
    }
}

} // namespace
} // namespace brindle::cli
