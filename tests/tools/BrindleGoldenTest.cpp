// The book commands' outputs byte for byte: every file a command writes, its
// standard output, its messages and its exit status are compared with the
// files in tests/tools/golden/, which were written by the tool before its
// commands read and wrote records one at a time. Inputs are the small files
// there (records.jsonl, people.txt, people-tab.txt, letter.txt), the
// fixture books, a damaged copy of a book and, made here, texts far longer
// than a field holds.
//
// To write the expected files again (only when a command is meant to change
// what it writes), run this test with BRINDLE_WRITE_GOLDEN=1 in the
// environment: it then writes tests/tools/golden/NAME.* instead of
// comparing, and passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files/FileIo.h"
#include "tests/support/TestFolder.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {
namespace {

const std::string kGolden = std::string(BRINDLE_SOURCE_DIR) + "/tests/tools/golden";

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

struct Case {
    std::string name;
    // "{g}" stands for the golden folder, "{t}" for the test's own.
    std::vector<std::string> args;
    std::string input;  // standard input: a file under {g} or {t}, or none
    std::string output; // the file the command writes ("" when it writes to standard output)
};

class BrindleGolden : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts longer than a field can hold, in every kind of column.
        const std::string tooLong(70000, 'x'), longer(80000, 'y'), ignored(300000, 'i');
        Write("long-notes.txt", "Zed," + tooLong + ",\r\nAbe," + longer + ",\r\nMid,short,\r\n");
        Write("long-ignored.txt", "Lee," + ignored + ",Dover\r\nAbe,\r\nKim," + ignored + "\r\n");
        Write("long-kinds.txt", "Lee," + std::string(100000, 'n') + "42.5," + std::string(20, '1') +
                                    "/" + std::string(90000, '7') + "/5/1994/2," + "TRUE" +
                                    ignored + ",\r\n" + "Kim,-" + std::string(70000, '0') + "7," +
                                    "12/25/93,TRUE,\r\n");
        Write("long-last.txt",
              std::string(65535, 'L') + ",ok,\r\n" + std::string(65536, 'M') + ",no,\r\n");
        // A book cut short inside its last record.
        const std::string made = ReadWholeFile(kGolden + "/make.wab").data;
        Write("damaged.wab", made.substr(0, made.size() - 3));
        Write("empty.wab", made.substr(0, 56));
    }

    void Write(const std::string& name, const std::string& data) {
        ASSERT_EQ(WriteFileAtomically(folder_.Path(name), data), "");
    }

    std::string Expand(const std::string& word) const {
        return Replaced(Replaced(word, "{g}", kGolden), "{t}", folder_.Dir().string());
    }

    // Paths in messages are written as {g} and {t}, whichever folder the run had.
    std::string Shown(const std::string& text) const {
        return Replaced(Replaced(text, folder_.Dir().string(), "{t}"), kGolden, "{g}");
    }

    testing::TestFolder folder_;
};

// Compares `actual` (nothing when absent) with the golden file NAME, or
// writes it.
void Check(const std::string& name, const std::optional<std::string>& actual) {
    const std::string path = kGolden + "/" + name;
    if (std::getenv("BRINDLE_WRITE_GOLDEN") != nullptr) {
        if (actual)
            ASSERT_EQ(WriteFileAtomically(path, *actual), "");
        else
            std::filesystem::remove(path);
        return;
    }
    const FileContent expected = ReadWholeFile(path);
    if (!actual) {
        EXPECT_FALSE(expected.ok) << name << " was expected";
        return;
    }
    ASSERT_TRUE(expected.ok) << name << ": " << expected.error;
    if (name.ends_with(".err")) { // messages: short, and best shown whole
        EXPECT_EQ(*actual, expected.data) << name;
        return;
    }
    // Not EXPECT_EQ: the files run to kilobytes of bytes of every kind.
    EXPECT_TRUE(*actual == expected.data)
        << name << " differs from the golden file (" << actual->size() << " bytes against "
        << expected.data.size() << "); first difference at byte "
        << std::mismatch(actual->begin(), actual->end(), expected.data.begin(), expected.data.end())
                   .first -
               actual->begin();
}

TEST_F(BrindleGolden, EveryOutputIsAsTheToolWroteItBefore) {
    const std::string fields = "Last Name,First Name,Ignore Field,Num,Date,Check Box 1,City,Notes";
    const std::string exportFields = "First Name,Last Name,Company Name,Address1,Address2,City,"
                                     "State,Zip Code,Country,Phone,Fax,Email1,Email2,Num,Date,"
                                     "CheckBox1,Check Box 2,Notes,Nonsense,";
    const std::vector<Case> cases = {
        // make reads first, so that the books it writes serve the other cases.
        {"make", {"book", "make", "{t}/out.wab"}, "{g}/records.jsonl", "out.wab"},
        {"make-bad", {"book", "make", "{t}/out.wab"}, "{t}/bad.jsonl", "out.wab"},
        {"export-all",
         {"book", "export", "{g}/make.wab", "{t}/out.txt", "--fields", exportFields},
         "",
         "out.txt"},
        {"export-tab",
         {"book", "export", "{g}/make.wab", "{t}/out.txt", "--fields",
          "Email1,City,Zip Code,Phone,Check Box 1", "--tab"},
         "",
         "out.txt"},
        {"export-font-book",
         {"book", "export", std::string(BRINDLE_FIXTURES) + "/book-font.wab", "{t}/out.txt",
          "--fields", exportFields},
         "",
         "out.txt"},
        {"export-damaged",
         {"book", "export", "{t}/damaged.wab", "{t}/out.txt", "--fields", "Nonsense"},
         "",
         "out.txt"},
        {"export-empty",
         {"book", "export", "{t}/empty.wab", "{t}/out.txt", "--fields", "Last Name"},
         "",
         "out.txt"},
        {"merge", {"book", "merge", "{g}/make.wab", "{g}/letter.txt", "--text"}, "", ""},
        {"merge-font-book",
         {"book", "merge", std::string(BRINDLE_FIXTURES) + "/book-font.wab", "{g}/letter.txt",
          "--text"},
         "",
         ""},
        {"merge-damaged", {"book", "merge", "{t}/damaged.wab", "{g}/letter.txt", "--text"}, "", ""},
        {"merge-empty", {"book", "merge", "{t}/empty.wab", "{g}/letter.txt", "--text"}, "", ""},
        {"import",
         {"book", "import", "{g}/people.txt", "{t}/out.wab", "--fields", fields},
         "",
         "out.wab"},
        {"import-tab",
         {"book", "import", "{g}/people-tab.txt", "{t}/out.wab", "--fields",
          "Last Name,First Name,Ignore Field,City", "--tab"},
         "",
         "out.wab"},
        {"import-no-fields",
         {"book", "import", "{g}/people-tab.txt", "{t}/out.wab", "--fields", ""},
         "",
         "out.wab"},
        {"import-too-long",
         {"book", "import", "{t}/long-notes.txt", "{t}/out.wab", "--fields", "Last Name,Notes"},
         "",
         "out.wab"},
        {"import-long-ignored",
         {"book", "import", "{t}/long-ignored.txt", "{t}/out.wab", "--fields",
          "Last Name,Ignore Field,City"},
         "",
         "out.wab"},
        {"import-long-kinds",
         {"book", "import", "{t}/long-kinds.txt", "{t}/out.wab", "--fields",
          "Last Name,Num,Date,Check Box 1"},
         "",
         "out.wab"},
        {"import-long-name",
         {"book", "import", "{t}/long-last.txt", "{t}/out.wab", "--fields", "Last Name,City"},
         "",
         "out.wab"},
    };
    Write("bad.jsonl", "{\"Last Name\":\"Lee\"}\n{\"First Name\":\"Kim\"}\n{\"Num\":\"x\"}\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder_.Path("out.wab"));
        std::filesystem::remove(folder_.Path("out.txt"));
        std::vector<std::string> args;
        for (const std::string& word : c.args)
            args.push_back(Expand(word));
        std::istringstream in(c.input.empty() ? "" : ReadWholeFile(Expand(c.input)).data);
        std::ostringstream out, err;
        const int status = cli::Run(args, {in, out, err});
        Check(c.name + ".err", "exit " + std::to_string(status) + "\n" + Shown(err.str()));
        if (c.output.empty()) {
            Check(c.name + ".out", out.str());
        } else {
            EXPECT_EQ(out.str(), "");
            const FileContent written = ReadWholeFile(folder_.Path(c.output));
            Check(c.name + std::filesystem::path(c.output).extension().string(),
                  written.ok ? std::optional<std::string>(written.data) : std::nullopt);
        }
    }
}

} // namespace
} // namespace brindle::cli
