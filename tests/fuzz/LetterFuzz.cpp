// Form letter files: any bytes split into printable lines, and whatever the
// editor makes of a letter is written as bytes that read back as that text.

#include <algorithm>
#include <cstdint>
#include <string>

#include "contavo/letters/LetterFileText.h"
#include "contavo/letters/LetterLines.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : ReadLetterLines(bytes))
        fuzz::Check(line.size() <= MaxLetterLine &&
                        line.find_first_of(std::string("\r\n\x1A", 3)) == std::string::npos,
                    "letter lines are short and hold no line end or Ctrl-Z");

    const LetterFileText file(bytes);
    fuzz::Check(file.FileBytes(file.EditorText()) == bytes, "an unchanged letter is its file");
    fuzz::Check(file.FileBytes(file.EditorText() + "\n") == bytes + "\r\n",
                "a line added at the end ends in CR LF, the rest stays");
    // An edit: every 'a' becomes a line break.
    std::string edited;
    for (const char c : file.EditorText())
        edited += c == 'a' ? '\n' : c;
    fuzz::Check(LetterFileText(file.FileBytes(edited)).EditorText() == edited,
                "an edited letter's file reads back as the edited text");
    return 0;
}
