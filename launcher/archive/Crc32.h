#pragma once
// The standard CRC-32 (reflected polynomial 0xEDB88320), kept as the running
// register: the archives store the register after the last byte, without the
// final inversion.

#include <cstddef>
#include <cstdint>

namespace brindle {

inline constexpr std::uint32_t Crc32Start = 0xFFFFFFFFu;

std::uint32_t Crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

} // namespace brindle
