#include "ContactMapping.h"

#include <algorithm>
#include <array>

#include "contavo/contacts/ContactValues.h"

namespace brindle {

namespace {

std::size_t BreakLength(std::string_view text, std::size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

std::size_t FirstBreak(std::string_view text) {
    // Most streets are one line: one quick search for LF, then one for a CR
    // before it.
    const std::size_t lf = text.find('\n');
    const std::size_t cr = text.substr(0, lf).find('\r');
    return cr != std::string_view::npos ? cr : lf;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

LossKind FurtherKind(Target field) {
    switch (field) {
    case Target::Phone:
        return LossKind::FurtherPhone;
    case Target::Fax:
        return LossKind::FurtherFax;
    case Target::Address1:
    case Target::Address2:
        return LossKind::AddressLines;
    case Target::Email1:
    case Target::Email2:
        return LossKind::FurtherEmail;
    default:
        return LossKind::FurtherValue;
    }
}

// Empties a text when the scope ends, however it ends.
struct DropReset {
    explicit DropReset(std::string& text) : text_(text) {}
    ~DropReset() { text_.clear(); }
    DropReset(const DropReset&) = delete;
    DropReset& operator=(const DropReset&) = delete;
    std::string& text_;
};

void Append(std::string& list, std::string_view text) {
    if (!list.empty()) list += ", ";
    list += text;
}

} // namespace

RecordConverter::RecordConverter(const ContactSource& source) : source_(source) {
    TakeNewColumns();
}

void RecordConverter::TakeNewColumns() {
    for (std::size_t k = targets_.size(); k < source_.columns.size(); ++k) {
        const Target target = source_.columns[k].target;
        targets_.push_back(target);
        if (target == Target::FirstName || target == Target::LastName)
            nameColumns_.push_back(static_cast<std::uint32_t>(k));
    }
}

void RecordConverter::Gather(const SourceRecord& record) {
    offers_.clear();
    namesGiven_ = std::any_of(nameColumns_.begin(), nameColumns_.end(),
                              [&](std::uint32_t column) { return column < record.width; });
    for (std::size_t k = 0; k < record.valueCount; ++k) {
        const SourceValue& value = source_.values[record.firstValue + k];
        Target target = targets_[value.column];
        if (target == Target::Ignore) continue;
        if (target == Target::Phone && value.fax) target = Target::Fax;
        if (target == Target::Email && value.secondEmail) target = Target::Email2;
        offers_.push_back(
            {target, source_.Text(value), value.preference, k, value.group, value.split});
    }
    if (!RivalsInOrder()) SortOffers();
}

bool RecordConverter::RivalsInOrder() const {
    // Only offers for the same fields are weighed against each other: all
    // the address parts (one address is kept of them all), all the e-mail
    // addresses (Email1 and Email2 are filled from them all), and those of
    // each other target. In order among themselves, as most records give
    // them, they are in the order sorting gives them.
    static constexpr std::array<std::uint8_t, TargetCount> Rivals = [] {
        std::array<std::uint8_t, TargetCount> rivals{};
        for (std::size_t k = 0; k < rivals.size(); ++k) {
            const auto target = static_cast<Target>(k);
            rivals[k] = static_cast<std::uint8_t>(
                IsAddressTarget(target)                                ? Target::Street
                : target == Target::Email1 || target == Target::Email2 ? Target::Email
                                                                       : target);
        }
        return rivals;
    }();
    // The last offer of each group so far, by its place from 1.
    std::array<std::uint8_t, TargetCount> last{};
    for (std::size_t k = 0; k < offers_.size(); ++k) {
        const Offer& offer = offers_[k];
        std::uint8_t& before = last[Rivals[static_cast<std::size_t>(offer.target)]];
        if (before != 0) {
            const Offer& earlier = offers_[before - 1u];
            if (offer.preference != earlier.preference ? offer.preference < earlier.preference
                                                       : offer.order < earlier.order)
                return false;
        }
        // A record of more offers than that is sorted all the same.
        if (k + 1 > 0xFF) return false;
        before = static_cast<std::uint8_t>(k + 1);
    }
    return true;
}

void RecordConverter::SortOffers() {
    // A record has a few dozen offers at most, mostly in order already: an
    // insertion sort, which allocates nothing, keeps it cheap.
    const auto before = [](const Offer& a, const Offer& b) {
        return a.preference != b.preference ? a.preference < b.preference : a.order < b.order;
    };
    for (std::size_t k = 1; k < offers_.size(); ++k) {
        if (!before(offers_[k], offers_[k - 1])) continue; // in place already
        const Offer offer = offers_[k];
        std::size_t j = k;
        for (; j > 0 && before(offer, offers_[j - 1]); --j)
            offers_[j] = offers_[j - 1];
        offers_[j] = offer;
    }
}

void RecordConverter::KeepOneAddress(std::vector<Loss>& losses) {
    // The offers are in order of preference: the first address part filled
    // in names the address kept.
    std::int32_t kept = 0;
    for (const Offer& offer : offers_) {
        if (offer.group != 0 && IsAddressTarget(offer.target) && !offer.text.empty()) {
            kept = offer.group;
            break;
        }
    }
    std::string dropped;
    std::erase_if(offers_, [&](const Offer& offer) {
        if (offer.group == 0 || offer.group == kept || !IsAddressTarget(offer.target)) return false;
        if (!Trimmed(offer.text).empty()) Append(dropped, offer.text);
        return true;
    });
    if (!dropped.empty()) losses.push_back({LossKind::FurtherAddress, Target::Ignore, dropped});
}

void RecordConverter::SplitStreets() {
    const std::size_t count = offers_.size();
    for (std::size_t k = 0; k < count; ++k) {
        Offer& offer = offers_[k];
        if (offer.target != Target::Street) continue;
        const std::string_view text = offer.text;
        const std::size_t split = offer.split != NoSplit ? offer.split : FirstBreak(text);
        offer.target = Target::Address1;
        if (split == std::string_view::npos || split >= text.size()) continue;
        offer.text = text.substr(0, split);
        Offer rest = offer;
        rest.target = Target::Address2;
        rest.text = text.substr(split + BreakLength(text, split));
        offers_.push_back(rest); // may move `offer`: not used after this
    }
}

void RecordConverter::NamesFromFullName() {
    const auto isName = [](const Offer& o) {
        return o.target == Target::FirstName || o.target == Target::LastName;
    };
    if (namesGiven_ || std::any_of(offers_.begin(), offers_.end(), isName)) return;
    for (const Offer& offer : offers_) {
        const std::string_view name = Trimmed(offer.text);
        if (offer.target != Target::FullName || name.empty()) continue;
        std::size_t last = name.size();
        while (last > 0 && !IsBlank(name[last - 1]))
            --last;
        Offer first = offer, family = offer;
        first.target = Target::FirstName;
        first.text = Trimmed(name.substr(0, last));
        family.target = Target::LastName;
        family.text = name.substr(last);
        offers_.push_back(first);
        offers_.push_back(family);
        return;
    }
}

ConvertedRecord RecordConverter::Convert(std::size_t index) {
    ConvertedRecord converted{BlankRecord(), {}, 0};
    Convert(index, converted);
    return converted;
}

void RecordConverter::Convert(std::size_t index, ConvertedRecord& converted) {
    static const ContactRecord blank = BlankRecord();
    const SourceRecord& record = source_.records[index];
    if (targets_.size() < source_.columns.size()) TakeNewColumns();
    for (std::string& text : converted.record.texts)
        text.clear();
    converted.record.num = blank.num;
    converted.record.year = converted.record.month = converted.record.day = 0;
    converted.record.checkBox1 = converted.record.checkBox2 = 0;
    converted.losses.clear();
    converted.number = record.number;
    Gather(record);
    KeepOneAddress(converted.losses);
    const std::size_t gathered = offers_.size();
    NamesFromFullName();
    SplitStreets();
    // The parts added go to their places.
    if (offers_.size() != gathered && !RivalsInOrder()) SortOffers();
    FillFields(converted);
}

void RecordConverter::Convert(std::size_t index, ConvertedRecord& converted, RecordView& view) {
    view.texts.fill({});
    view_ = &view;
    try {
        Convert(index, converted);
    } catch (...) {
        view_ = nullptr;
        throw;
    }
    view_ = nullptr;
    view.SetValues(converted.record);
}

void RecordConverter::FillFields(ConvertedRecord& converted) {
    std::array<const Offer*, RecordFieldCount> chosen{};
    // Kept between records, emptied after use: most records drop nothing.
    std::array<std::string, RecordFieldCount>& dropped = dropped_;
    std::vector<const Offer*>& spareEmails = spareEmails_;
    spareEmails.clear();
    const auto drop = [&](Target field, std::string_view text) {
        const std::string_view keptText = chosen[static_cast<std::size_t>(field)]->text;
        if (text != keptText && Trimmed(text) != Trimmed(keptText))
            Append(dropped[static_cast<std::size_t>(field)], text);
    };
    for (const Offer& offer : offers_) {
        if (!IsRecordField(offer.target) && offer.target != Target::Email) continue;
        if (offer.text.empty()) continue;
        if (offer.target == Target::Email) {
            spareEmails.push_back(&offer);
            continue;
        }
        const auto slot = static_cast<std::size_t>(offer.target);
        if (chosen[slot] == nullptr) {
            chosen[slot] = &offer;
        } else if (offer.target == Target::Email1 || offer.target == Target::Email2) {
            spareEmails.push_back(&offer);
        } else {
            drop(offer.target, offer.text);
        }
    }
    // E-mail addresses left over fill whichever of the two fields is free;
    // beyond them, the same address again loses nothing.
    for (const Offer* offer : spareEmails) {
        bool placed = false;
        for (const Target field : {Target::Email1, Target::Email2}) {
            auto& slot = chosen[static_cast<std::size_t>(field)];
            if (!placed && slot == nullptr) {
                slot = offer;
                placed = true;
            }
        }
        for (const Target field : {Target::Email1, Target::Email2})
            placed = placed || chosen[static_cast<std::size_t>(field)]->text == offer->text;
        if (!placed) Append(dropped[static_cast<std::size_t>(Target::Email2)], offer->text);
    }
    for (std::size_t slot = 0; slot < chosen.size(); ++slot) {
        const auto field = static_cast<Target>(slot);
        if (chosen[slot] != nullptr) {
            if (slot < static_cast<std::size_t>(Target::Num))
                SetText(converted, field, chosen[slot]->text);
            else
                SetValue(converted, field, chosen[slot]->text);
        }
    }
    // E-mail, phone, fax and address-line losses count once each.
    std::array<bool, LossKindCount> told{};
    for (std::size_t slot = 0; slot < dropped.size(); ++slot) {
        if (dropped[slot].empty()) continue;
        const DropReset reset(dropped[slot]);
        const auto field = static_cast<Target>(slot);
        const LossKind kind = FurtherKind(field);
        if (kind != LossKind::FurtherValue) {
            if (told[static_cast<std::size_t>(kind)]) {
                for (Loss& loss : converted.losses)
                    if (loss.kind == kind) Append(loss.detail, dropped[slot]);
                continue;
            }
            told[static_cast<std::size_t>(kind)] = true;
        }
        converted.losses.push_back({kind, field, dropped[slot]});
    }
}

void RecordConverter::SetText(ConvertedRecord& converted, Target field, std::string_view utf8) {
    // Most texts go in as they are: no copy made on the way.
    std::string& text = converted.record[static_cast<Field>(field)];
    if (FitsAsItIs(utf8)) {
        if (view_ != nullptr)
            view_->texts[static_cast<std::size_t>(field)] = utf8;
        else
            text.assign(utf8);
        return;
    }
    FittedText& fitted = fitted_;
    fitter_.Fit(utf8, fitted);
    const auto named = [&](std::string_view what) {
        std::string detail(TargetName(field));
        if (!what.empty()) detail += ' ';
        detail += what;
        return detail;
    };
    if (fitted.transliterated)
        converted.losses.push_back({LossKind::Transliterated, field, named(fitted.example)});
    if (fitted.replaced)
        converted.losses.push_back({LossKind::Replaced, field, named(fitted.example)});
    if (fitted.zeroDropped) converted.losses.push_back({LossKind::ZeroDropped, field, named("")});
    if (fitted.cut) converted.losses.push_back({LossKind::Cut, field, {}});
    text.assign(fitted.text);
    if (view_ != nullptr) view_->texts[static_cast<std::size_t>(field)] = text;
}

void RecordConverter::SetValue(ConvertedRecord& converted, Target field, std::string_view text) {
    ContactRecord& record = converted.record;
    bool read = true;
    switch (field) {
    case Target::Num:
        if (const auto num = ParseNumText(text))
            record.num = *num;
        else
            read = false;
        break;
    case Target::Date:
        if (const auto date = ParseDateText(text))
            record.year = date->year, record.month = date->month, record.day = date->day;
        else
            read = false;
        break;
    case Target::CheckBox1:
    case Target::CheckBox2:
        if (const auto checked = ParseCheckBoxText(text))
            (field == Target::CheckBox1 ? record.checkBox1 : record.checkBox2) =
                static_cast<std::uint8_t>(*checked ? 1 : 0);
        else
            read = false;
        break;
    default:
        break;
    }
    if (!read) converted.losses.push_back({LossKind::Unreadable, field, std::string(text)});
}

} // namespace brindle
