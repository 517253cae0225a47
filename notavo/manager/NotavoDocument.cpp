#include "NotavoDocument.h"

#include "kit/files/FileIo.h"
#include "kit/format/ByteStream.h"

namespace brindle {

std::string NotavoDocument::Caption() const {
    return title.empty() ? "Untitled #" + std::to_string(untitledNumber) : title;
}

std::string NotavoDocument::SaveQuestion() const {
    std::string question = "Save changes to file \"";
    if (path.empty()) {
        question += "Untitled #" + std::to_string(untitledNumber);
    } else {
        question += path;
        if (question.size() > 230) question.resize(230);
    }
    return question + "?\"";
}

std::uint16_t ReadPlacement(const std::string& path) {
    const FileContent content = ReadWholeFile(path);
    if (!content.ok || content.data.size() < 2) return PlacementHorizontal;
    const auto value =
        static_cast<std::uint16_t>(static_cast<unsigned char>(content.data[0]) |
                                   (static_cast<unsigned char>(content.data[1]) << 8));
    return value == PlacementLeft || value == PlacementRight ? value : PlacementHorizontal;
}

std::string WritePlacement(const std::string& path, std::uint16_t placement) {
    ByteWriter out;
    out.U16(placement);
    return WriteFileAtomically(path, out);
}

} // namespace brindle
