/*
 * Stores the toolbar placement as a bare 16-bit value and turns whatever it cannot use into the
 * horizontal default.
 */
#include "PlacementFile.h"

#include "kit/files/FileIo.h"
#include "kit/format/ByteStream.h"

namespace brindle {

std::uint16_t ReadPlacement(const std::string& path) {
    const FileContent content = ReadWholeFile(path);
    // U16 needs two bytes, so the size is checked first.
    if (!content.ok || content.data.size() < 2) return PlacementHorizontal;
    const std::uint16_t value = ByteReader(content.data).U16();
    return value == PlacementLeft || value == PlacementRight ? value : PlacementHorizontal;
}

std::string WritePlacement(const std::string& path, std::uint16_t placement) {
    ByteWriter out;
    out.U16(placement);
    return WriteFileAtomically(path, out);
}

} // namespace brindle
