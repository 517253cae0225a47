#pragma once
// The texts of the status line.

#include <cstdint>
#include <string>

namespace brindle {

// 12-hour clock without AM/PM, the hour right-aligned in two: " 1:07:00".
std::string StatusTimeText(int hour, int minute, int second);
// Month right-aligned in two, day and two-digit year with leading zeros: " 1/01/00".
std::string StatusDateText(int year, int month, int day);
// Free memory in whole kilobytes: "1999 k left".
std::string StatusMemoryText(std::uint64_t availableBytes);
// The status text padded with blanks to 255 characters, so that it covers
// whatever a longer earlier text left.
std::string PaddedStatusText(const std::string& text);

// MemAvailable of /proc/meminfo in bytes, or 0 when it cannot be read.
std::uint64_t AvailableMemory();

} // namespace brindle
