// The tool when memory runs out part way through a command: whichever
// allocation fails, the command either does its whole work or says so with
// status 1 and leaves the file it would have replaced as it was, with no
// temporary file beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tests/support/FailingAllocation.h"
#include "tests/support/TestFolder.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {
namespace {

using testing::FailingAllocation;

TEST(BrindleMemory, ACommandThatRunsOutOfMemoryWritesNothing) {
    const testing::TestFolder folder;
    std::string lines, records;
    for (const char* name : {"Moe", "Abe", "Zorn", "Kim"}) {
        lines += std::string(name) + "," + std::string(30, 'c') + ",\r\n";
        records += "{\"Last Name\":\"" + std::string(name) + "\",\"City\":\"" +
                   std::string(30, 'c') + "\"}\n";
    }
    ASSERT_EQ(WriteFileAtomically(folder.Path("in.txt"), lines), "");
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {"book import",
         {"book", "import", folder.Path("in.txt"), folder.Path("out.wab"), "--fields",
          "Last Name,City"},
         ""},
        {"book make", {"book", "make", folder.Path("out.wab")}, records},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (long fail = 0;; ++fail) {
            ASSERT_EQ(WriteFileAtomically(folder.Path("out.wab"), "old"), "");
            std::istringstream in(c.input);
            std::ostringstream out, err;
            int status = -1;
            const bool failed = FailingAllocation(fail, [&] {
                status = cli::Run(c.args, {in, out, err});
            });
            ASSERT_NE(status, -1) << "allocation " << fail << " failed and was thrown";
            if (status == 0) {
                const BookContent book = ReadBook(folder.Path("out.wab"));
                EXPECT_EQ(book.records.Size(), 4) << "allocation " << fail << " failed unnoticed";
                EXPECT_EQ(err.str(), "");
            } else {
                EXPECT_EQ(status, 1) << fail;
                EXPECT_EQ(err.str(), "brindle: Memory is dangerously low.\n") << fail;
                EXPECT_EQ(ReadWholeFile(folder.Path("out.wab")).data, "old") << fail;
            }
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Dir()), {}), 2)
                << "a temporary file was left after allocation " << fail;
            if (!failed) break;
        }
    }
}

} // namespace
} // namespace brindle::cli
