#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/format/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleArchive = ToolTest;

TEST_F(BrindleArchive, PackListExtract) {
    std::string data;
    for (int k = 0; k < 3000; ++k)
        data += "line " + std::to_string(k % 97) + " of the read-me\r\n";
    ASSERT_EQ(WriteFileAtomically(Path("README.TXT"), data), "");
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{},
          {"--stored"},
          {"--chunk-size", "100"},
          {"--chunk-size", "300", "--volume-size", "1000"}}) {
        std::vector<std::string> args = {"archive", "pack", Path("README.TXT"), Path("r.arc")};
        args.insert(args.end(), options.begin(), options.end());
        const Outcome packed = RunTool(args);
        ASSERT_EQ(packed.status, 0) << packed.err;

        const Outcome listed = RunTool({"archive", "list", Path("r.arc"), "--json"});
        ASSERT_EQ(listed.status, 0) << listed.err;
        const auto header = nlohmann::json::parse(listed.out);
        EXPECT_EQ(header["name"], "README.TXT");
        EXPECT_EQ(header["expandedSize"], data.size());
        EXPECT_EQ(header["compressed"], options.empty() || options[0] != "--stored");

        const Outcome extracted = RunTool({"archive", "extract", Path("r.arc"), Path("copy.txt")});
        EXPECT_EQ(extracted.status, 0) << extracted.err;
        EXPECT_EQ(extracted.out, "0 success\n");
        EXPECT_TRUE(ReadWholeFile(Path("copy.txt")).data == data);
    }
    EXPECT_NE(RunTool({"archive", "list", Path("r.arc")}).out.find("Member:        README.TXT"),
              std::string::npos);
}

TEST_F(BrindleArchive, FailuresGiveTheCodeAndKeepAnExistingOutput) {
    ASSERT_EQ(WriteFileAtomically(Path("plain.txt"), "just text\n"), "");
    ASSERT_EQ(WriteFileAtomically(Path("keep.txt"), "precious"), "");
    const Outcome notArchive = RunTool({"archive", "extract", Path("plain.txt"), Path("keep.txt")});
    EXPECT_EQ(notArchive.status, 1);
    EXPECT_EQ(notArchive.err, "900 Not an ARCV file\n");
    EXPECT_EQ(ReadWholeFile(Path("keep.txt")).data, "precious");

    const Outcome missing = RunTool({"archive", "extract", Path("none.arc"), Path("x")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("2 No such file"), std::string::npos) << missing.err;

    EXPECT_EQ(RunTool({"archive", "list", Path("plain.txt")}).status, 1);
    EXPECT_EQ(RunTool({"archive", "pack", Path("none"), Path("y.arc")}).status, 1);
    EXPECT_EQ(
        RunTool({"archive", "pack", Path("plain.txt"), Path("y.arc"), "--chunk-size", "0"}).status,
        2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2)
        << "no temporary files left";
}

TEST_F(BrindleArchive, ExtractWritesThroughLinksAndRefusesReadOnlyTargets) {
    ASSERT_EQ(WriteFileAtomically(Path("README.TXT"), "read me\r\n"), "");
    ASSERT_EQ(RunTool({"archive", "pack", Path("README.TXT"), Path("r.arc")}).status, 0);
    ASSERT_EQ(WriteFileAtomically(Path("real.txt"), "old"), "");
    std::filesystem::create_symlink("real.txt", Path("link.txt"));
    const Outcome linked = RunTool({"archive", "extract", Path("r.arc"), Path("link.txt")});
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadWholeFile(Path("real.txt")).data, "read me\r\n");

    ASSERT_EQ(WriteFileAtomically(Path("keep.txt"), "precious"), "");
    std::filesystem::permissions(Path("keep.txt"), std::filesystem::perms::owner_read);
    const Outcome refused = RunTool({"archive", "extract", Path("r.arc"), Path("keep.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "brindle: cannot write \"" + Path("keep.txt") + "\": Permission denied\n");
    EXPECT_EQ(ReadWholeFile(Path("keep.txt")).data, "precious");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 5)
        << "no temporary files left";
}

} // namespace
} // namespace brindle::cli
