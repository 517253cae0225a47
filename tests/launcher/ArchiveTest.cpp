/*
 * Packs data in memory, writes the result to a temporary folder and extracts it again, comparing
 * the output bytes, the result codes and what the callback was told. Most tests go through the
 * fixture, whose Extract puts down the volume files and then runs ExtractArchive on the first of
 * them. Damaged input is made by patching, cutting or flipping bytes of a good archive at fixed
 * offsets from its start. The expander is also driven directly in small steps, and archives kept
 * as fixtures check the reader without relying on the packer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/stat.h>

#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Crc32.h"
#include "launcher/archive/ErrorTexts.h"
#include "launcher/archive/Expander.h"
#include "launcher/archive/ExtractArchive.h"
#include "launcher/archive/Packer.h"
#include "tests/support/ArchiveData.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

using testing::RandomBytes;

// The second argument is pinned, so the tests vary nothing but the size.
std::string Text(std::size_t size) {
    return testing::InstallerText(size, 3);
}

// Saying yes to a request for the next volume without touching the buffer means "use the path
// already there"; the last check of ChunkKindsAndVolumes relies on this.
bool AcceptAll(char*, std::uint16_t, const ArchiveHeader&, std::uint16_t, std::uint32_t) {
    return true;
}

// GoogleTest builds a new fixture object for each test, but the cases looped over inside one test
// share the folder: a.arc and out are reused from case to case.
class Archive : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Writes the archive's files, extracts, and returns the code.
    std::int16_t Extract(const std::vector<std::string>& files,
                         const ExtractionCallback& callback = AcceptAll) {
        // Volume 0 has to map to a.arc itself, since that is the path opened below. EXPECT rather
        // than ASSERT, because ASSERT returns without a value and cannot be used in a function
        // that returns one.
        for (std::size_t k = 0; k < files.size(); ++k)
            EXPECT_EQ(WriteFileAtomically(VolumePath(Path("a.arc"), k), files[k]), "");
        // 77 is an arbitrary user value; ResultCodes checks that it reaches the callback
        // unchanged.
        return ExtractArchive(Path("a.arc"), Path("out"), callback, 77);
    }
    std::string Output() const { return ReadWholeFile(Path("out")).data; }

    testing::TestFolder folder_;
};

TEST_F(Archive, RoundTrips) {
    const struct {
        std::string name;
        std::string data;
        // In order: compress or store, chunk length, volume length (0 keeps one file), member
        // name, attributes, packed date and time. The chunk length 16385 is one more than the
        // 16384-byte output block, so chunk edges and block edges do not coincide.
        PackOptions options;
    } cases[] = {
        {"empty", "", {}},
        {"one byte", "x", {}},
        {"all blanks, matched from the blank window", std::string(10000, ' '), {}},
        {"blanks then text", "   " + Text(500), {}},
        {"random, rebuilds the tree", RandomBytes(120000, 1), {}},
        {"text", Text(200000), {}},
        {"chunks of 1 byte", Text(3000), {true, 1, 0, "", 0x20, 0}},
        {"chunks of 7 bytes", RandomBytes(5000, 2) + Text(5000), {true, 7, 0, "", 0x20, 0}},
        {"stored in chunks", Text(40000), {false, 16385, 0, "", 0x20, 0}},
        {"stored, empty", "", {false, 0, 0, "", 0x20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Extract(PackArchive(c.data, c.options)), ExtractOk);
        // Compared inside EXPECT_TRUE so that a mismatch does not print up to 200000 bytes.
        EXPECT_TRUE(Output() == c.data);
    }
    // The limit is 66666 bytes, less than 2.7 bits for each byte of input.
    EXPECT_LT(Compress(Text(200000)).size(), 200000u / 3); // real matches, not literals
}

TEST_F(Archive, ExpanderResumesAnywhere) {
    const std::string data = Text(30000) + RandomBytes(3000, 5) + std::string(200, ' ');
    const std::string stream = Compress(data);
    for (const std::size_t step : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
        Expander expander;
        std::string out;
        // Shorter than a long match, so the expander has to stop in the middle of a copy and go on
        // with it in the next call.
        std::uint8_t buffer[7];
        std::size_t at = 0;
        Expander::Status status = Expander::Status::Suspended;
        while (status != Expander::Status::Finished) {
            const std::size_t size = std::min(step, stream.size() - at);
            // Stays true once all input is consumed: later calls then pass size 0 and merely
            // collect output that did not fit before.
            const bool last = at + size == stream.size();
            const auto r = expander.Run(reinterpret_cast<const std::uint8_t*>(stream.data()) + at,
                                        size, last, buffer, sizeof buffer);
            ASSERT_NE(r.status, Expander::Status::Damaged);
            // Advance by what was consumed, not by what was offered; bytes left over are offered
            // again in the next call.
            at += r.consumed;
            out.append(reinterpret_cast<char*>(buffer), r.produced);
            status = r.status;
        }
        EXPECT_TRUE(out == data) << step;
    }
    // Told that nothing follows, a cut stream is damaged.
    Expander expander;
    // Room for 1048576 bytes against 33200 of data, so a full output buffer cannot be what stops
    // the run.
    std::vector<std::uint8_t> out(1 << 20);
    const auto r = expander.Run(reinterpret_cast<const std::uint8_t*>(stream.data()),
                                stream.size() / 2, true, out.data(), out.size());
    EXPECT_EQ(r.status, Expander::Status::Damaged);
}

TEST_F(Archive, ResultCodes) {
    const std::string text = Text(5000);
    const std::string good = PackArchive(text, {}).front();
    // Overwrites bytes in place and keeps the file's length, so the offsets of all later fields
    // still hold.
    const auto patched = [&](std::size_t at, std::string bytes) {
        std::string file = good;
        file.replace(at, bytes.size(), bytes);
        return std::vector<std::string>{file};
    };
    // The archive header takes 47 bytes plus the name. The chunk header after it takes 16, with
    // its signature at +0, version at +4 and kind at +8, so the data starts at 47 + 16 = 63.
    const std::size_t chunk = 47; // no member name
    const struct {
        std::string name;
        std::vector<std::string> files;
        std::int16_t code;
    } cases[] = {
        {"plain text", {"Hello, this is not an archive at all.\n"}, 900},
        {"empty file", {""}, 900},
        {"version 0x0100", patched(4, std::string("\x00\x01", 2)), 901},
        {"invalid flags", patched(8, "\xFF\xFF\xFF\xFF"), 903},
        {"chunk signature", patched(chunk, "CHNX"), 900},
        {"chunk version", patched(chunk + 4, std::string("\x11\x01", 2)), 900},
        {"chunk kind invalid", patched(chunk + 8, "\xFF\xFF\xFF\xFF"), 900},
        {"checksum", patched(37, "\x01\x02\x03\x04"), 902},
        {"size one larger",
         patched(13,
                 [&] {
                     std::string s(4, '\0');
                     const auto size = static_cast<std::uint32_t>(text.size() + 1);
                     // Least significant byte first, as the header stores it: 5001 is 0x1389 and
                     // becomes 89 13 00 00.
                     for (int k = 0; k < 4; ++k)
                         s[static_cast<std::size_t>(k)] = static_cast<char>(size >> (8 * k));
                     return s;
                 }()),
         30},
        {"data cut short", {good.substr(0, good.size() - 10)}, -1},
        {"stream without its end", {PackArchive(text, {}).front().substr(0, 47 + 16 + 100)}, -1},
    };
    RegisterArchiveErrorTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Extract(c.files), c.code);
    }
    EXPECT_EQ(ErrorText(900), "Not an ARCV file");
    EXPECT_EQ(ErrorText(903), "Invalid ARCV header.");
    // This registration is expected to leave no trace: looking up 1000 still gives an empty text.
    RegisterErrorText(1000, "ignored");
    EXPECT_EQ(ErrorText(1000), "");

    // Failures of the file system come back as plain errno values, apart from the 900 codes of the
    // format.
    EXPECT_EQ(ExtractArchive(Path("missing.arc"), Path("out"), AcceptAll, 0), ENOENT);
    // The last case left a damaged a.arc behind. A good one is needed here, so that the ENOENT
    // below can come from the output path alone; its folders are not created.
    ASSERT_EQ(Extract({good}), 0);
    EXPECT_EQ(ExtractArchive(Path("a.arc"), Path("no/dir/out"), AcceptAll, 0), ENOENT);

    // The callback sees every block, at most 16384 bytes, and can refuse.
    std::size_t calls = 0, seen = 0;
    const std::string big = RandomBytes(40000, 9);
    ASSERT_EQ(Extract(PackArchive(big, {}),
                      [&](char*, std::uint16_t count, const ArchiveHeader& h, std::uint16_t volume,
                          std::uint32_t user) {
                          EXPECT_LE(count, ExtractBlockSize);
                          // Volume 0 marks a call that brings a block of data; another number
                          // would be a request for that volume.
                          EXPECT_EQ(volume, 0);
                          EXPECT_EQ(user, 77u);
                          EXPECT_EQ(h.expandedSize, big.size());
                          ++calls;
                          seen += count;
                          return true;
                      }),
              0);
    EXPECT_EQ(seen, big.size());
    // 40000 bytes in blocks of at most 16384 need at least three calls.
    EXPECT_GE(calls, 3u);
    EXPECT_EQ(Extract(PackArchive(big, {}), [](char*, std::uint16_t, const ArchiveHeader&,
                                               std::uint16_t, std::uint32_t) { return false; }),
              -1);
}

TEST_F(Archive, EmptyStoredMemberFromBytes) {
    ArchiveHeader header;
    header.signature = "ARCV";
    header.version = ArchiveVersion;
    // The checksum register starts at all ones and is stored without the final inversion, so a
    // member of no bytes keeps the start value.
    header.checksum = 0xFFFFFFFF;
    // One chunk of kind 0, the last, with length 0. The output file must still be created although
    // there is nothing to write to it.
    const std::string file =
        SerializeHeader(header) + SerializeChunkHeader({"CHNK", ArchiveVersion, 0, 0, 0});
    EXPECT_EQ(Extract({file}), 0);
    EXPECT_TRUE(fs::exists(Path("out")));
    EXPECT_EQ(fs::file_size(Path("out")), 0u);
}

TEST_F(Archive, ChunkKindsAndVolumes) {
    const std::string data = Text(20000);
    const auto files = PackArchive(data, {true, 1000, 0, "SETUP.EXE", 0x21, 0x1CA26A30});
    const std::string& file = files.front();
    // The nine letters of SETUP.EXE move the first chunk header from 47 to 56.
    EXPECT_EQ(file.substr(47 + 9, 4), "CHNK");
    EXPECT_EQ(static_cast<unsigned char>(file[47 + 9 + 8]), 5); // another chunk follows
    ASSERT_EQ(Extract(files), 0);
    EXPECT_TRUE(Output() == data);

    // Date, time and the read-only attribute come from the header.
    struct stat info {};
    ASSERT_EQ(::stat(Path("out").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, FromFatDateTime(0x1CA26A30));
    // Attribute 0x21 has bit 0, read-only, set, so no write bit may remain for owner, group or
    // others.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    // The high word 0x1CA2 is the date: year 1980 + 14, month 5, day 2. The low word 0x6A30 is the
    // time: 13 hours, 17 minutes and 16 units of two seconds.
    EXPECT_EQ(FatDateTimeText(0x1CA26A30), "1994-05-02 13:17:32");
    // The extractions below write to the same path again, so the owner's write permission is given
    // back first.
    fs::permissions(Path("out"), fs::perms::owner_write, fs::perm_options::add);

    // Volumes: the callback names the next file.
    const auto volumes = PackArchive(data, {true, 700, 2500, "", 0x20, 0});
    ASSERT_GE(volumes.size(), 2u);
    std::vector<std::uint16_t> asked;
    // For a volume request the buffer holds a path, and count is its capacity rather than a number
    // of data bytes. The path is expected to be that of the first file at each request, not the
    // volume named last.
    const auto next = [&](char* buffer, std::uint16_t count, const ArchiveHeader&,
                          std::uint16_t volume, std::uint32_t) {
        if (volume == 0) return true;
        EXPECT_EQ(count, VolumePathBufferSize);
        EXPECT_EQ(std::string(buffer), Path("a.arc"));
        asked.push_back(volume);
        std::snprintf(buffer, count, "%s", VolumePath(Path("a.arc"), volume).c_str());
        return true;
    };
    ASSERT_EQ(Extract(volumes, next), 0);
    EXPECT_TRUE(Output() == data);
    // One request for each volume after the first, numbered from 1.
    EXPECT_EQ(asked.size(), volumes.size() - 1);
    EXPECT_EQ(asked.front(), 1);

    // Left unchanged, the path reopens the first file: its header is not a chunk.
    EXPECT_EQ(Extract(PackArchive(data, {true, 0, 100, "", 0x20, 0})), ExtractNotArcv);
}

TEST_F(Archive, AFullDiskIsReportedBeforeWhatCameAfterTheBytesThatFilledIt) {
    // The disk fills within the first block of output. Whatever stops the
    // extraction later - damage, a refusal, the next volume - the full disk
    // is what is reported, and the next volume is not asked for.
    const std::string data = Text(60000);
    const std::string whole = PackArchive(data, {}).front();
    // The counter lives in the closure: the first call returns true, the second false. The table
    // holds a copy whose count still starts at 0.
    const auto refuseSecond = [calls = 0](char*, std::uint16_t, const ArchiveHeader&, std::uint16_t,
                                          std::uint32_t) mutable { return ++calls < 2; };
    std::vector<std::uint16_t> asked;
    // Captures by reference, so the copy kept in the table still records into the same vector that
    // is checked below.
    const auto next = [&](char* buffer, std::uint16_t count, const ArchiveHeader&,
                          std::uint16_t volume, std::uint32_t) {
        if (volume == 0) return true;
        asked.push_back(volume);
        std::snprintf(buffer, count, "%s", VolumePath(Path("a.arc"), volume).c_str());
        return true;
    };
    const struct {
        std::string name;
        std::vector<std::string> files;
        ExtractionCallback callback;
    } cases[] = {
        {"data cut short", {whole.substr(0, whole.size() - 10)}, AcceptAll},
        {"refused after the first block", {whole}, refuseSecond},
        {"volumes", PackArchive(data, {true, 0, 2000, "", 0x20, 0}), next},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Extract is not used here because it writes and extracts in one go. The archive has to be
        // on disk before the fault is set, or the fault could hit these writes instead.
        for (std::size_t k = 0; k < c.files.size(); ++k)
            ASSERT_EQ(WriteFileAtomically(VolumePath(Path("a.arc"), k), c.files[k]), "");
        asked.clear();
        // Lasts until the end of the loop body, so the next case can write its archive normally.
        // The limit of 1000 bytes lies well inside the first block of 16384.
        const ScopedWriteFault full({WriteFault::At::Write, 1000, ENOSPC});
        EXPECT_EQ(ExtractArchive(Path("a.arc"), Path("out"), c.callback, 0), ENOSPC);
        EXPECT_TRUE(asked.empty());
    }
}

TEST_F(Archive, FlippedBitsAreCaught) {
    const std::string data = Text(20000);
    const std::string good = PackArchive(data, {}).front();
    // A fixed seed makes the same 40 flips in each run, so a failing offset can be reproduced.
    std::mt19937 random(11);
    for (int trial = 0; trial < 40; ++trial) {
        std::string bad = good;
        // Runs from 63 to the last byte, leaving the archive header and the first chunk header
        // intact.
        const std::size_t at = 47 + 16 + random() % (good.size() - 63);
        bad[at] = static_cast<char>(bad[at] ^ (1 << (random() % 8)));
        const std::int16_t code = Extract({bad});
        // Two results are right: a flipped bit can make the stream undecodable, or leave one that
        // decodes to the wrong bytes and fails at the checksum.
        EXPECT_TRUE(code == ExtractBadChecksum || code == ExtractFailed) << at << " " << code;
    }
}

// Archives built by hand from the byte layout (tests/fixtures/make_fixtures.py):
// checksums from zlib's CRC-32, the compressed stream from an encoder of the
// adaptive codes written for the fixtures alone.
TEST_F(Archive, HandBuiltArchivesExtractTheirMember) {
    const std::string fixtures = BRINDLE_FIXTURES;
    // 32 bytes, so the packer's chunk length of 20 at the end of this test gives chunks of 20 and
    // 12.
    const std::string setup = "[setup]\r\nTitle=Brindle\r\nDisk=1\r\n";
    const struct {
        std::string file;
        std::string name;
        std::uint32_t flags;
        std::uint32_t attributes;
        // As the header holds it, without the final inversion: the complement of the value zlib
        // returns.
        std::uint32_t checksum;
        std::string member;
        std::vector<std::uint16_t> volumesAsked;
    } cases[] = {
        {"stored.bin", "SETUP.INF", 0, 0x21, 0xC534CAF2, setup, {}},   // chunks of kind 5 and 0
        {"volumes.bin", "SETUP.INF", 3, 0x20, 0xC534CAF2, setup, {1}}, // kind 2, then 3
        {"compressed.bin",
         "README.TXT",
         0x40,
         0x20,
         0xD1B7D2C1,
         "    Brindle,    Brindle!!!!!\r\n   end\r\n",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = fixtures + "/" + c.file;
        ArchiveHeader header;
        ASSERT_EQ(ReadArchiveHeader(path, header), 0);
        EXPECT_EQ(header.signature, "ARCV");
        EXPECT_EQ(header.version, 0x0110);
        EXPECT_EQ(header.flags, c.flags);
        EXPECT_EQ(header.name, c.name);
        EXPECT_EQ(header.expandedSize, c.member.size());
        EXPECT_EQ(header.attributes, c.attributes);
        EXPECT_EQ(FatDateTimeText(header.dateTime), "1994-05-02 13:17:32");
        EXPECT_EQ(header.checksum, c.checksum);

        std::vector<std::uint16_t> asked;
        const auto next = [&](char* buffer, std::uint16_t count, const ArchiveHeader&,
                              std::uint16_t volume, std::uint32_t) {
            if (volume == 0) return true;
            asked.push_back(volume);
            std::snprintf(buffer, count, "%s", VolumePath(path, volume).c_str());
            return true;
        };
        // Each case has its own output file, since the first one ends up read-only.
        const std::string out = Path(c.file + ".out");
        ASSERT_EQ(ExtractArchive(path, out, next, 0), ExtractOk);
        EXPECT_EQ(ReadWholeFile(out).data, c.member);
        EXPECT_EQ(asked, c.volumesAsked);
        struct stat info {};
        ASSERT_EQ(::stat(out.c_str(), &info), 0);
        EXPECT_EQ(info.st_mtime, FromFatDateTime(0x1CA26A30));
        // Compares two truths, so it also fails if a member without the read-only bit comes out
        // write-protected.
        EXPECT_EQ((info.st_mode & 0222) == 0, (c.attributes & 1) != 0) << "read-only";
    }

    // The packer, given the same member, writes the stored archive's bytes. A
    // compressed one is not compared: its compressor may pick other matches.
    EXPECT_EQ(PackArchive(setup, {false, 20, 0, "SETUP.INF", 0x21, 0x1CA26A30}),
              std::vector<std::string>{ReadWholeFile(fixtures + "/stored.bin").data});
}

} // namespace
} // namespace brindle
