/*
 * Runs the archive commands of the tool on files in the test's folder and checks exit status,
 * printed text and the files left behind. Packing is proved by extracting again and comparing
 * bytes, while the failure tests compare files before and after. Throughout, status 1 stands for
 * an operation that failed and status 2 for a command line that was not accepted.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "kit/files/FileIo.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleArchive = ToolTest;

// Sends one text of 71,690 bytes through pack, list and extract under each set of options. The
// rounds share r.arc and copy.txt, so each also writes over the results of the round before.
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
        // The test for empty options must come first, as the first round has no options[0] to look
        // at. Only the "--stored" round expects false.
        EXPECT_EQ(header["compressed"], options.empty() || options[0] != "--stored");

        const Outcome extracted = RunTool({"archive", "extract", Path("r.arc"), Path("copy.txt")});
        EXPECT_EQ(extracted.status, 0) << extracted.err;
        EXPECT_EQ(extracted.out, "0 success\n");
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts in full.
        EXPECT_TRUE(ReadWholeFile(Path("copy.txt")).data == data);
    }
    // r.arc now comes from the last round, the one with volumes, and is listed here in the form
    // meant for people instead of JSON.
    EXPECT_NE(RunTool({"archive", "list", Path("r.arc")}).out.find("Member:        README.TXT"),
              std::string::npos);
}

TEST_F(BrindleArchive, FailuresGiveTheCodeAndKeepAnExistingOutput) {
    ASSERT_EQ(WriteFileAtomically(Path("plain.txt"), "just text\n"), "");
    ASSERT_EQ(WriteFileAtomically(Path("keep.txt"), "precious"), "");
    // The output already exists, so this shows that a source that is no archive is refused without
    // touching what the output held.
    const Outcome notArchive = RunTool({"archive", "extract", Path("plain.txt"), Path("keep.txt")});
    EXPECT_EQ(notArchive.status, 1);
    EXPECT_EQ(notArchive.err, "900 Not an ARCV file\n");
    EXPECT_EQ(ReadWholeFile(Path("keep.txt")).data, "precious");

    const Outcome missing = RunTool({"archive", "extract", Path("none.arc"), Path("x")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("2 No such file"), std::string::npos) << missing.err;

    EXPECT_EQ(RunTool({"archive", "list", Path("plain.txt")}).status, 1);
    EXPECT_EQ(RunTool({"archive", "pack", Path("none"), Path("y.arc")}).status, 1);
    // A chunk size of 0 is an error of the command line, hence 2 and not 1, although the source
    // file is there and readable.
    EXPECT_EQ(
        RunTool({"archive", "pack", Path("plain.txt"), Path("y.arc"), "--chunk-size", "0"}).status,
        2);
    // The two entries are plain.txt and keep.txt. The count also shows that the failed commands
    // left no x or y.arc.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2)
        << "no temporary files left";
}

TEST_F(BrindleArchive, ExtractWritesThroughLinksAndRefusesReadOnlyTargets) {
    ASSERT_EQ(WriteFileAtomically(Path("README.TXT"), "read me\r\n"), "");
    ASSERT_EQ(RunTool({"archive", "pack", Path("README.TXT"), Path("r.arc")}).status, 0);
    ASSERT_EQ(WriteFileAtomically(Path("real.txt"), "old"), "");
    // The link's target is relative, so it is looked up in the link's own folder, where real.txt
    // lies.
    std::filesystem::create_symlink("real.txt", Path("link.txt"));
    const Outcome linked = RunTool({"archive", "extract", Path("r.arc"), Path("link.txt")});
    EXPECT_EQ(linked.status, 0) << linked.err;
    // Renaming a finished temporary file onto link.txt would replace the link itself and leave
    // real.txt old. Both checks are needed: the link is still a link, and the new bytes are in its
    // target.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadWholeFile(Path("real.txt")).data, "read me\r\n");

    ASSERT_EQ(WriteFileAtomically(Path("keep.txt"), "precious"), "");
    std::filesystem::permissions(Path("keep.txt"), std::filesystem::perms::owner_read);
    const Outcome refused = RunTool({"archive", "extract", Path("r.arc"), Path("keep.txt")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "brindle: cannot write \"" + Path("keep.txt") + "\": Permission denied\n");
    EXPECT_EQ(ReadWholeFile(Path("keep.txt")).data, "precious");
    // README.TXT, r.arc, real.txt, link.txt and keep.txt make five; the link counts as an entry of
    // its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 5)
        << "no temporary files left";
}

TEST_F(BrindleArchive, NoCommandWritesOverWhatItReads) {
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), std::string(300, 'v')), "");
    // 300 stored bytes at 100 to a volume cannot fit in one file. The cases below need v.arc.2, so
    // its presence is checked before they run.
    ASSERT_EQ(RunTool({"archive", "pack", Path("in.txt"), Path("v.arc"), "--stored",
                       "--volume-size", "100"})
                  .status,
              0);
    ASSERT_TRUE(std::filesystem::exists(Path("v.arc.2")));
    ASSERT_EQ(RunTool({"archive", "pack", Path("in.txt"), Path("one.arc")}).status, 0);
    std::filesystem::create_symlink("one.arc", Path("link.arc"));
    std::filesystem::create_hard_link(Path("in.txt"), Path("hard.txt"));
    // Named like a volume, but of no number a volume can have.
    ASSERT_EQ(WriteFileAtomically(Path("v.arc.99999999999999999999"), "x"), "");
    // Each case is a command, its source, its output and then any options; only the two names are
    // turned into paths. Links of both kinds are there because different names can mean the same
    // file. In the last case the output named is v.arc, but its second volume would be v.arc.2,
    // the very file being packed.
    const std::vector<std::string> cases[] = {
        {"extract", "one.arc", "one.arc"},
        {"extract", "one.arc", "link.arc"},
        {"extract", "link.arc", "one.arc"},
        {"extract", "v.arc", "v.arc.2"}, // a volume read after the first
        {"pack", "in.txt", "in.txt"},
        {"pack", "in.txt", "hard.txt"},
        {"pack", "v.arc.2", "v.arc", "--volume-size", "100"},
    };
    // Each file's size and a hash of its bytes, short enough to be shown.
    const auto snapshot = [&] {
        // The map is ordered by name, so two snapshots compare equal whatever order the folder is
        // read in, and a file added or removed shows as well as a changed one.
        std::map<std::string, std::pair<std::size_t, std::size_t>> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string data = ReadWholeFile(entry.path().string()).data;
            files[entry.path().filename().string()] = {data.size(), std::hash<std::string>()(data)};
        }
        return files;
    };
    // One snapshot serves all cases, since each of them must leave the folder exactly as it found
    // it.
    const auto before = snapshot();
    for (const auto& c : cases) {
        std::vector<std::string> args = {"archive", c[0], Path(c[1]), Path(c[2])};
        args.insert(args.end(), c.begin() + 3, c.end());
        SCOPED_TRACE(c[0] + " " + c[1] + " " + c[2]);
        const Outcome outcome = RunTool(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.err.find("is the file being read; choose another output"),
                  std::string::npos)
            << outcome.err;
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
} // namespace brindle::cli
