#include "ContactLoss.h"

#include <algorithm>

namespace brindle {

namespace {

std::size_t Slot(LossKind kind, Target field) {
    return static_cast<std::size_t>(kind) * TargetCount + static_cast<std::size_t>(field);
}

bool HasField(LossKind kind) {
    return kind == LossKind::Cut || kind == LossKind::FurtherValue || kind == LossKind::Unreadable;
}

} // namespace

std::string LossText(LossKind kind, Target field) {
    const std::string name(TargetName(field));
    switch (kind) {
    case LossKind::Transliterated:
        return "characters transliterated";
    case LossKind::Replaced:
        return "characters with no Latin form written as ?";
    case LossKind::ZeroDropped:
        return "zero characters dropped";
    case LossKind::Cut:
        return name + " cut to 65,535 characters";
    case LossKind::FurtherAddress:
        return "more addresses than the one kept";
    case LossKind::AddressLines:
        return "more address lines than Address1 and Address2";
    case LossKind::FurtherEmail:
        return "more e-mail addresses than Email1 and Email2";
    case LossKind::FurtherPhone:
        return "more phone numbers than Phone";
    case LossKind::FurtherFax:
        return "more fax numbers than Fax";
    case LossKind::FurtherValue:
        return "more than one text for " + name;
    case LossKind::Unreadable:
        return name + " unreadable, left blank";
    }
    return {};
}

std::string LossDescription(const Loss& loss) {
    std::string text = LossText(loss.kind, loss.field);
    if (!loss.detail.empty()) text += ": " + loss.detail;
    return text;
}

void LossTally::Add(const std::vector<Loss>& recordLosses) {
    if (recordLosses.empty()) return;
    ++records_;
    std::vector<std::size_t> seen;
    for (const Loss& loss : recordLosses) {
        const std::size_t slot = Slot(loss.kind, HasField(loss.kind) ? loss.field : Target::Ignore);
        if (std::find(seen.begin(), seen.end(), slot) != seen.end()) continue;
        seen.push_back(slot);
        ++counts_[slot];
    }
}

std::vector<std::string> LossTally::Lines() const {
    std::vector<std::string> lines;
    for (std::size_t slot = 0; slot < counts_.size(); ++slot) {
        const std::int64_t count = counts_[slot];
        if (count == 0) continue;
        const auto kind = static_cast<LossKind>(slot / TargetCount);
        const auto field = static_cast<Target>(slot % TargetCount);
        lines.push_back(std::to_string(count) + (count == 1 ? " record: " : " records: ") +
                        LossText(kind, field));
    }
    return lines;
}

} // namespace brindle
