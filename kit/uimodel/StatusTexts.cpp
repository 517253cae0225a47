/*
 * Turns numbers into status line texts and reads the free memory on Linux. The functions share no
 * state. AvailableMemory returns bytes, the unit that StatusMemoryText divides down to kilobytes.
 */
#include "StatusTexts.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace brindle {

std::string StatusTimeText(int hour, int minute, int second) {
    // Hour 0 becomes 12 and hour 13 becomes 1, while 12 itself stays.
    if (hour == 0) hour = 12;
    if (hour > 12) hour -= 12;
    char text[48];
    std::snprintf(text, sizeof text, "%2d:%02d:%02d", hour, minute % 60, second % 60);
    return text;
}

std::string StatusDateText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%2d/%02d/%02d", month % 100, day % 100,
                  ((year % 100) + 100) % 100);
    return text;
}

std::string StatusMemoryText(std::uint64_t availableBytes) {
    return std::to_string(availableBytes / 1024) + " k left";
}

std::string PaddedStatusText(const std::string& text) {
    std::string padded = text.substr(0, 255);
    padded.resize(255, ' ');
    return padded;
}

std::uint64_t AvailableMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemAvailable:", 0) != 0) continue;
        // The 13 characters of the label are cut off, and the extraction stops before the unit.
        std::istringstream fields(line.substr(13));
        std::uint64_t kilobytes = 0;
        fields >> kilobytes;
        return kilobytes * 1024;
    }
    return 0;
}

} // namespace brindle
