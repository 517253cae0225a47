/*
 * Checks the little-endian reader and writer of binary records, and the font and sorted-text
 * records built on them. Expected bytes are spelled out where the layout matters, and elsewhere a
 * value is written, read back and compared. Reader and writer carry their failure with them, so a
 * caller can run a series of calls and ask Ok() afterwards.
 */
#include <gtest/gtest.h>

#include "kit/format/ByteStream.h"
#include "kit/format/LogFont.h"
#include "kit/format/TypedObject.h"

namespace brindle {
namespace {

TEST(ByteStream, LittleEndianAndZerosAfterAFailedRead) {
    // The length 15 is passed because the data holds zero bytes, at which a plain C string would
    // end.
    ByteReader in(std::string_view("\x34\x12\x78\x56\x34\x12\x03\x00"
                                   "abc\x05\x00xy",
                                   15));
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.U32(), 0x12345678u);
    EXPECT_EQ(in.CountedText(), "abc");
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.CountedText(), ""); // claims 5 bytes, only 2 left
    EXPECT_FALSE(in.Ok());
    // The offset is that of the text's count at 11, not of its characters at 13: 2 + 4 + 5 bytes
    // were read before it.
    EXPECT_EQ(in.FailOffset(), 11u);
    EXPECT_EQ(in.U8(), 0); // everything after a failure reads as zero
    EXPECT_EQ(in.U16(), 0);
    EXPECT_EQ(in.Bytes(0), "");
}

TEST(ByteStream, WriterRefusesTextsTooLongToCount) {
    ByteWriter out;
    out.CountedText("ab");
    out.I16(-2);
    EXPECT_EQ(out.Data(), std::string("\x02\x00"
                                      "ab\xFE\xFF",
                                      6));
    // The count before a text is 16 bits wide, so 65535 is the longest it can state.
    out.CountedText(std::string(70000, 'x'));
    EXPECT_FALSE(out.Ok());
    EXPECT_NE(out.Error().find("70000"), std::string::npos);
}

TEST(LogFontRecord, FiftyBytesAndNoFontWrittenAsMarkerAndZeros) {
    FontRecord record = FontRecord::NoFont();
    // Fields set on a record without a font must not reach the output.
    record.font.SetFaceName("meaningless");
    record.font.lfWeight = 700;
    ByteWriter out;
    WriteFontRecord(out, record);
    std::string expected("\x78\x24", 2);
    expected.append(54, '\0');
    EXPECT_EQ(out.Data(), expected);

    FontRecord chosen;
    chosen.font.lfHeight = -13;
    chosen.font.lfWeight = 700;
    chosen.font.lfItalic = 1;
    chosen.font.SetFaceName("Helv");
    chosen.chosen = 1;
    chosen.colour = 0x00FF;
    chosen.pointSize = 10;
    ByteWriter again;
    WriteFontRecord(again, chosen);
    // 50 bytes of font and 6 more make 56, the same size as the marker with its 54 zeros.
    ASSERT_EQ(again.Data().size(), LOGFONT::Size + 6);
    ByteReader in(again.Data());
    EXPECT_EQ(ReadFontRecord(in), chosen);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(chosen.font.FaceName(), "Helv");
}

TEST(TypedObject, SortedTextsInByteOrderWithoutRepeatsAndGrowingLimit) {
    SortedTextCollection texts;
    for (const char* word : {"car", "Zebra", "apple", "car", "Car"})
        texts.Insert(word);
    // Capitals come before small letters in byte order, and "Car" and "car" are different entries.
    EXPECT_EQ(texts.entries, (std::vector<std::string>{"Car", "Zebra", "apple", "car"}));
    for (int k = 0; k < 8; ++k)
        texts.Insert("w" + std::to_string(k));
    // Four different words and w0 to w7 make 12.
    EXPECT_EQ(texts.entries.size(), 12u);
    EXPECT_EQ(texts.limit, 15);

    ByteWriter out;
    WriteSortedTextCollection(out, texts);
    ByteReader in(out.Data());
    // The type word is taken by the caller, since the body reader starts after it.
    ASSERT_EQ(in.U16(), TypeSortedTextCollection);
    EXPECT_EQ(ReadSortedTextCollectionBody(in), texts);
    EXPECT_TRUE(in.Ok() && in.AtEnd());

    EXPECT_EQ(GrownLimit(10, 5, 10), 10);
    EXPECT_EQ(GrownLimit(10, 5, 11), 15);
    EXPECT_EQ(GrownLimit(10, 0, 11), 11);
    EXPECT_EQ(GrownLimit(16378, 5, 16379), 16380); // the largest a collection grows to
}

} // namespace
} // namespace brindle
