#pragma once
// Runs a command of the tool with each of its allocations failing in turn,
// until one run needs no more than those before it. Whichever allocation
// fails, the command either writes the whole book OUT.wab of `records`
// records, or says that memory ran out with status 1 and leaves OUT.wab
// ("old") and the folder as they were: no temporary file beside it.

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

inline void ExpectEachFailedAllocationTold(const testing::TestFolder& folder,
                                           const std::vector<std::string>& args,
                                           const std::string& input, std::int32_t records) {
    const std::string output = folder.Path("out.wab");
    ASSERT_EQ(WriteFileAtomically(output, "old"), "");
    const auto files = std::distance(std::filesystem::directory_iterator(folder.Dir()), {});
    for (long fail = 0;; ++fail) {
        ASSERT_EQ(WriteFileAtomically(output, "old"), "");
        std::istringstream in(input);
        std::ostringstream out, err;
        int status = -1;
        const bool failed = testing::FailingAllocation(fail, [&] {
            status = Run(args, {in, out, err});
        });
        ASSERT_NE(status, -1) << "allocation " << fail << " failed and was thrown";
        if (status == 0) {
            const BookContent book = ReadBook(output);
            EXPECT_EQ(book.records.Size(), records) << "allocation " << fail << " failed unnoticed";
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_EQ(status, 1) << fail;
            EXPECT_EQ(err.str(), "brindle: Memory is dangerously low.\n") << fail;
            EXPECT_EQ(ReadWholeFile(output).data, "old") << fail;
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Dir()), {}), files)
            << "a temporary file was left after allocation " << fail;
        if (!failed) break;
    }
}

} // namespace brindle::cli
