#include <gtest/gtest.h>

#include "contavo/letters/LetterFileText.h"
#include "contavo/letters/LetterLines.h"

namespace brindle {
namespace {

using Lines = std::vector<std::string>;

TEST(LetterLines, LinesEndAtCrLfCrOrALoneLf) {
    const struct {
        std::string data;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\x1A"
         "b\r\n",
         {"a"}},
        {"a\x1A", {"a"}},
        {"\x1A"
         "a",
         {}},
        {"tab\there", {"tab\there"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadLetterLines(c.data), c.lines) << testing::PrintToString(c.data);
    // In an edited text Ctrl-Z is an ordinary character.
    EXPECT_EQ(EditedTextLines("a\x1A\nb"), (Lines{"a\x1A", "b"}));
}

TEST(LetterLines, ALineIsCutAfterItsCharacter255) {
    const std::string longLine = std::string(255, 'x') + "yz";
    const Lines lines = ReadLetterLines(longLine + "\r\nnext\r\n" + std::string(256, 'w'));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(255, 'x'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(lines[2], std::string(255, 'w'));
}

TEST(LetterFileText, TheEditorSeesLfAndTheFileKeepsItsOwnLineEnds) {
    const struct {
        std::string file;
        std::string editor; // what the editor shows
        std::string edited; // what the user made of it
        std::string saved;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n", "a\nb\n", "a\r\nb\r\n"},
        {"a\nb\rc\r\nd", "a\nb\nc\nd", "a\nb\nc\nd", "a\nb\rc\r\nd"},
        // Unchanged lines keep their ends, new ones get CR LF.
        {"a\nb\n", "a\nb\n", "a\nb\nc\n", "a\nb\nc\r\n"},
        {"a\nb\nc\n", "a\nb\nc\n", "a\nB\nc\n", "a\nB\r\nc\n"},
        {"a\rb\rc", "a\nb\nc", "new\na\nb\nc", "new\r\na\rb\rc"},
        {"a\nb", "a\nb", "a\nb\n", "a\nb\r\n"},
        {"a\r\nb\r\n", "a\nb\n", "a\nb", "a\r\nb"},
        {"", "", "x\ny", "x\r\ny"},
        // A line taken out between a CR and an empty line ending in LF.
        {"x\ry\n\n", "x\ny\n\n", "x\n\n", "x\r\r\n"},
        // Bytes the editor cannot hold are left out only when the text changed.
        {std::string("a\0b\n", 4), std::string("a\0b\n", 4), std::string("a\0b\n", 4),
         std::string("a\0b\n", 4)},
        {std::string("a\0b\n", 4), std::string("a\0b\n", 4), "ab\n", "ab\r\n"},
    };
    for (const auto& c : cases) {
        const LetterFileText text(c.file);
        EXPECT_EQ(text.EditorText(), c.editor) << testing::PrintToString(c.file);
        EXPECT_EQ(text.FileBytes(c.edited), c.saved) << testing::PrintToString(c.edited);
    }
    EXPECT_EQ(LetterFileText().FileBytes("one\ntwo\n"), "one\r\ntwo\r\n");
}

} // namespace
} // namespace brindle
