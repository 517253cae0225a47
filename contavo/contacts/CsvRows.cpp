#include "CsvRows.h"

namespace brindle {

bool CsvRows::Next(std::vector<std::string>& fields) {
    fields.clear();
    // Empty lines between rows are skipped.
    while (at_ < text_.size() && (text_[at_] == '\r' || text_[at_] == '\n')) {
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
    }
    if (at_ >= text_.size()) return false;
    rowLine_ = line_;
    fields.emplace_back();
    for (;;) {
        std::string& field = fields.back();
        if (at_ < text_.size() && text_[at_] == '"') {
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
                for (std::size_t k = at_; k < quote; ++k)
                    if (text_[k] == '\n' ||
                        (text_[k] == '\r' && (k + 1 == quote || text_[k + 1] != '\n')))
                        ++line_;
                field.append(text_.substr(at_, quote - at_));
                at_ = quote + 1;
                if (at_ < text_.size() && text_[at_] == '"') {
                    field += '"';
                    ++at_;
                    continue;
                }
                break;
            }
        }
        // The unquoted field, or what follows a closing quote.
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] != delimiter_ && text_[at_] != '\r' &&
               text_[at_] != '\n')
            ++at_;
        field.append(text_.substr(start, at_ - start));
        if (at_ >= text_.size()) return true;
        if (text_[at_] == delimiter_) {
            ++at_;
            fields.emplace_back();
            continue;
        }
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') ++at_;
        ++at_;
        ++line_;
        return true;
    }
}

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
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas && tabs > semicolons) return '\t';
    return ',';
}

} // namespace brindle
