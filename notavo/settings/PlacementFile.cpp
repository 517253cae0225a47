#include "PlacementFile.h"

#include "kit/files/FileIo.h"
#include "kit/format/ByteStream.h"

namespace brindle {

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
