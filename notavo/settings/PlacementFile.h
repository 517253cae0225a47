#pragma once
// Notavo's settings file: the toolbar's placement, kept as the command that
// chooses it, in one 16-bit value.

#include <cstdint>
#include <string>

namespace brindle {

// The toolbar placements, kept as the commands that choose them.
inline constexpr std::uint16_t PlacementHorizontal = 126;
inline constexpr std::uint16_t PlacementLeft = 124;
inline constexpr std::uint16_t PlacementRight = 125;

// The placement the settings file holds. A missing or short file, or any
// other value, means horizontal.
std::uint16_t ReadPlacement(const std::string& path);
// Returns an empty text on success, otherwise the reason.
std::string WritePlacement(const std::string& path, std::uint16_t placement);

} // namespace brindle
