// How much memory the book commands hold as the book grows: export and merge
// --text hold one record at a time, so what they hold does not grow with
// the book; import holds nothing of a column it ignores nor more of a text
// than a field can hold, however long the line; make and import hold the
// records packed, under twice the size of the book they write. The bytes are
// counted as the commands allocate them, apart from what the test held
// before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files/FileIo.h"
#include "tests/support/CountingAllocation.h"
#include "tests/support/TestFolder.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {
namespace {

using brindle::testing::PeakBytesOf;

constexpr std::size_t kMB = 1000000;

class StreamingMemory : public ::testing::Test {
protected:
    // `count` records of realistic shape as JSON lines, and the paths of
    // the book made of them and of its export as delimited text.
    struct Book {
        std::string jsonl;
        std::string wab;
        std::string text;
    };
    Book Make(std::size_t count) {
        static const char* const surnames[] = {"Smith", "Johnson", "Garcia", "Nguyen",
                                               "Lee",   "Okafor",  "Brown",  "Martinez"};
        Book book;
        std::ostringstream lines;
        for (std::size_t k = 0; k < count; ++k) {
            lines << R"({"First Name":"Person)" << k % 977 << R"(","Last Name":")"
                  << surnames[k * 7 % 8] << k % 31 << R"(","Address1":")" << k
                  << R"( Main St","City":"Springfield","State":"IL","Zip Code":"6270)" << k % 10
                  << R"(","Phone":"(555) 123-)" << 1000 + k % 9000 << R"(","Email1":"person)" << k
                  << R"(@example.com","Num":)" << k % 100 << R"(,"Date":[1994,5,)" << 1 + k % 28
                  << "]}\n";
        }
        book.jsonl = lines.str();
        book.wab = folder_.Path("book" + std::to_string(count) + ".wab");
        book.text = folder_.Path("book" + std::to_string(count) + ".txt");
        EXPECT_EQ(RunQuiet({"book", "make", book.wab}, book.jsonl), 0);
        EXPECT_EQ(RunQuiet({"book", "export", book.wab, book.text, "--fields", kFields}), 0);
        return book;
    }

    static int RunQuiet(const std::vector<std::string>& args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        return cli::Run(args, {in, out, err});
    }

    // The most the command held while it ran.
    static std::size_t PeakOf(const std::vector<std::string>& args, const std::string& input = "",
                              int expected = 0) {
        std::istringstream in(input);
        // Standard output is counted, not kept: only the command's own memory counts.
        class Discard : public std::streambuf {
            int_type overflow(int_type c) override { return traits_type::not_eof(c); }
            std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
        } discard;
        std::ostream out(&discard);
        std::ostringstream err;
        int status = -1;
        const std::size_t peak = PeakBytesOf([&] { status = cli::Run(args, {in, out, err}); });
        EXPECT_EQ(status, expected) << err.str();
        return peak;
    }

    static constexpr const char* kFields = "First Name,Last Name,Address1,City,State,Zip Code,"
                                           "Phone,Email1,Num,Date,CheckBox1";
    testing::TestFolder folder_;
};

TEST_F(StreamingMemory, ExportAndMergeHoldOneRecordWhateverTheBooksSize) {
    const Book small = Make(10000), big = Make(100000);
    const std::string letter = folder_.Path("letter.txt");
    ASSERT_EQ(WriteFileAtomically(letter,
                                  "Dear <<First Name>> <<Last Name>>,\r\n<<Address1>>\r\n"
                                  "<<City>>, <<State>> <<ZipCode>>\r\n<<Num>> <<Date>>\r\n"),
              "");
    const struct {
        const char* what;
        std::vector<std::string> args; // {} for the book
    } cases[] = {
        {"export", {"book", "export", "{}", folder_.Path("out.txt"), "--fields", kFields}},
        {"export --tab",
         {"book", "export", "{}", folder_.Path("out.txt"), "--fields", kFields, "--tab"}},
        {"merge --text", {"book", "merge", "{}", letter, "--text"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::size_t peaks[2] = {};
        for (const int k : {0, 1}) {
            std::vector<std::string> args = c.args;
            args[2] = k == 0 ? small.wab : big.wab;
            peaks[k] = PeakOf(args);
        }
        // Both some buffers' worth, and the same.
        EXPECT_LT(peaks[0], kMB / 2);
        EXPECT_LT(peaks[1], peaks[0] + 64 * 1024) << peaks[0];
    }
}

TEST_F(StreamingMemory, MakeAndImportHoldLessThanTwiceTheBookTheyWrite) {
    const Book book = Make(100000);
    const auto size = std::filesystem::file_size(book.wab);
    const std::size_t make = PeakOf({"book", "make", folder_.Path("made.wab")}, book.jsonl);
    const std::size_t import = PeakOf({"book", "import", book.text, folder_.Path("imported.wab"),
                                       "--fields", StreamingMemory::kFields});
    EXPECT_LT(make, 2 * size) << size;
    EXPECT_LT(import, 2 * size) << size;
}

TEST_F(StreamingMemory, ALongLineTakesNoMoreThanAFieldHolds) {
    // An ignored column and a Notes text, each far longer than a field holds.
    const std::string path = folder_.Path("long.txt");
    std::size_t peaks[2] = {};
    for (const int k : {0, 1}) {
        const std::size_t length = k == 0 ? 2 * kMB : 20 * kMB;
        {
            std::ofstream out(path, std::ios::binary);
            out << "Lee," << std::string(length, 'i') << "," << std::string(length, 'n')
                << ",Dover\r\n";
        }
        // The Notes text is told to be too long for the book.
        peaks[k] = PeakOf({"book", "import", path, folder_.Path("long.wab"), "--fields",
                           "Last Name,Ignore Field,Notes,City"},
                          "", 1);
    }
    EXPECT_LT(peaks[0], kMB / 2);
    EXPECT_LT(peaks[1], peaks[0] + 64 * 1024) << peaks[0];
}

} // namespace
} // namespace brindle::cli
