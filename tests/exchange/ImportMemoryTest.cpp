// An import that runs out of memory part way says so and keeps the records
// filed before, whichever allocation fails: a failed filing is no record
// silently left out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contavo/exchange/DelimitedText.h"
#include "tests/support/FailingAllocation.h"

namespace brindle {
namespace {

using testing::FailingAllocation;

TEST(ImportMemory, RunningOutOfMemoryIsToldAndKeepsTheRecordsFiledBefore) {
    // Texts longer than a short text's room, so that filing allocates.
    const std::vector<std::string> names = {"Moe", "Abe", "Zorn", "Kim", "Lee"};
    std::string text;
    for (const std::string& name : names)
        text += name + "," + std::string(30, 'c') + ",\r\n";
    ImportLayout layout;
    layout.columns = {"Last Name", "City"};
    for (long fail = 0;; ++fail) {
        ImportResult result;
        bool returned = false;
        const bool failed = FailingAllocation(fail, [&] {
            result = ImportDelimited(text, layout);
            returned = true;
        });
        ASSERT_TRUE(returned) << "allocation " << fail << " failed and was thrown";
        std::vector<std::string> filed;
        result.records.ForEach(
            [&](const ContactRecord& record, std::int32_t) { filed.push_back(record[LastName]); });
        if (result.outOfMemory) {
            // The first lines, in name order.
            ASSERT_LT(filed.size(), names.size()) << fail;
            std::vector<std::string> first(
                names.begin(), names.begin() + static_cast<std::ptrdiff_t>(filed.size()));
            std::sort(first.begin(), first.end());
            EXPECT_EQ(filed, first) << fail;
        } else {
            EXPECT_EQ(filed, (std::vector<std::string>{"Abe", "Kim", "Lee", "Moe", "Zorn"}))
                << "allocation " << fail << " failed unnoticed";
        }
        if (!failed) break;
    }
}

} // namespace
} // namespace brindle
