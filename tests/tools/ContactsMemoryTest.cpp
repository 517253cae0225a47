// import-contacts when memory runs out part way: whichever allocation
// fails, the command either files every record or says so with status 1
// and leaves the book it would have replaced as it was.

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

TEST(ContactsMemory, AnImportThatRunsOutOfMemoryWritesNothing) {
    const testing::TestFolder folder;
    std::string cards, rows = "Last Name,City,Notes\r\n";
    for (const char* name : {"Moe", "Abe", "Zorn", "Kim"}) {
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + std::string(name) + ";;;;\r\nADR:;;;" +
                 std::string(30, 'c') + ";;;\r\nNOTE:a\\nb\r\nEND:VCARD\r\n";
        rows += std::string(name) + "," + std::string(30, 'c') + ",\"a\r\nb\"\r\n";
    }
    ASSERT_EQ(WriteFileAtomically(folder.Path("in.vcf"), cards), "");
    ASSERT_EQ(WriteFileAtomically(folder.Path("in.csv"), rows), "");
    for (const char* input : {"in.vcf", "in.csv"}) {
        SCOPED_TRACE(input);
        const std::vector<std::string> args = {"book", "import-contacts", folder.Path(input),
                                               folder.Path("out.wab")};
        ExpectEachFailedAllocationTold(folder, args, "", 4);
    }
}

} // namespace
} // namespace brindle::cli
