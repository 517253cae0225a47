#pragma once
// A form letter file as its editor holds it. The editor knows one kind of
// line end; the file may have CR LF, CR or a lone LF, and a letter opened
// and saved again must be the same file. So the file's own line ends are
// kept and given back to the lines the user left alone.

#include <string>
#include <string_view>
#include <vector>

namespace brindle {

class LetterFileText {
public:
    LetterFileText() = default; // a new, empty letter
    explicit LetterFileText(std::string bytes);

    // The text with every line end a LF, for the editor (Windows-1252).
    const std::string& EditorText() const { return editorText_; }
    // The file's bytes for the edited text: the file itself when nothing
    // changed; otherwise the lines that match the start and the end of the
    // file keep their line ends, and every other line ends in CR LF.
    std::string FileBytes(std::string_view edited) const;

private:
    std::vector<std::string> lines_; // the last one has no line end
    std::vector<std::string> ends_;
    std::string editorText_;
    std::string bytes_;
};

} // namespace brindle
