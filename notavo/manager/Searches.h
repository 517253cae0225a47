#pragma once
// The two searches over every item of a database: by a piece of text, and by
// the date the items were entered. Both give the names of the items found,
// in the order of the items.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/format/Date.h"
#include "notavo/database/InfoDatabase.h"

namespace brindle {

// The longest replies the two input boxes take.
inline constexpr std::size_t TextReplyLength = 255;
inline constexpr std::size_t DateReplyLength = 10;
// What the date reply starts with.
inline constexpr const char* DateReplyPattern = "mm/dd/yy";

// Items whose name, key words or text hold the reply without regard to the
// case of a-z; each listed once. An empty reply finds nothing.
std::vector<std::string> SearchByText(const InfoDatabase& database, const std::string& reply);

// A date reply read as month/day/year. The year keeps how many digits it
// was typed with: one or two stand for any century.
struct DateQuery {
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    long year = 0;
    bool shortYear = true;
};

// "12/25/94", " 5/ 3/94", "5/3/1994": three parts separated by "/", each a
// decimal number with blanks before it allowed and an optional sign. Nothing
// when a part is missing or is not such a number.
std::optional<DateQuery> ReadDateReply(const std::string& reply);
// Month and day equal; the year equal in full, or modulo 100 for a short year.
bool DateMatches(const DateQuery& query, const Date& entered);

// Items entered on the date of the reply; an unreadable reply finds nothing.
std::vector<std::string> SearchByDate(const InfoDatabase& database, const std::string& reply);

} // namespace brindle
