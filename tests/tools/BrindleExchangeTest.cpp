/*
 * Checks book export and book import by running them on files in the test's folder and comparing
 * the text or the records that come out. SetUp writes SmallBook as book.wab before each test, and
 * expected texts, record counts and byte offsets all follow from those three records, so a change
 * to SmallBook reaches most of the tests. Export is judged by the text of its output file, import
 * by reading the new book back with ReadBook, and refusals by status, message and an unchanged
 * folder.
 */
#include <gtest/gtest.h>

#include <map>

#include "contavo/addressbook/BookFile.h"
#include "contavo/exchange/ExchangeFields.h"
#include "kit/files/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

namespace fs = std::filesystem;

// Starts from BlankRecord, so the fields a test does not set hold the same values as those of an
// imported line that lacks them, and RecordsEqual can compare whole records.
ContactRecord Person(const std::string& first, const std::string& last) {
    ContactRecord record = BlankRecord();
    record[FirstName] = first;
    record[LastName] = last;
    return record;
}

// Three records in name order: a blank one, Lee (with the usual values) and
// Zorn (a negative Num, a Windows-1252 byte, the second box).
RecordList SmallBook() {
    RecordList records;
    ContactRecord lee = Person("Ann", "Lee");
    lee[City] = "Boston";
    lee.num = *Real48::FromDouble(12.5);
    // The year is kept as given: 94 here is exported as 3/4/94, while Zorn's 1994 comes out as
    // 12/31/1994.
    lee.year = 94, lee.month = 3, lee.day = 4;
    lee.checkBox1 = 1;
    ContactRecord zorn = Person("Caf\xE9", "Zorn");
    zorn[Notes] = "one\r\ntwo";
    zorn.num = *Real48::FromDouble(-5.25);
    zorn.year = 1994, zorn.month = 12, zorn.day = 31;
    zorn.checkBox2 = 1;
    // Inserted in reverse so that the order must come from InsertSorted. The tests rely on the
    // positions: blank at 0, Lee at 1, Zorn at 2.
    records.InsertSorted(zorn);
    records.InsertSorted(lee);
    records.InsertSorted(BlankRecord());
    return records;
}

// Joins the first count names with commas and puts none at the end: A, B, C with a count of 2
// gives "A,B". The count must not exceed the size of names, as the index is not checked.
std::string Joined(const std::vector<std::string>& names, std::size_t count) {
    std::string list;
    for (std::size_t k = 0; k < count; ++k)
        list += (k > 0 ? "," : "") + names[k];
    return list;
}

class BrindleExchange : public ToolTest {
protected:
    void SetUp() override {
        ASSERT_EQ(WriteBook(Path("book.wab"), SmallBook(), FontRecord::NoFont()), "");
    }

    std::string Read(const std::string& name) const { return ReadWholeFile(Path(name)).data; }
};

TEST_F(BrindleExchange, ExportWritesTheChosenColumnsOfEveryRecordInListOrder) {
    // Num is set flush right in 30 characters: 25 blanks and the five of "12.50" or "-5.25". The
    // blank record's Num is exported as -1.00, which has five characters too, so one padding
    // serves all rows.
    const std::string b25(25, ' ');
    const struct {
        // A name that yields no data still takes up a column. In the last case Ignore Field, the
        // unknown " City" and the empty name each leave a blank one, so Lee's row is
        // "Lee,,,,TRUE," with a separator after every value, the last included.
        std::string fields;
        bool tab;
        std::string expected;
        std::string note; // a part of what standard error says, or nothing
    } cases[] = {
        {"First Name,Last Name,Num,Date,CheckBox1", false,
         ",," + b25 +
             "-1.00,0/0/0,FALSE,\r\n"
             "Ann,Lee," +
             b25 +
             "12.50,3/4/94,TRUE,\r\n"
             "Caf\xE9,Zorn," +
             b25 + "-5.25,12/31/1994,FALSE,\r\n",
         ""},
        {"Last Name,CheckBox2,Notes", true,
         "\tFALSE\t\t\r\nLee\tFALSE\t\t\r\nZorn\tTRUE\tone\r\ntwo\t\r\n", ""},
        // Names are compared exactly: the blank before "City" makes it unknown.
        // The import list's name of a check box is taken as the export's.
        {"Last Name,Ignore Field, City,,Check Box 1", false,
         ",,,,FALSE,\r\nLee,,,,TRUE,\r\nZorn,,,,FALSE,\r\n", "\" City\" is no field name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        std::vector<std::string> args = {"book",          "export",   Path("book.wab"),
                                         Path("out.txt"), "--fields", c.fields};
        // Position 4 lies just before --fields, so the option does not come between --fields and
        // its list.
        if (c.tab) args.insert(args.begin() + 4, "--tab");
        const Outcome exported = RunTool(args);
        // An unknown field name brings only a note on standard error; the export still succeeds.
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(Read("out.txt"), c.expected);
        if (c.note.empty()) {
            EXPECT_EQ(exported.err, "");
        } else {
            EXPECT_NE(exported.err.find(c.note), std::string::npos) << exported.err;
            EXPECT_EQ(exported.err.find("\"Check Box 1\" is no"), std::string::npos);
            EXPECT_EQ(exported.err.find("\"Ignore Field\" is no"), std::string::npos);
        }
    }
}

TEST_F(BrindleExchange, ImportFilesEachLineByNameIntoABookWithoutFont) {
    // The lines end in CR LF, LF, or CR alone, and each ending must be taken as one line break.
    // The byte 1A ends the text, so the line with "After" is not imported. That byte has a literal
    // of its own because a hex escape takes in all hex digits that follow, and the "Af" of "After"
    // would become part of it.
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), "Kim,Ann,TRUE,\r\n"
                                                  "Lee,Bo,FALSE\n"
                                                  "Abe,Caf\xE9,TRUE,extra,columns\r"
                                                  "Moe,,   -2.5\r\n"
                                                  "\x1A"
                                                  "After,Ctrl-Z\r\n"),
              "");
    const Outcome imported = RunTool({"book", "import", Path("in.txt"), Path("out.wab"), "--fields",
                                      "Last Name,First Name,Check Box 1"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Only Abe's line counts, with five columns for three fields. Kim's closing comma, which
    // export writes too, is not taken as a fourth column.
    EXPECT_EQ(imported.err, "brindle: 1 line had more columns than the fields chosen.\n");

    ContactRecord abe = Person("Caf\xE9", "Abe");
    abe.checkBox1 = 1;
    ContactRecord kim = Person("Ann", "Kim");
    kim.checkBox1 = 1;
    const ContactRecord lee = Person("Bo", "Lee");
    const ContactRecord moe = Person("", "Moe"); // "   -2.5" is no TRUE
    // Listed by last name, not in the order of the text, where Abe comes third: import files
    // records in sorted order.
    const ContactRecord expected[] = {abe, kim, lee, moe};

    const BookContent book = ReadBook(Path("out.wab"));
    ASSERT_EQ(book.status, BookContent::Status::Ok) << book.error;
    EXPECT_FALSE(book.font.HasFont());
    // This must stop the test when it fails, since the loop below dereferences four positions.
    ASSERT_EQ(book.records.Size(), 4);
    for (std::int32_t p = 0; p < 4; ++p)
        EXPECT_TRUE(RecordsEqual(*book.records.At(p), expected[p]))
            << DisplayName(*book.records.At(p));

    // With --tab a comma is text, and a Num column keeps its sign.
    ASSERT_EQ(WriteFileAtomically(Path("tabs.txt"), "Lee, Ann\t   -2.50\t3/4/94\r\n"), "");
    ASSERT_EQ(RunTool({"book", "import", Path("tabs.txt"), Path("tabs.wab"), "--tab", "--fields",
                       "Last Name,Num,Date"})
                  .status,
              0);
    const BookContent tabs = ReadBook(Path("tabs.wab"));
    ASSERT_EQ(tabs.records.Size(), 1);
    const ContactRecord only = *tabs.records.At(0);
    EXPECT_EQ(only[LastName], "Lee, Ann");
    // The blanks before the number are skipped, so padded values as export writes them can be
    // read.
    EXPECT_EQ(only.num.ToDouble(), -2.5);
    EXPECT_EQ(std::tuple(only.year, only.month, only.day), std::tuple(94, 3, 4));
}

TEST_F(BrindleExchange, AnExportImportedBackGivesTheSameRecords) {
    // Every field but the ten "Ignore Field" entries, in the lists' order.
    const std::string out =
        Joined(ExchangeFieldNames(DefaultCheckBox1Caption, DefaultCheckBox2Caption), 18);
    // Both lists hold the same 18 fields in the same order and differ only in what they call the
    // two check boxes, so column k means the same field on the way out and on the way back.
    const std::string in = Joined(ExchangeFieldNames(ImportCheckBox1, ImportCheckBox2), 18);
    RecordList original = SmallBook();
    original.ReplaceAt(2, [&] {
        ContactRecord zorn = *original.At(2);
        zorn[Notes] = "one line"; // a line break in a text would split its line
        return zorn;
    }());
    // Replaces the book from SetUp, whose Zorn has a line break in Notes.
    ASSERT_EQ(WriteBook(Path("book.wab"), original, FontRecord::NoFont()), "");
    for (const bool tab : {false, true}) {
        SCOPED_TRACE(tab ? "tab" : "comma");
        std::vector<std::string> exportArgs = {"book",          "export",   Path("book.wab"),
                                               Path("out.txt"), "--fields", out};
        std::vector<std::string> importArgs = {"book",           "import",   Path("out.txt"),
                                               Path("back.wab"), "--fields", in};
        if (tab) {
            // Here --tab follows the list, while the column test above puts it before --fields:
            // both places are accepted.
            exportArgs.push_back("--tab");
            importArgs.push_back("--tab");
        }
        ASSERT_EQ(RunTool(exportArgs).status, 0);
        ASSERT_EQ(RunTool(importArgs).status, 0);
        const BookContent back = ReadBook(Path("back.wab"));
        ASSERT_EQ(back.records.Size(), original.Size());
        // The numbers -1, 12.5 and -5.25 need no more than the two decimals export writes, so they
        // can come back exactly.
        for (std::int32_t p = 0; p < original.Size(); ++p)
            EXPECT_TRUE(RecordsEqual(*back.records.At(p), *original.At(p))) << p;
    }
}

TEST_F(BrindleExchange, OneListOfFieldsServesExportAndImport) {
    // The export list calls the boxes "CheckBox1", the import list
    // "Check Box 1": both commands take either.
    for (const char* boxes : {"CheckBox1,CheckBox2", "Check Box 1,Check Box 2",
                              "CheckBox1,Check Box 2", "Check Box 1,CheckBox2"}) {
        SCOPED_TRACE(boxes);
        const std::string fields = std::string("Last Name,") + boxes;
        const Outcome exported =
            RunTool({"book", "export", Path("book.wab"), Path("out.txt"), "--fields", fields});
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        EXPECT_EQ(Read("out.txt"), ",FALSE,FALSE,\r\nLee,TRUE,FALSE,\r\nZorn,FALSE,TRUE,\r\n");
        const Outcome imported =
            RunTool({"book", "import", Path("out.txt"), Path("back.wab"), "--fields", fields});
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        const BookContent back = ReadBook(Path("back.wab"));
        // The blank record's line ",FALSE,FALSE," must count as a record too, or the positions
        // compared below would shift.
        ASSERT_EQ(back.records.Size(), 3);
        for (std::int32_t p = 0; p < 3; ++p) {
            const ContactRecord record = *back.records.At(p);
            // Copied in the same statement because the book returned by SmallBook is a temporary
            // that ends with it.
            const ContactRecord original = *SmallBook().At(p);
            EXPECT_EQ(record[LastName], original[LastName]);
            EXPECT_EQ(std::pair(record.checkBox1, record.checkBox2),
                      std::pair(original.checkBox1, original.checkBox2))
                << p;
        }
    }
}

TEST_F(BrindleExchange, NamesInNotesShowControlCharactersAsEscapes) {
    // An escape sequence in a name would otherwise act on the terminal.
    for (const char* command : {"export", "import"}) {
        SCOPED_TRACE(command);
        const std::string input = std::string(command) == "export" ? "book.wab" : "in.txt";
        ASSERT_EQ(WriteFileAtomically(Path("in.txt"), "Lee\r\n"), "");
        // The names hold ESC, BEL, the control character U+009B in its UTF-8 form C2 9B, and a
        // printable é. The literals are split after \x07 and \x9B since the B and the 1 that
        // follow would be read as further hex digits.
        const Outcome outcome = RunTool({"book", command, Path(input), Path("out"), "--fields",
                                         "Last Name,Ev\x1b[2Jil,\x07"
                                         "Bell,C\xC2\x9B"
                                         "1,Caf\xC3\xA9"});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        // The two bytes C2 9B appear as the one escape \x9B, the number of the character, while
        // the é passes through unchanged.
        for (const char* shown : {"\"Ev\\x1B[2Jil\" is no field name", "\"\\x07Bell\" is no",
                                  "\"C\\x9B"
                                  "1\" is no",
                                  "\"Caf\xC3\xA9\" is no"})
            EXPECT_NE(outcome.err.find(shown), std::string::npos) << shown << "\n" << outcome.err;
        EXPECT_EQ(outcome.err.find_first_of("\x1b\x07"), std::string::npos);
        EXPECT_EQ(outcome.err.find("\xC2\x9B"), std::string::npos);
        // Both commands write to "out", so the export's text is removed before the import creates
        // its book there.
        std::filesystem::remove(Path("out"));
    }
}

TEST_F(BrindleExchange, RefusalsSayWhyAndChangeNoFile) {
    // The 56-byte font header, the blank record's 42 bytes and Lee's 54: Zorn's
    // entry starts at byte 152 and loses its end.
    std::string damaged = Read("book.wab");
    // Cutting three bytes leaves the first two entries whole, so the case below shows that export
    // refuses the entire book instead of writing the records it could read.
    damaged.resize(damaged.size() - 3);
    ASSERT_EQ(WriteFileAtomically(Path("damaged.wab"), damaged), "");
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), "Lee,Ann\r\n"), "");
    ASSERT_EQ(WriteFileAtomically(Path("long.txt"), "Lee," + std::string(70000, 'x') + "\r\n"), "");
    // The two outputs exist with known contents, so a refused command that emptied or replaced one
    // would show in the snapshot.
    ASSERT_EQ(WriteFileAtomically(Path("out.txt"), "old text"), "");
    ASSERT_EQ(WriteFileAtomically(Path("out.wab"), "old book"), "");
    fs::create_directory(Path("folder"));

    // "@name" stands for the file of that name in the test's folder.
    const struct {
        std::vector<std::string> args;
        // Status 1 stands for files that cannot be used and 2 for a wrong command line.
        int status;
        std::string message;
    } cases[] = {
        {{"export", "@none.wab", "@out.txt", "--fields", "Last Name"}, 1, "none.wab"},
        {{"export", "@folder", "@out.txt", "--fields", "Last Name"}, 1, "it is a folder"},
        {{"export", "@damaged.wab", "@out.txt", "--fields", "Last Name"},
         1,
         "is damaged from byte 152: record entry 3 at byte 152 runs past the end of the file; "
         "nothing was exported"},
        {{"export", "@book.wab", "@no/such/out.txt", "--fields", "Last Name"}, 1, "out.txt"},
        {{"export", "@book.wab", "@folder", "--fields", "Last Name"}, 1, "folder"},
        {{"export", "@book.wab", "@book.wab", "--fields", "Last Name"},
         1,
         "is the file being read"},
        {{"export", "@book.wab", "@out.txt"}, 2, "needs --fields"},
        {{"export", "@book.wab", "@out.txt", "--fields", ""}, 2, "--fields needs a list"},
        {{"export", "@book.wab", "@out.txt", "--tab", "--fields"}, 2, "--fields needs a list"},
        {{"export", "@book.wab", "@out.txt", "--fields", "City", "--fields", "Zip Code"},
         2,
         "twice"},
        {{"export", "@book.wab", "@out.txt", "--fields", "City", "--csv"},
         2,
         "unknown option --csv"},
        {{"export", "@book.wab"}, 2, "unknown command"},
        {{"import", "@none.txt", "@out.wab", "--fields", "Last Name"}, 1, "none.txt"},
        {{"import", "@folder", "@out.wab", "--fields", "Last Name"}, 1, "it is a folder"},
        {{"import", "@in.txt", "@no/such/out.wab", "--fields", "Last Name"}, 1, "out.wab"},
        {{"import", "@in.txt", "@in.txt", "--fields", "Last Name"}, 1, "is the file being read"},
        {{"import", "@long.txt", "@out.wab", "--fields", "Last Name,Notes"},
         1,
         "a text of 70000 characters is longer than the 65535"},
        {{"import", "@in.txt", "@out.wab", "--fields", ""}, 2, "--fields needs a list"},
        {{"import", "@in.txt", "@out.wab", "--tab"}, 2, "needs --fields"},
    };
    // Maps each path below the test's folder to its contents, going into subfolders, so a leftover
    // temporary file shows up as well as a changed one. Entries that are not regular files count
    // by name only.
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            files[entry.path().string()] =
                entry.is_regular_file() ? ReadWholeFile(entry.path().string()).data : "";
        return files;
    };
    // Taken once, after all input files are written; a later change to the set-up must stay above
    // this line.
    const auto before = snapshot();
    for (const auto& c : cases) {
        std::vector<std::string> args = {"book"};
        // "@out.txt" becomes Path("out.txt"), while options and field lists pass as they are. Path
        // is called here because it belongs to the fixture.
        for (const std::string& arg : c.args)
            args.push_back(arg.starts_with("@") ? Path(arg.substr(1)) : arg);
        // The indexes hold because each case has at least a command and one file, which makes
        // three arguments with "book".
        SCOPED_TRACE(args[1] + " " + args[2] + " " + args.back());
        const Outcome refused = RunTool(args);
        EXPECT_EQ(refused.status, c.status);
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
} // namespace brindle::cli
