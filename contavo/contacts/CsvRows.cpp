/*
 * Cuts a text into rows and fields in one forward pass. Each call to Next moves the position past
 * one row and hands out views, of the text itself where possible and otherwise of strings kept in
 * unquoted_. The text must therefore outlive the reader, and a caller that needs a field after the
 * next call must copy it. DetectDelimiter is a separate scan that keeps nothing.
 */
#include "CsvRows.h"

namespace brindle {

bool CsvRows::Next(std::vector<std::string_view>& fields) {
    fields.clear();
    unquoted_.clear();
    // Empty lines between rows are skipped.
    while (at_ < text_.size() && (text_[at_] == '\r' || text_[at_] == '\n')) {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
    }
    if (at_ >= text_.size()) return false;
    rowLine_ = line_;
    for (;;) {
        std::string_view quoted;
        std::string* owned = nullptr;
        bool wasQuoted = false;
        if (at_ < text_.size() && text_[at_] == '"') {
            wasQuoted = true;
            // Kept for the error text, since the line count moves on with the breaks inside the
            // quotes.
            const std::size_t quoteLine = line_;
            ++at_;
            for (;;) {
                const std::size_t quote = text_.find('"', at_);
                if (quote == std::string_view::npos) {
                    error_ = "the quoted field that starts on line " + std::to_string(quoteLine) +
                             " has no closing quote";
                    at_ = text_.size();
                    return false;
                }
                // CR LF counts once, at its LF; a CR counts only when no LF follows it within the
                // piece.
                for (std::size_t k = at_; k < quote; ++k)
                    if (text_[k] == '\n' ||
                        (text_[k] == '\r' && (k + 1 == quote || text_[k + 1] != '\n')))
                        ++line_;
                const std::string_view piece = text_.substr(at_, quote - at_);
                at_ = quote + 1;
                const bool doubled = at_ < text_.size() && text_[at_] == '"';
                if (owned == nullptr && !doubled) {
                    quoted = piece;
                    break;
                }
                // Only a doubled quote forces a copy: "a""b" is gathered as a, then a quote, then
                // b. A deque does not move its strings when it grows at the end, so views of
                // earlier fields stay valid.
                if (owned == nullptr) owned = &unquoted_.emplace_back();
                owned->append(piece);
                if (!doubled) break;
                *owned += '"';
                ++at_;
            }
        }
        // The unquoted field, or what follows a closing quote.
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != delimiter_ && text_[at_] != '\r' &&
               text_[at_] != '\n')
            ++at_;
        const std::string_view rest = text_.substr(start, at_ - start);
        if (!wasQuoted) {
            fields.push_back(rest);
        } else if (owned == nullptr && rest.empty()) {
            fields.push_back(quoted);
        } else {
            // Text after the closing quote is joined on, so "ab"c becomes abc.
            if (owned == nullptr) owned = &unquoted_.emplace_back(quoted);
            owned->append(rest);
            fields.push_back(*owned);
        }
        if (at_ >= text_.size()) return true;
        if (text_[at_] == delimiter_) {
            ++at_;
            if (at_ >= text_.size()) {
                fields.emplace_back(); // a delimiter at the very end: an empty last field
                return true;
            }
            // In a row that ends in a delimiter and a line break, the next turn reads nothing and
            // adds the empty last field.
            continue;
        }
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
        return true;
    }
}

// A doubled quote flips the state twice and so changes nothing. Lines without a delimiter are
// passed over, and counting ends with the first line that has one.
char DetectDelimiter(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\r' || c == '\n') {
            if (commas + semicolons + tabs > 0) break;
            continue;
        }
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
    }
    // With 1 comma, 3 semicolons and 3 tabs the semicolon wins; with 2 commas and 2 semicolons the
    // comma does.
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

} // namespace brindle
