// The tool where a file is not what it seems: missing volumes, a full disk,
// pipes and devices given as files, control characters inside a file, and
// the permissions of what it extracts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "launcher/archive/Packer.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleFaults = ToolTest;

// Returns the permission bits with setuid, setgid and sticky, and masks off the file type. The
// zeroed struct makes the result 0 when stat fails, as EXPECT_EQ reports the failure but lets the
// function go on.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the umask for one test, then restores it.
class ScopedUmask {
public:
    // umask returns the mask it replaces, so one call both sets the new one and yields the old.
    // The mask belongs to the whole process and would otherwise carry over into later tests.
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }
    // A copy would restore the old mask a second time, possibly while the first object is still in
    // use.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t old_;
};

TEST_F(BrindleFaults, AMissingVolumeIsNamed) {
    std::string data;
    // The 400 numbers all differ, so the packed data stays large enough to need several volumes of
    // 300 bytes; a repeated character could shrink into one.
    for (int k = 0; k < 400; ++k)
        data += std::to_string(k * 7919) + " ";
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), data), "");
    ASSERT_EQ(
        RunTool({"archive", "pack", Path("in.txt"), Path("r.arc"), "--volume-size", "300"}).status,
        0);
    ASSERT_TRUE(std::filesystem::exists(Path("r.arc.2")));
    std::filesystem::remove(Path("r.arc.2"));
    const Outcome outcome = RunTool({"archive", "extract", Path("r.arc"), Path("out.txt")});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "brindle: volume " + Path("r.arc.2") + " is missing\n");
    EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
}

TEST_F(BrindleFaults, AFullDiskIsNoDamagedArchive) {
    // The disk fills within the last piece written, when the output closes,
    // and part way, in a member too large to be held before it is written.
    const struct {
        std::size_t size;
        // The fault strikes after 1000 of 5000 bytes, then after 614400 of 1048576.
        std::size_t fullAfter;
    } cases[] = {{5000, 1000}, {1 << 20, 600 << 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        ASSERT_EQ(
            WriteFileAtomically(Path("a.arc"), PackArchive(std::string(c.size, 'x'), {}).front()),
            "");
        ASSERT_EQ(WriteFileAtomically(Path("out.txt"), "old"), "");
        // Declared after the set-up writes so that they are not hit by it, and inside the loop so
        // that it ends before the next case writes its files.
        const ScopedWriteFault full({WriteFault::At::Write, c.fullAfter, ENOSPC});
        const Outcome outcome = RunTool({"archive", "extract", Path("a.arc"), Path("out.txt")});
        EXPECT_EQ(outcome.status, 1);
        // The number comes from ENOSPC because its value is up to the platform. The exact
        // comparison also rules out any words about a damaged archive.
        EXPECT_EQ(outcome.err, std::to_string(ENOSPC) + " No space left on device\n");
        EXPECT_EQ(ReadWholeFile(Path("out.txt")).data, "old");
    }
}

TEST_F(BrindleFaults, ExtractedFilesTakeTheUsualPermissions) {
    const ScopedUmask mask(022);
    // A new file gets 0666 less the umask 022, which is 0644. An existing file keeps its own mode,
    // so 0600 is not widened. The lowest attribute bit then takes away all write permission: 0644
    // becomes 0444, and 0660 becomes 0440.
    const struct {
        const char* output;
        std::uint32_t attributes;
        std::optional<mode_t> existing;
        mode_t expected;
    } cases[] = {
        {"new.txt", 0x20, std::nullopt, 0644}, {"locked.txt", 0x21, std::nullopt, 0444},
        {"kept.txt", 0x20, 0640, 0640},        {"private.txt", 0x20, 0600, 0600},
        {"kept-locked.txt", 0x01, 0660, 0440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        PackOptions options;
        options.attributes = c.attributes;
        ASSERT_EQ(WriteFileAtomically(Path("a.arc"), PackArchive("member", options).front()), "");
        if (c.existing) {
            ASSERT_EQ(WriteFileAtomically(Path(c.output), "old"), "");
            // The mode is set with chmod after writing, as chmod is not subject to the umask and
            // gives exactly the value in the table.
            ASSERT_EQ(::chmod(Path(c.output).c_str(), *c.existing), 0);
        }
        const Outcome outcome = RunTool({"archive", "extract", Path("a.arc"), Path(c.output)});
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(ModeOf(Path(c.output)), c.expected);
        EXPECT_EQ(ReadWholeFile(Path(c.output)).data, "member");
    }
}

TEST_F(BrindleFaults, PipesAndDevicesAreNoBooksOrDatabases) {
    // The pipe has no writer and /dev/zero has no end, so the tool has to look at the kind of file
    // before it reads.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* kind;
    } cases[] = {{Path("pipe"), "a pipe"}, {"/dev/zero", "a device"}, {dir_.string(), "a folder"}};
    for (const auto& c : cases) {
        for (const char* tool : {"book", "db"}) {
            SCOPED_TRACE(std::string(tool) + " " + c.path);
            const Outcome outcome = RunTool({tool, "show", c.path});
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err,
                      "brindle: cannot read \"" + c.path + "\": it is " + c.kind + "\n");
        }
    }
}

TEST_F(BrindleFaults, PipesAndDevicesAreNoArchives) {
    // A pipe nobody writes to would hold the open up for good; a volume
    // that turned into one is refused as the archive is.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    // Packed with --stored, the 3000 equal bytes keep their size and fill several volumes of 1000;
    // compressed, they could fit into one and v.arc.1 would not exist.
    ASSERT_EQ(WriteFileAtomically(Path("in.txt"), std::string(3000, 'v')), "");
    ASSERT_EQ(RunTool({"archive", "pack", Path("in.txt"), Path("v.arc"), "--stored",
                       "--volume-size", "1000"})
                  .status,
              0);
    // The volume has to go first, since mkfifo fails on a name that exists.
    std::filesystem::remove(Path("v.arc.1"));
    ASSERT_EQ(::mkfifo(Path("v.arc.1").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        // The path the message must name. It differs from the argument in the last case, where
        // v.arc is given but v.arc.1 is refused.
        std::string refused;
        const char* kind;
    } cases[] = {
        {{"archive", "list", Path("pipe")}, Path("pipe"), "a pipe"},
        {{"archive", "list", Path("pipe"), "--json"}, Path("pipe"), "a pipe"},
        {{"archive", "extract", Path("pipe"), Path("out.txt")}, Path("pipe"), "a pipe"},
        {{"archive", "list", "/dev/zero"}, "/dev/zero", "a device"},
        {{"archive", "extract", "/dev/zero", Path("out.txt")}, "/dev/zero", "a device"},
        {{"archive", "extract", dir_.string(), Path("out.txt")}, dir_.string(), "a folder"},
        {{"archive", "extract", Path("v.arc"), Path("out.txt")}, Path("v.arc.1"), "a pipe"},
    };
    // Counts the folder's entries after the set-up; the empty braces stand for the end iterator.
    const auto before = std::distance(std::filesystem::directory_iterator(dir_), {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[2]);
        // Run with a limit, so that a tool stuck in opening the pipe fails the test instead of
        // stalling it.
        const Outcome outcome = RunToolWithin(20, c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err,
                  "brindle: cannot read \"" + c.refused + "\": it is " + c.kind + "\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), before)
            << "no output and no temporary file";
    }
}

TEST_F(BrindleFaults, ControlCharactersShowAsEscapesInTablesOnly) {
    const std::string evil = "Ev\x1b[2Jil\x07";
    RecordList records;
    ContactRecord record = BlankRecord();
    record[LastName] = evil;
    record[City] = "Tab\there";
    records.Append(record);
    ASSERT_EQ(WriteBook(Path("b.wab"), records, FontRecord::NoFont()), "");
    const Outcome table = RunTool({"book", "show", Path("b.wab")});
    EXPECT_NE(table.out.find("Ev\\x1B[2Jil\\x07"), std::string::npos) << table.out;
    // A tab turns into a blank rather than an escape.
    EXPECT_NE(table.out.find("Tab here"), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find_first_of("\x1b\x07\t"), std::string::npos);
    const Outcome json = RunTool({"book", "show", Path("b.wab"), "--json"});
    // JSON keeps the name unaltered, since its own escapes already make control characters
    // harmless to print. The output is parsed as one object, so the book must hold a single
    // record.
    EXPECT_EQ(nlohmann::json::parse(json.out)["Last Name"], evil);

    InfoDatabase db;
    db.AddItem("Item\x1b", "one\r\ntwo\x1b", "");
    ASSERT_EQ(WriteDatabase(Path("d.dab"), db), "");
    const Outcome listing = RunTool({"db", "show", Path("d.dab")});
    EXPECT_NE(listing.out.find("  Item\\x1B  ("), std::string::npos) << listing.out;
    // The line break inside the text is kept as layout, with each line indented by four blanks,
    // while the ESC beside it is escaped.
    EXPECT_NE(listing.out.find("    one\n    two\\x1B\n"), std::string::npos) << listing.out;

    PackOptions options;
    // ESC ]0; up to BEL is the terminal sequence that sets a window title, so printed raw it would
    // take effect instead of being seen.
    options.memberName = "read\x1b]0;owned\x07.me";
    ASSERT_EQ(WriteFileAtomically(Path("a.arc"), PackArchive("x", options).front()), "");
    const Outcome listed = RunTool({"archive", "list", Path("a.arc")});
    EXPECT_NE(listed.out.find("Member:        read\\x1B]0;owned\\x07.me\n"), std::string::npos)
        << listed.out << listed.err;
    EXPECT_EQ(
        nlohmann::json::parse(RunTool({"archive", "list", Path("a.arc"), "--json"}).out)["name"],
        options.memberName);
}

} // namespace
} // namespace brindle::cli
