/*
 * Turns a point size into a LOGFONT height in device dots.
 */
#include "kit/printing/PrintFont.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace brindle {

LOGFONT FontForDevice(const PrintFont& font, int dotsPerInch) {
    LOGFONT device = font.font;
    if (font.points <= 0) {
        device.lfHeight = 0;
        return device;
    }
    // Adding 72, half of 144, rounds to nearest: 10 points at 600 dpi give 12072 / 144 = 83.
    const std::int64_t dots = (std::int64_t{font.points} * dotsPerInch * 2 + 72) / 144;
    device.lfHeight = static_cast<std::int16_t>(
        -std::clamp<std::int64_t>(dots, 1, std::numeric_limits<std::int16_t>::max()));
    return device;
}

} // namespace brindle
