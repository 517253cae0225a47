#pragma once
// What a record of another program's file loses on its way into a book, and
// the lines that count such records by kind ("3 records: characters
// transliterated"). A column or property the record has no field for is no
// loss; only what the book cannot hold of the fields it has.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contavo/contacts/ContactTarget.h"

namespace brindle {

enum class LossKind : std::uint8_t {
    Transliterated, // characters outside Windows-1252 written in Latin letters
    Replaced,       // characters with no Latin form written as "?"
    ZeroDropped,    // zero characters, which a text cannot hold
    Cut,            // a text longer than 65,535 bytes (per field)
    FurtherAddress, // an address beyond the one kept
    AddressLines,   // address lines beyond Address1 and Address2
    FurtherEmail,   // e-mail addresses beyond Email1 and Email2
    FurtherPhone,   // phone numbers beyond Phone
    FurtherFax,     // fax numbers beyond Fax
    FurtherValue,   // more texts for another field than the one it holds (per field)
    Unreadable      // a Num, Date or check box text that is none (per field); blank value kept
};
inline constexpr int LossKindCount = 11;

struct Loss {
    LossKind kind = LossKind::Transliterated;
    // The field concerned; for Cut, FurtherValue and Unreadable it is part of
    // the kind ("Notes cut to 65,535 characters").
    Target field = Target::Ignore;
    std::string detail; // UTF-8: what was changed or dropped
};

// What the user reads about one loss: "more e-mail addresses than Email1
// and Email2", "Notes cut to 65,535 characters".
std::string LossText(LossKind kind, Target field);
// With its detail: "characters transliterated: \"Дмитрий\" as \"Dmitrij\"".
std::string LossDescription(const Loss& loss);

// Counts records per kind of loss: a record counts once for each kind
// (and field) it lost something of.
class LossTally {
public:
    void Add(const std::vector<Loss>& recordLosses);
    bool Empty() const { return records_ == 0; }
    std::int64_t RecordsWithLoss() const { return records_; }
    // One line per kind in a fixed order, fields in record order:
    // "3 records: characters transliterated", "1 record: Notes cut to
    // 65,535 characters". None when nothing was lost.
    std::vector<std::string> Lines() const;

private:
    static constexpr std::size_t Slots = LossKindCount * TargetCount;
    std::array<std::int64_t, Slots> counts_{};
    std::int64_t records_ = 0;
};

} // namespace brindle
