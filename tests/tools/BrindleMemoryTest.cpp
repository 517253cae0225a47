// The tool when memory runs out part way through a command: whichever
// allocation fails, the command either does its whole work or says so with
// status 1 and leaves the file it would have replaced as it was, with no
// temporary file beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kit/files/FileIo.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/ToolMemoryCheck.h"

namespace brindle::cli {
namespace {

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
        ExpectEachFailedAllocationTold(folder, c.args, c.input, 4);
    }
}

} // namespace
} // namespace brindle::cli
