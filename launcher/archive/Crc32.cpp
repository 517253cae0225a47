/*
 * Advances a CRC register over a buffer, sixteen bytes per step through tables built at compile
 * time, then byte by byte for the rest.
 */
#include "Crc32.h"

#include <array>

namespace brindle {

namespace {

// Sixteen tables let the loop take sixteen bytes per step.
struct Tables {
    std::array<std::array<std::uint32_t, 256>, 16> t{};
    constexpr Tables() {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        // Entry i of table k is the register left by byte i followed by k zero bytes, so each
        // table is derived from the one before.
        for (std::size_t k = 1; k < 16; ++k)
            for (std::size_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF];
    }
};

constexpr Tables kTables;

} // namespace

std::uint32_t Crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    const auto& t = kTables.t;
    while (size >= 16) {
        const std::uint32_t low =
            crc ^ (std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                   std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
        // Each byte uses the table numbered by how many bytes follow it in the block: data[4] has
        // eleven after it, hence t[11]. The old register affects only the first four.
        crc = t[15][low & 0xFF] ^ t[14][(low >> 8) & 0xFF] ^ t[13][(low >> 16) & 0xFF] ^
              t[12][low >> 24] ^ t[11][data[4]] ^ t[10][data[5]] ^ t[9][data[6]] ^ t[8][data[7]] ^
              t[7][data[8]] ^ t[6][data[9]] ^ t[5][data[10]] ^ t[4][data[11]] ^ t[3][data[12]] ^
              t[2][data[13]] ^ t[1][data[14]] ^ t[0][data[15]];
        data += 16;
        size -= 16;
    }
    while (size-- > 0)
        crc = t[0][(crc ^ *data++) & 0xFF] ^ (crc >> 8);
    return crc;
}

} // namespace brindle
