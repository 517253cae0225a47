/*
 * Saves and reads real files in a temporary folder and checks contents, permissions, links and
 * error texts. A save goes through a temporary file beside its target, so the tests also count
 * folder entries to see that none stays behind. Writing reports by an error text that is empty on
 * success, while reading returns a FileContent whose flags separate a missing file from an
 * unreadable one. Since the umask belongs to the whole process, tests that change it put it back
 * at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "kit/files/FileIo.h"
#include "kit/files/FileReplacement.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

// The mask keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file
// type, so results compare directly with values such as 0640.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

std::size_t EntriesIn(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class FileIo : public ::testing::Test {
public:
    std::string Path(const std::string& name) const { return folder_.Path(name); }
    // An ASSERT in a helper leaves just the helper: the calling test is marked as failed but runs
    // on.
    void Put(const std::string& name, const std::string& data) {
        ASSERT_EQ(WriteFileAtomically(Path(name), data), "");
    }

protected:
    testing::TestFolder folder_;
};

TEST_F(FileIo, SavingThroughLinksReplacesTheRealFileAndKeepsTheLinks) {
    const struct {
        const char* name;
        std::function<void(const FileIo&)> makeLinks; // links to "real"
        const char* saveAt;
        const char* realFile;
    } cases[] = {
        {"absolute link",
         [](const FileIo& t) { fs::create_symlink(t.Path("real"), t.Path("abs")); }, "abs", "real"},
        {"relative link, taken from the link's folder",
         [](const FileIo& t) {
             fs::create_directory(t.Path("sub"));
             // The target of a relative link is resolved from sub, where the link lies, so
             // "../real" names the file one level up. Taken from the working directory it would
             // name something else.
             fs::create_symlink("../real", t.Path("sub/rel"));
         },
         "sub/rel", "real"},
        {"chain of links",
         [](const FileIo& t) {
             fs::create_symlink(t.Path("real"), t.Path("abs"));
             fs::create_symlink("abs", t.Path("first"));
         },
         "first", "real"},
        {"link to nothing creates the file it names",
         [](const FileIo& t) { fs::create_symlink("made", t.Path("dangling")); }, "dangling",
         "made"},
    };
    // umask can be read only by setting it, hence the two calls.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t newFileMode = 0666 & ~mask;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, because several of them create a link of the same
        // name.
        fs::remove_all(folder_.Dir());
        fs::create_directories(folder_.Dir());
        Put("real", "old");
        // 0640 differs from what a new file gets under the common umask 022, which is 0644, so a
        // lost mode shows.
        ASSERT_EQ(::chmod(Path("real").c_str(), 0640), 0);
        c.makeLinks(*this);

        ASSERT_EQ(WriteFileAtomically(Path(c.saveAt), "new"), "");
        EXPECT_TRUE(fs::is_symlink(Path(c.saveAt)));
        EXPECT_EQ(ReadWholeFile(Path(c.realFile)).data, "new");
        EXPECT_EQ(ReadWholeFile(Path(c.saveAt)).data, "new");
        // A replaced file keeps its 0640, while "made" did not exist before and takes the mode the
        // umask leaves.
        EXPECT_EQ(ModeOf(Path(c.realFile)),
                  std::string(c.realFile) == "real" ? 0640u : newFileMode);
        EXPECT_FALSE(fs::is_symlink(Path(c.realFile)));
    }
}

TEST_F(FileIo, FilesTheUserMayNotReplaceAreRefusedAndLeftAlone) {
    Put("readonly", "precious");
    // Renaming over a file needs write permission for the folder alone, so a read-only target is
    // refused only if the writer looks at the file's own permissions.
    ASSERT_EQ(::chmod(Path("readonly").c_str(), 0444), 0);
    fs::create_symlink("readonly", Path("to-readonly"));
    fs::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
    // Two links that name each other never lead to a file, and the system gives up with the error
    // expected below.
    fs::create_symlink("loop-b", Path("loop-a"));
    fs::create_symlink("loop-a", Path("loop-b"));
    // Counted after the whole setup, so that any further entry must come from a refused save.
    const std::size_t entries = EntriesIn(folder_.Dir());

    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {Path("readonly"), "Permission denied"},
        {Path("to-readonly"), "Permission denied"},
        {Path("folder"), "it is a folder"},
        {Path("pipe"), "it is a pipe"},
        {"/dev/null", "it is a device"},
        {Path("loop-a"), "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The message names the path as the caller gave it: for "to-readonly" that is the link,
        // not the file behind it.
        EXPECT_EQ(WriteFileAtomically(c.path, "new"),
                  "cannot write \"" + c.path + "\": " + c.reason);
    }
    EXPECT_EQ(ReadWholeFile(Path("readonly")).data, "precious");
    EXPECT_EQ(ModeOf(Path("readonly")), 0444u);
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_EQ(EntriesIn(folder_.Dir()), entries) << "no temporary file left behind";
}

TEST_F(FileIo, ModesOfReplacedAndNewFiles) {
    Put("kept", "old");
    ASSERT_EQ(::chmod(Path("kept").c_str(), 0640), 0);
    Put("kept", "new");
    EXPECT_EQ(ModeOf(Path("kept")), 0640u);

    // With umask 027 a new file gets 0666 & ~027 = 0640.
    const mode_t previous = ::umask(027);
    Put("fresh", "new");
    ::umask(previous);
    EXPECT_EQ(ModeOf(Path("fresh")), 0640u);
}

TEST_F(FileIo, NamesUpToTheSystemLimitSave) {
    // A dot and ".XXXXXX" around 255 bytes would make a name of 263, beyond the limit, so the
    // temporary name has to be shortened. The second save covers replacing such a file.
    const std::string longest(255, 'n');
    Put(longest, "data");
    Put(longest, "again");
    EXPECT_EQ(ReadWholeFile(Path(longest)).data, "again");
    EXPECT_NE(WriteFileAtomically(Path(longest + "n"), "data"), "");
    EXPECT_EQ(EntriesIn(folder_.Dir()), 1u);

    // The leading dot and ".XXXXXX" take 8 bytes, and the name gets the rest. With a limit of 12
    // that is 4 bytes, "abcd"; with 11 it is 3, which would end inside the two-byte character, so
    // just "ab" is kept.
    const struct {
        std::string name;
        std::size_t nameMax;
        std::string temporary;
    } cases[] = {
        {"a.wab", 255, ".a.wab.XXXXXX"},
        {"abcdef", 12, ".abcd.XXXXXX"},
        {"ab\xC3\xA9", 11, ".ab.XXXXXX"}, // a two-byte character is not cut in half
        {"abcdefgh", 9, ".a.XXXXXX"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TemporaryNameFor(c.name, c.nameMax), c.temporary) << c.name;
}

TEST_F(FileIo, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
    // Opening a pipe for reading normally waits for a writer, so a reader that did not refuse it
    // could hang here.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0666), 0);
    fs::create_symlink("nowhere", Path("dangling"));
    const struct {
        std::string path;
        bool missing;
        std::string reason;
    } cases[] = {
        {Path("none"), true, "No such file or directory"},
        {Path("dangling"), true, "No such file or directory"},
        {folder_.Dir().string(), false, "it is a folder"},
        {"/dev/zero", false, "it is a device"},
        {Path("pipe"), false, "it is a pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FileContent content = ReadWholeFile(c.path);
        EXPECT_FALSE(content.ok);
        EXPECT_EQ(content.missing, c.missing);
        // Only the part from the quoted path on is looked for, which leaves the words before it
        // open.
        EXPECT_NE(content.error.find("\"" + c.path + "\": " + c.reason), std::string::npos)
            << content.error;
        EXPECT_EQ(content.data, "");
    }
    Put("there", "x");
    const FileContent there = ReadWholeFile(Path("there"));
    EXPECT_TRUE(there.ok);
    EXPECT_FALSE(there.missing);
}

} // namespace
} // namespace brindle
