// Packing as the data streams in: the compressor fed in pieces of any size
// makes the stream it makes of the whole, and a file packed from disk is, byte
// for byte, the archive built whole in memory; a set that cannot be made
// leaves the old one as it was.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <sys/stat.h>

#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Packer.h"
#include "launcher/archive/VolumeSet.h"
#include "tests/support/ArchiveData.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

using testing::RandomBytes;

std::string Text(std::size_t size) {
    return testing::InstallerText(size, 7);
}

// Output is taken after each Feed, so the stream is gathered in fragments. The last Take has to
// follow Finish, which lets out what the compressor still held back. For empty data the loop never
// runs and Finish alone makes the stream. A piece of 0 would keep the loop from ending; the last
// piece may be short, as 10 bytes in pieces of 4 go in as 4, 4 and 2.
std::string CompressInPieces(const std::string& data, std::size_t piece) {
    StreamCompressor compressor;
    std::string out;
    for (std::size_t at = 0; at < data.size(); at += piece) {
        compressor.Feed(std::string_view(data).substr(at, piece));
        out += compressor.Take();
    }
    compressor.Finish();
    return out + compressor.Take();
}

TEST(StreamCompressor, AnyPiecesGiveTheWholeStream) {
    const struct {
        const char* name;
        std::string data;
    } inputs[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"two blanks", "  "},
        {"a run", std::string(9000, 'a')},
        {"blanks, matched from the window", std::string(5000, ' ') + "end"},
        {"text", Text(20000)},
        {"random", RandomBytes(20000, 1)},
        // Several times the window and the slices the compressor keeps, so
        // that old bytes are dropped and the match chains wrap.
        {"long and mixed",
         Text(150000) + RandomBytes(30000, 2) + std::string(3000, ' ') + Text(90000)},
    };
    // The sizes sit on both sides of 63, 4096 and 65536, where an error of one at a limit would
    // show.
    const std::size_t pieces[] = {1, 2, 3, 7, 62, 63, 64, 4095, 4096, 4097, 65535, 65537};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        const std::string whole = Compress(input.data);
        for (const std::size_t piece : pieces) {
            // A piece longer than the data would be one feed of the whole again, so it is skipped.
            // Size 1 is kept whatever the length, or the empty input would never be run: "x" is
            // tried with 1 only, the two blanks with 1 and 2.
            if (piece > input.data.size() && piece != pieces[0]) continue;
            SCOPED_TRACE(piece);
            const std::string stream = CompressInPieces(input.data, piece);
            EXPECT_EQ(stream.size(), whole.size());
            // Comparing inside EXPECT_TRUE keeps a failure from printing both binary streams; the
            // sizes above already hint at where they part.
            EXPECT_TRUE(stream == whole);
        }
    }
}

TEST(VolumeSet, OverwritesWhereverTheBytesAre) {
    const testing::TestFolder folder;
    const std::string path = folder.Path("v.arc");
    VolumeSet volumes(path);
    ASSERT_EQ(volumes.Begin(), "");
    // The first bytes go to the file once the next would not fit the buffer;
    // the overwrite then falls half on the file, half in the buffer.
    ASSERT_EQ(volumes.Append(std::string(65530, 'a')), "");
    ASSERT_EQ(volumes.Append(std::string(100, 'b')), "");
    // The range covers offsets 65520 to 65539: ten bytes over the last of the 65530 'a's and ten
    // over the first 'b's, which leaves 90 of the 100.
    ASSERT_EQ(volumes.Overwrite(0, 65520, std::string(20, 'x')), "");
    ASSERT_EQ(volumes.Begin(), "");
    ASSERT_EQ(volumes.Append("second"), "");
    // The arguments are the volume's number, the offset in it and the new bytes, so offset 1 turns
    // "second" into "sECond".
    ASSERT_EQ(volumes.Overwrite(1, 1, "EC"), "");
    // The first volume stays open for its header.
    ASSERT_EQ(volumes.Overwrite(0, 0, "head"), "");
    EXPECT_FALSE(fs::exists(path)) << "nothing in place before the commit";
    ASSERT_EQ(volumes.Commit(), "");
    // "head" and 65516 'a's make up the 65520 bytes before the overwritten range, so an overwrite
    // that moved or lengthened anything would show here.
    EXPECT_TRUE(ReadWholeFile(path).data ==
                "head" + std::string(65516, 'a') + std::string(20, 'x') + std::string(90, 'b'));
    EXPECT_EQ(ReadWholeFile(VolumePath(path, 1)).data, "sECond");

    // Writing over what was never written fails the set for good.
    VolumeSet shortSet(folder.Path("s.arc"));
    ASSERT_EQ(shortSet.Begin(), "");
    ASSERT_EQ(shortSet.Append("abc"), "");
    // Only three bytes are there, and two bytes at offset 2 would end at 4, one past the end.
    EXPECT_NE(shortSet.Overwrite(0, 2, "CD"), "");
    // The failed overwrite is remembered: although "abc" itself went in well, the commit is
    // refused and no file appears under the final name.
    EXPECT_NE(shortSet.Commit(), "");
    EXPECT_FALSE(fs::exists(folder.Path("s.arc")));
}

// Packs a file from disk and reads the result back. Packed writes input.dat, lets PackFile make
// a.arc from it and returns the volumes' bytes; AsFromDisk turns the same options into those
// PackArchive needs for an equal archive. Folder takes a snapshot, so that a test can tell whether
// anything else was left or changed.
class PackFromDisk : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Packs `data` from a file and returns the volumes written.
    std::vector<std::string> Packed(const std::string& data, const PackOptions& options,
                                    std::string& error) {
        // EXPECT is used since the ASSERT macros return without a value and so do not compile in a
        // function that returns one.
        EXPECT_EQ(WriteFileAtomically(Path("input.dat"), data), "");
        error = PackFile(Path("input.dat"), Path("a.arc"), options);
        return Volumes();
    }
    std::vector<std::string> Volumes() const {
        std::vector<std::string> files;
        // Volumes are counted from 0 up to the first name not in use, so leftovers of an earlier
        // set would be read as part of this one. The tests remove them for that reason.
        while (fs::exists(VolumePath(Path("a.arc"), files.size())))
            files.push_back(ReadWholeFile(VolumePath(Path("a.arc"), files.size())).data);
        return files;
    }
    // What PackArchive makes of the input file: its date and attributes.
    PackOptions AsFromDisk(PackOptions options) const {
        // The time is read from input.dat itself, so this must run after Packed has written the
        // file and before anything writes it again.
        struct stat info {};
        EXPECT_EQ(::stat(Path("input.dat").c_str(), &info), 0);
        options.dateTime = FatDateTime(info.st_mtime);
        options.attributes = 0x20;
        // A member name given in the options wins; only an empty one is replaced by the file's own
        // name.
        if (options.memberName.empty()) options.memberName = "input.dat";
        return options;
    }
    // Maps each name to its content, so two equal snapshots mean that nothing was added, removed
    // or rewritten. A folder is entered as a mark only; what lies inside it is not looked at.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder_.Dir()))
            files[entry.path().filename().string()] =
                entry.is_regular_file() ? ReadWholeFile(entry.path().string()).data : "<folder>";
        return files;
    }

    testing::TestFolder folder_;
};

TEST_F(PackFromDisk, WritesWhatPackArchiveBuilds) {
    const std::string mixed = Text(100000) + RandomBytes(40000, 3) + Text(60000);
    // By their use in the case names, the options are: compress or store, chunk size, volume size,
    // member name, date and attributes. A size of 0 sets no limit, so {true, 0, 0} gives one chunk
    // in one file.
    const struct {
        const char* name;
        std::string data;
        PackOptions options;
    } cases[] = {
        {"empty, compressed", "", {}},
        {"empty, stored, in volumes", "", {false, 10, 100, "", 0, 0}},
        {"one byte", "x", {}},
        {"text, one chunk", Text(30000), {}},
        {"mixed, one chunk", mixed, {true, 0, 0, "LONG.NAME", 0, 0}},
        {"chunks within one file", mixed, {true, 1000, 0, "", 0, 0}},
        {"chunks and volumes", mixed, {true, 700, 2500, "", 0, 0}},
        {"a chunk per volume", mixed, {true, 0, 30000, "", 0, 0}},
        {"chunks larger than volumes", mixed, {true, 5000, 1234, "", 0, 0}},
        {"stored in chunks", mixed, {false, 16385, 0, "", 0, 0}},
        {"stored, chunks ending at volume ends", mixed, {false, 7000, 70000, "", 0, 0}},
        {"stored, ending at a volume's end", Text(60000), {false, 1000, 20000, "", 0, 0}},
        {"stored, one byte per chunk", Text(3000), {false, 1, 1000, "", 0, 0}},
        {"compressed, large chunks across buffers", mixed, {true, 70000, 0, "", 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::vector<std::string> files = Packed(c.data, c.options, error);
        ASSERT_EQ(error, "");
        // Built only now because AsFromDisk needs the input.dat that Packed has just written.
        const std::vector<std::string> built = PackArchive(c.data, AsFromDisk(c.options));
        ASSERT_EQ(files.size(), built.size());
        for (std::size_t k = 0; k < files.size(); ++k)
            EXPECT_TRUE(files[k] == built[k]) << "volume " << k;
        // Without this a case with fewer volumes than the one before would find the old ones
        // behind its own.
        for (std::size_t k = 0; k < files.size(); ++k)
            fs::remove(VolumePath(Path("a.arc"), k));
        EXPECT_EQ(Folder().size(), 1u) << "only the input, no temporary file left";
    }
}

TEST_F(PackFromDisk, ASetThatCannotBeMadeLeavesTheOldOne) {
    const std::string data = Text(200000) + RandomBytes(100000, 4);
    // Stored data cannot shrink, so the volume count follows from the size: 150000 bytes need two
    // volumes of 90000, while the full 300000 need at least four. The second pack therefore has to
    // reach volume number 2, which the first never made.
    const PackOptions options{false, 30000, 90000, "", 0, 0};
    std::string error;
    ASSERT_EQ(Packed(data.substr(0, 150000), options, error).size(), 2u);
    ASSERT_EQ(error, "");
    ASSERT_EQ(WriteFileAtomically(Path("input.dat"), data), "");

    const struct {
        const char* name;
        std::function<void()> hinder;
        const char* reason;
    } cases[] = {
        {"a later volume's name is taken by a folder",
         [&] { fs::create_directory(VolumePath(Path("a.arc"), 2)); }, "a.arc.2"},
        {"the disk fills up in the third volume",
         [] {
             // Two full volumes take 180000 bytes, so a limit of 200000 falls in the third.
             InjectWriteFault({WriteFault::At::Write, 200000, ENOSPC});
         },
         std::strerror(ENOSPC)},
        {"the volumes cannot be closed",
         [] {
             InjectWriteFault({WriteFault::At::Close, 0, EIO});
         },
         std::strerror(EIO)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hinder();
        // Taken after the hindrance is set up, so that the folder in the way counts as part of the
        // expected state.
        const auto before = Folder();
        error = PackFile(Path("input.dat"), Path("a.arc"), options);
        // The fault is set outside the packer and would stay for later writes, so it is cleared
        // before anything is checked.
        InjectWriteFault({});
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(Folder(), before) << "the old set whole, and nothing else";
        // Clears away the folder of the first case. In the others nothing has this name, as the
        // old set has only volumes 0 and 1, and remove_all accepts that.
        fs::remove_all(VolumePath(Path("a.arc"), 2));
    }
}

TEST_F(PackFromDisk, AFileTooLargeForTheHeaderIsRefusedUpFront) {
    // Sparse: the size is there without the disk space or the time to read it.
    ASSERT_EQ(WriteFileAtomically(Path("huge.dat"), ""), "");
    // 2^32 is one more than an unsigned 32-bit number can hold.
    fs::resize_file(Path("huge.dat"), std::uintmax_t{1} << 32);
    EXPECT_EQ(PackFile(Path("huge.dat"), Path("a.arc"), {}),
              "\"" + Path("huge.dat") + "\" is too large for an archive");
    // The one entry is huge.dat itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Dir()), fs::directory_iterator()), 1)
        << "nothing written";
}

} // namespace
} // namespace brindle
