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

// Blanks, an optional sign, then at least one digit, and nothing after.
std::optional<Part> ReadPart(const std::string& text) {
    std::size_t k = 0;
    while (k < text.size() && text[k] == ' ')
        ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    Part part;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
        if (part.digits < 9) part.value = part.value * 10 + (text[k] - '0');
        ++part.digits;
    }
    if (part.digits == 0) return std::nullopt;
    if (negative) part.value = -part.value;
    return part;
}

} // namespace

std::optional<DateQuery> ReadDateReply(const std::string& reply) {
    std::vector<std::string> pieces(1);
    for (const char c : reply) {
        if (c == '/')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() != 3) return std::nullopt;
    const auto month = ReadPart(pieces[0]);
    const auto day = ReadPart(pieces[1]);
    const auto year = ReadPart(pieces[2]);
    if (!month || !day || !year) return std::nullopt;
    // Month and day are 16-bit values: a negative one can match nothing.
    if (month->value < 0 || month->value > 65535 || day->value < 0 || day->value > 65535)
        return std::nullopt;
    DateQuery query;
    query.month = static_cast<std::uint16_t>(month->value);
    query.day = static_cast<std::uint16_t>(day->value);
    query.year = year->value;
    query.shortYear = year->digits <= 2;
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
