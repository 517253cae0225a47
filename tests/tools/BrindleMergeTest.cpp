/*
 * Merges small books with a letter into text and compares the result whole, then goes through
 * commands that must fail. Both inputs are made anew in each test: the book by the tool's own make
 * command, the letter as raw bytes. The failing cases check the status, a part of the message and
 * that standard output stays empty, and at the end that neither input has changed.
 */
#include <gtest/gtest.h>

#include "kit/files/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

class BrindleMerge : public ToolTest {
protected:
    // Makes the book by running the tool on one JSON object per line and returns its path; empty
    // text gives a book without records. A failure is recorded but does not stop the test, so
    // later checks may fail because of it.
    std::string MakeBook(const std::string& name, const std::string& jsonLines) {
        const Outcome made = RunTool({"book", "make", Path(name)}, jsonLines);
        EXPECT_EQ(made.status, 0) << made.err;
        return Path(name);
    }
    std::string MakeLetter(const std::string& name, const std::string& bytes) {
        EXPECT_EQ(WriteFileAtomically(Path(name), bytes), "");
        return Path(name);
    }
};

TEST_F(BrindleMerge, TextHasOneLetterPerRecordSeparatedByAFormFeedLine) {
    const std::string book =
        MakeBook("b.wab", R"({"First Name":"Zo\u00eb","Last Name":"Zorn","Notes":"a\r\nb"})"
                          "\n"
                          R"({"First Name":"Ann","Last Name":"Adams","Address2":"Apt 2"})"
                          "\n");
    // Windows-1252 letter bytes, CR LF line ends, an empty line kept.
    const std::string letter = MakeLetter("l.txt", "Dear <<First Name>> <<Last Name>>,\r\n"
                                                   "<<Address2>>\r\n"
                                                   "\r\n"
                                                   "<<Notes>> \x93quoted\x94\r\n");
    const Outcome merged = RunTool({"book", "merge", book, letter, "--text"});
    ASSERT_EQ(merged.status, 0) << merged.err;
    // Adams comes before Zorn although the book was given them the other way round. Zorn has no
    // Address2, and the line holding only that field is dropped, leaving just the letter's own
    // empty line. Adams has no Notes, but that line has other text and stays, with its leading
    // space. The form feed stands between letters, not after the last.
    EXPECT_EQ(merged.out, "Dear Ann Adams,\n"
                          "Apt 2\n"
                          "\n"
                          " \u201cquoted\u201d\n"
                          "\f\n"
                          "Dear Zo\u00eb Zorn,\n"
                          "\n"
                          "a\nb \u201cquoted\u201d\n");
    EXPECT_EQ(merged.err, "");
}

TEST_F(BrindleMerge, NothingToMergeAndMissingFilesAreToldWithAFailingStatus) {
    const std::string book = MakeBook("b.wab", "{\"Last Name\":\"Lee\"}\n");
    const std::string empty = MakeBook("empty.wab", "");
    const std::string letter = MakeLetter("l.txt", "Hello\r\n");
    const std::string bookBytes = ReadWholeFile(book).data;
    // In the first case the letter is missing too, yet the message is about the empty book: the
    // book is judged first. The last two cases name an input as the output, which must be refused
    // before anything is written.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err; // a part of the message
    } cases[] = {
        {{"book", "merge", empty, Path("none.txt"), "--text"}, 1, "Nothing to print"},
        {{"book", "merge", Path("none.wab"), letter, "--text"}, 1, "none.wab"},
        {{"book", "merge", book, Path("none.txt"), "--text"}, 1, "none.txt"},
        {{"book", "merge", book, dir_.string(), "--text"}, 1, "it is a folder"},
        {{"book", "merge", book}, 2, "book merge"},
        {{"book", "merge", book, letter, "--txt"}, 2, "book merge"},
        {{"book", "merge", book, letter, Path("o.pdf"), "--font", "Serif"}, 1, "FAMILY SIZE"},
        {{"book", "merge", book, letter, Path("o.pdf"), "--paper", "A5"}, 2, "book merge"},
        {{"book", "merge", book, letter, book}, 1, "is the file being read"},
        {{"book", "merge", book, letter, letter}, 1, "is the file being read"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
    // Neither input was written over.
    EXPECT_EQ(ReadWholeFile(letter).data, "Hello\r\n");
    EXPECT_EQ(ReadWholeFile(book).data, bookBytes);
}

} // namespace
} // namespace brindle::cli
