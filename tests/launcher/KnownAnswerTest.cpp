// Known answers for the archive format, made without the project's
// compressor: the checksum of a standard check text, and compressed streams
// written by a reference writer from the format's rules, each expanded whole
// and one byte at a time and checked by content, length and checksum, also
// through a complete archive.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "kit/files/FileIo.h"
#include "launcher/archive/ArchiveHeader.h"
#include "launcher/archive/Crc32.h"
#include "launcher/archive/Expander.h"
#include "launcher/archive/ExtractArchive.h"
#include "tests/launcher/ReferenceStream.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

std::uint32_t Crc(const std::string& data) {
    return Crc32Update(Crc32Start, reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

TEST(KnownAnswer, ChecksumOfTheCheckText) {
    // The standard CRC-32 of "123456789" is 0xCBF43926; archives keep the
    // register before the final inversion.
    EXPECT_EQ(Crc("123456789"), 0x340BC6D9u);
    EXPECT_EQ(Crc(""), 0xFFFFFFFFu);
    EXPECT_EQ(Crc(std::string(1, '\0')), ~0xD202EF8Du);
}

// Expands a whole stream, `piece` input bytes per call, output in pieces of
// at most `room` bytes.
std::string Expand(const std::string& stream, std::size_t piece, std::size_t room) {
    Expander expander;
    std::string out;
    std::vector<std::uint8_t> buffer(room);
    const auto* data = reinterpret_cast<const std::uint8_t*>(stream.data());
    std::size_t at = 0;
    for (;;) {
        const std::size_t size = std::min(piece, stream.size() - at);
        const bool last = at + size == stream.size();
        const auto r = expander.Run(data + at, size, last, buffer.data(), buffer.size());
        at += r.consumed;
        out.append(reinterpret_cast<const char*>(buffer.data()), r.produced);
        if (r.status == Expander::Status::Finished) return out;
        if (r.status == Expander::Status::Damaged) return out + "<damaged>";
        if (last && r.consumed == 0 && r.produced == 0) return out + "<stuck>";
    }
}

struct KnownStream {
    const char* name;
    std::function<void(testing::ReferenceStream&, std::string& expected)> write;
};

const KnownStream Streams[] = {
    {"empty", [](testing::ReferenceStream&, std::string&) {}},
    {"one literal",
     [](testing::ReferenceStream& s, std::string& expected) {
         s.Literal('A');
         expected = "A";
     }},
    {"match at the start copies the blank window",
     [](testing::ReferenceStream& s, std::string& expected) {
         s.Match(60, 1000);
         s.Match(3, 0);
         s.Literal('!');
         expected = std::string(63, ' ') + "!";
     }},
    {"match across the window's wrap",
     [](testing::ReferenceStream& s, std::string& expected) {
         // The write index starts 629 bytes before the window's end: 620
         // literals bring it to 9 bytes before, and a match 4 back of 40
         // bytes then reads and writes across the end.
         for (int k = 0; k < 620; ++k) {
             const auto byte = static_cast<char>('a' + k % 26 + (k / 26) % 3);
             s.Literal(static_cast<std::uint8_t>(byte));
             expected += byte;
         }
         s.Match(40, 3);
         for (int k = 0; k < 40; ++k)
             expected += expected[expected.size() - 4];
         // A far match that starts before the end and reaches past it.
         s.Match(20, 30);
         for (int k = 0; k < 20; ++k)
             expected += expected[expected.size() - 31];
     }},
    {"tree rebuilt after its count limit",
     [](testing::ReferenceStream& s, std::string& expected) {
         // The root's count starts at 315 and reaches 0x8000 after 32453
         // symbols; what follows is decoded with the rebuilt tree.
         for (int k = 0; k < 33000; ++k) {
             const auto byte =
                 static_cast<std::uint8_t>((k * k + k / 7) % 11 + (k % 97 == 0) * 200);
             s.Literal(byte);
             expected += static_cast<char>(byte);
         }
         for (int k = 0; k < 300; ++k) {
             s.Match(3 + k % 58, static_cast<unsigned>(k * 13 % 4000));
             const std::size_t back = static_cast<std::size_t>(k * 13 % 4000) + 1;
             for (int n = 0; n < 3 + k % 58; ++n)
                 expected += expected[expected.size() - back];
         }
     }},
    {"many rebuilds with symbols of every kind",
     [](testing::ReferenceStream& s, std::string& expected) {
         // Phases favouring different bytes and match lengths: counts keep
         // overtaking one another, and each halving leaves many of them equal,
         // leaves and joined nodes alike. 200000 symbols rebuild the tree ten
         // times.
         std::mt19937 random(11);
         for (int k = 0; k < 200000; ++k) {
             const auto phase = static_cast<unsigned>(k / 4000);
             const unsigned pick = static_cast<unsigned>(random() % 16);
             if (pick < 4 && expected.size() > 4096) {
                 const int length = 3 + static_cast<int>((phase * 7 + random() % (pick + 2)) % 58);
                 const auto position = static_cast<unsigned>(random() % 4096);
                 s.Match(length, position);
                 for (int n = 0; n < length; ++n)
                     expected += expected[expected.size() - position - 1];
             } else {
                 const auto byte = static_cast<std::uint8_t>(
                     pick < 12 ? phase * 37 + random() % (pick + 1) : random() & 0xFF);
                 s.Literal(byte);
                 expected += static_cast<char>(byte);
             }
         }
     }},
};

void PrintTo(const KnownStream& stream, std::ostream* out) {
    *out << stream.name;
}

class KnownStreams : public ::testing::TestWithParam<KnownStream> {};

TEST_P(KnownStreams, ExpandToTheirContentInAnyPieces) {
    testing::ReferenceStream writer;
    std::string expected;
    GetParam().write(writer, expected);
    const std::string stream = writer.End();
    for (const auto& [piece, room] :
         {std::pair<std::size_t, std::size_t>{1 << 20, 16384}, {1, 16384}, {7, 1}, {1 << 20, 5}}) {
        SCOPED_TRACE(std::to_string(piece) + " in, " + std::to_string(room) + " out");
        const std::string out = Expand(stream, piece, room);
        EXPECT_EQ(out.size(), expected.size());
        EXPECT_EQ(Crc(out), Crc(expected));
        EXPECT_TRUE(out == expected);
    }
    // Cut short, the same stream is damaged rather than finished.
    if (stream.size() > 1) {
        EXPECT_TRUE(
            Expand(stream.substr(0, stream.size() - 1), 1 << 20, 16384).ends_with("<damaged>"));
    }
}

TEST_P(KnownStreams, ExtractFromAnArchiveBuiltByHand) {
    testing::ReferenceStream writer;
    std::string expected;
    GetParam().write(writer, expected);
    const std::string stream = writer.End();
    ArchiveHeader header;
    header.signature = "ARCV";
    header.version = ArchiveVersion;
    header.flags = CompressedFlag;
    header.name = "KNOWN";
    header.expandedSize = static_cast<std::uint32_t>(expected.size());
    header.checksum = Crc(expected);
    // Cut into two chunks in the same file, so that the expander's state
    // carries over from one to the next.
    const std::size_t half = stream.size() / 2;
    const std::string archive =
        SerializeHeader(header) +
        SerializeChunkHeader({"CHNK", ArchiveVersion, 0, ChunkMore, std::uint32_t(half)}) +
        stream.substr(0, half) +
        SerializeChunkHeader(
            {"CHNK", ArchiveVersion, 0, ChunkEnds, std::uint32_t(stream.size() - half)}) +
        stream.substr(half);
    const testing::TestFolder folder;
    ASSERT_EQ(WriteFileAtomically(folder.Path("k.arc"), archive), "");
    const auto accept = [](char*, std::uint16_t, const ArchiveHeader&, std::uint16_t,
                           std::uint32_t) { return true; };
    EXPECT_EQ(ExtractArchive(folder.Path("k.arc"), folder.Path("out"), accept, 0), 0);
    EXPECT_TRUE(ReadWholeFile(folder.Path("out")).data == expected);
}

INSTANTIATE_TEST_SUITE_P(FromTheRules, KnownStreams, ::testing::ValuesIn(Streams),
                         [](const ::testing::TestParamInfo<KnownStream>& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
} // namespace brindle
