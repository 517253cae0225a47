#include "Searches.h"

#include "notavo/manager/FoldedText.h"

namespace brindle {

std::vector<std::string> SearchByText(const InfoDatabase& database, const std::string& reply) {
    std::vector<std::string> found;
    if (reply.empty()) return found;
    for (const auto& item : database.Items().entries)
        if (ContainsFolded(item->name, reply) || ContainsFolded(item->keyWords, reply) ||
            ContainsFolded(item->text, reply))
            found.push_back(item->name);
    return found;
}

namespace {

struct Part {
    long value = 0;
    int digits = 0;
};

// Blanks, an optional sign, then at least one digit, read from `at` on; `at`
// is left after the last digit.
std::optional<Part> ReadPart(const std::string& text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    Part part;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (part.digits < 9) part.value = part.value * 10 + (text[at] - '0');
        ++part.digits;
    }
    if (part.digits == 0) return std::nullopt;
    if (negative) part.value = -part.value;
    return part;
}

} // namespace

std::optional<DateQuery> ReadDateReply(const std::string& reply) {
    // Month, day and year, each followed by one character that is not a
    // digit or a blank (12/17/26, 12-17-26, 12.17.26), the year by the end
    // of the reply. A sign can only begin a part, so after a digit a '-' or
    // '+' separates.
    std::optional<Part> parts[3];
    std::size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        parts[k] = ReadPart(reply, at);
        if (!parts[k]) return std::nullopt;
        if (k < 2) {
            if (at >= reply.size() || reply[at] == ' ') return std::nullopt;
            ++at;
        }
    }
    if (at != reply.size()) return std::nullopt;
    const Part& month = *parts[0];
    const Part& day = *parts[1];
    const Part& year = *parts[2];
    // Month and day are 16-bit values: a negative one can match nothing.
    if (month.value < 0 || month.value > 65535 || day.value < 0 || day.value > 65535)
        return std::nullopt;
    DateQuery query;
    query.month = static_cast<std::uint16_t>(month.value);
    query.day = static_cast<std::uint16_t>(day.value);
    query.year = year.value;
    query.shortYear = year.digits <= 2;
    return query;
}

bool DateMatches(const DateQuery& query, const Date& entered) {
    if (entered.month != query.month || entered.day != query.day) return false;
    if (query.shortYear) return entered.year % 100 == query.year;
    return entered.year == query.year;
}

std::vector<std::string> SearchByDate(const InfoDatabase& database, const std::string& reply) {
    std::vector<std::string> found;
    const std::optional<DateQuery> query = ReadDateReply(reply);
    if (!query) return found;
    for (const auto& item : database.Items().entries)
        if (DateMatches(*query, item->entered)) found.push_back(item->name);
    return found;
}

} // namespace brindle
