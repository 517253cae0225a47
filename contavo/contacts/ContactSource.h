#pragma once
// A contacts file as read, before its texts become records: the columns (a
// CSV file's columns, or the parts of the vCard properties found) with the
// target each goes to, and per record the texts found, in UTF-8. The texts
// of all records share one buffer, so that a file of 100,000 cards is held
// in a few large blocks rather than a million small ones.

#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/contacts/ContactTarget.h"

namespace brindle {

struct SourceColumn {
    std::string name;                  // as the file says: "Home City", "EMAIL", "ADR: street"
    Target target = Target::Ignore;    // where its texts go; a preview may change it
    Target suggested = Target::Ignore; // what the reader chose
};

inline constexpr std::uint32_t NoSplit = std::numeric_limits<std::uint32_t>::max();

struct SourceValue {
    std::uint32_t column = 0;
    std::uint32_t offset = 0; // in ContactSource::texts
    std::uint32_t length = 0;
    // For Target::Street: where the line break that ends the first line
    // starts, NoSplit for a single line.
    std::uint32_t split = NoSplit;
    // The address it is part of (0: none); an address's parts share it.
    std::int16_t group = 0;
    // Lower goes first among the texts for one field (a preferred e-mail
    // address, the work address before the home one).
    std::int16_t preference = 0;
    bool fax = false;         // a number whose type says fax: Phone sends it to Fax
    bool secondEmail = false; // an address meant for Email2 even when Email1 is free
    bool inFile = false;      // offset is in ContactSource::file, not in texts
};

struct SourceRecord {
    std::size_t firstValue = 0;
    std::size_t valueCount = 0;
    std::size_t number = 0; // 1-based: the card, or the CSV line of data
    // A CSV row keeps only its filled fields; it has the first `width`
    // columns, the empty ones too (a name column that is empty still gives
    // the names, empty). A vCard keeps its empty names as values (width 0).
    std::uint32_t width = 0;
};

struct ContactSource {
    // When set, each record is handed to it as soon as it is read whole (the
    // next one starts, or Finish is called) and then forgotten, so that the
    // source holds one record at a time: a file filed as it is read. The
    // source holds that record alone when it is called.
    std::function<void(const ContactSource&)> eachRecord;

    // With eachRecord set, the bytes of the file being read, which outlive
    // the records: a text that lies in them is named there, not copied.
    std::string_view file;

    std::vector<SourceColumn> columns;
    std::vector<SourceRecord> records;
    std::vector<SourceValue> values;
    std::string texts;

    std::string_view Text(const SourceValue& value) const {
        return (value.inFile ? file : std::string_view(texts)).substr(value.offset, value.length);
    }

    // The column of that name, added with its suggested target when new.
    std::uint32_t Column(std::string_view name, Target suggested);
    void StartRecord(std::size_t number);
    // Hands the last record to eachRecord, if set: the file is read.
    void Finish();
    // Copies the texts of the last record that lie in `file` into texts, so
    // that the bytes `file` names may go: a file read a piece at a time.
    void KeepTexts();
    // Whether records are forgotten once handed on: no room is to be made
    // for the whole file then.
    bool Streams() const { return static_cast<bool>(eachRecord); }
    // Adds a text to the last record; `value`'s offset and length are set.
    // The texts of a file hold at most 4 GiB; more throws std::bad_alloc.
    void AddValue(SourceValue value, std::string_view text) {
        value.length = static_cast<std::uint32_t>(text.size());
        const auto at = reinterpret_cast<std::uintptr_t>(text.data()) -
                        reinterpret_cast<std::uintptr_t>(file.data());
        if (!file.empty() && at <= file.size() && text.size() <= file.size() - at &&
            file.size() <= 0xFFFFFFFFu) {
            value.inFile = true;
            value.offset = static_cast<std::uint32_t>(at);
        } else {
            if (texts.size() + text.size() > 0xFFFFFFFFu) throw std::bad_alloc();
            value.offset = static_cast<std::uint32_t>(texts.size());
            texts += text;
        }
        values.push_back(value);
        ++records.back().valueCount;
    }
};

} // namespace brindle
