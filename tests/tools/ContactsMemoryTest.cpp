// import-contacts when memory runs out part way: whichever allocation
// fails, the command either files every record or says so with status 1
// and leaves the book it would have replaced as it was.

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
        for (long fail = 0;; ++fail) {
            ASSERT_EQ(WriteFileAtomically(folder.Path("out.wab"), "old"), "");
            std::istringstream in;
            std::ostringstream out, err;
            int status = -1;
            const bool failed = FailingAllocation(fail, [&] {
                status = cli::Run(args, {in, out, err});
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
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Dir()), {}), 3)
                << "a temporary file was left after allocation " << fail;
            if (!failed) break;
        }
    }
}

} // namespace
} // namespace brindle::cli
