#include "RecordList.h"

#include <algorithm>
#include <memory>
#include <new>

#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

constexpr std::uint32_t kInlineKey = 24;

// Eight key bytes from `from` on, big-endian, zero past the key's end.
std::uint64_t KeyWord(const std::string& key, std::size_t from) {
    std::uint64_t word = 0;
    for (std::size_t k = from; k < from + 8; ++k) {
        word <<= 8;
        if (k < key.size()) word |= static_cast<unsigned char>(key[k]);
    }
    return word;
}

} // namespace

RecordList::~RecordList() {
    Clear();
}

RecordList::RecordList(const RecordList& other) {
    CopyFrom(other);
}

RecordList& RecordList::operator=(const RecordList& other) {
    if (this != &other) {
        RecordList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RecordList::RecordList(RecordList&& other) noexcept
    : blocks_(std::move(other.blocks_)), treeCounts_(std::move(other.treeCounts_)),
      treeMaxes_(std::move(other.treeMaxes_)), leaves_(other.leaves_), total_(other.total_),
      splitSize_(other.splitSize_) {
    other.blocks_.clear();
    other.treeCounts_.clear();
    other.treeMaxes_.clear();
    other.leaves_ = 0;
    other.total_ = 0;
}

RecordList& RecordList::operator=(RecordList&& other) noexcept {
    if (this != &other) {
        Clear();
        blocks_ = std::move(other.blocks_);
        treeCounts_ = std::move(other.treeCounts_);
        treeMaxes_ = std::move(other.treeMaxes_);
        leaves_ = other.leaves_;
        total_ = other.total_;
        splitSize_ = other.splitSize_;
        other.blocks_.clear();
        other.treeCounts_.clear();
        other.treeMaxes_.clear();
        other.leaves_ = 0;
        other.total_ = 0;
    }
    return *this;
}

void RecordList::Clear() {
    for (Block& block : blocks_)
        for (Slot& slot : block.members)
            delete slot.record;
    blocks_.clear();
    treeCounts_.clear();
    treeMaxes_.clear();
    leaves_ = 0;
    total_ = 0;
}

void RecordList::CopyFrom(const RecordList& other) {
    splitSize_ = other.splitSize_;
    try {
        blocks_.reserve(other.blocks_.size());
        for (const Block& source : other.blocks_) {
            Block& block = blocks_.emplace_back();
            block.descents = source.descents;
            block.members.reserve(source.members.size());
            for (const Slot& slot : source.members) {
                Slot copy = slot;
                copy.record = new ContactRecord(*slot.record);
                block.members.push_back(copy);
                if (slot.record == source.max.record) block.max = copy;
            }
        }
    } catch (...) {
        Clear();
        throw;
    }
    total_ = other.total_;
    Rebuild();
}

RecordList::Slot RecordList::MakeSlot(ContactRecord* record) {
    const std::string key = NameKey(*record);
    return {{KeyWord(key, 0), KeyWord(key, 8), KeyWord(key, 16)},
            static_cast<std::uint32_t>(key.size()),
            record};
}

bool RecordList::Less(const Slot& a, const Slot& b) {
    if (a.words != b.words) return a.words < b.words;
    // Equal first 24 bytes: a key that ends within them is a prefix of
    // the other (its padding matched the other's bytes), so the shorter is
    // the smaller; only two longer keys need the records themselves.
    if (a.length <= kInlineKey || b.length <= kInlineKey) return a.length < b.length;
    return CompareNames(*a.record, *b.record) < 0;
}

RecordList::Slot RecordList::MaxOf(const Slot& a, const Slot& b) {
    if (a.record == nullptr) return b;
    if (b.record == nullptr) return a;
    return Less(a, b) ? b : a;
}

int RecordList::Descent(const Block& block, std::size_t i) {
    return (i + 1 < block.members.size() && Less(block.members[i + 1], block.members[i])) ? 1 : 0;
}

void RecordList::Recount(Block& block) {
    block.descents = 0;
    block.max = Slot{};
    for (std::size_t i = 0; i < block.members.size(); ++i) {
        block.descents += Descent(block, i);
        block.max = MaxOf(block.max, block.members[i]);
    }
}

void RecordList::Rebuild() {
    leaves_ = 1;
    while (leaves_ < blocks_.size())
        leaves_ *= 2;
    treeCounts_.assign(2 * leaves_, 0);
    treeMaxes_.assign(2 * leaves_, Slot{});
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        treeCounts_[leaves_ + b] = static_cast<std::int32_t>(blocks_[b].members.size());
        treeMaxes_[leaves_ + b] = blocks_[b].max;
    }
    for (std::size_t node = leaves_ - 1; node >= 1; --node) {
        treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
        treeMaxes_[node] = MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]);
    }
}

void RecordList::RebuildFrom(std::size_t first) {
    std::size_t low = leaves_ + first, high = leaves_ + blocks_.size() - 1;
    for (std::size_t node = low; node <= high; ++node) {
        treeCounts_[node] = static_cast<std::int32_t>(blocks_[node - leaves_].members.size());
        treeMaxes_[node] = blocks_[node - leaves_].max;
    }
    while (low > 1) {
        low /= 2;
        high /= 2;
        for (std::size_t node = low; node <= high; ++node) {
            treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
            treeMaxes_[node] = MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]);
        }
    }
}

void RecordList::UpdateLeaf(std::size_t block) {
    std::size_t node = leaves_ + block;
    treeCounts_[node] = static_cast<std::int32_t>(blocks_[block].members.size());
    treeMaxes_[node] = blocks_[block].max;
    for (node /= 2; node >= 1; node /= 2) {
        treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
        treeMaxes_[node] = MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]);
    }
}

std::int32_t RecordList::CountBefore(std::size_t block) const {
    std::int32_t count = 0;
    for (std::size_t node = leaves_ + block; node > 1; node /= 2)
        if (node & 1) count += treeCounts_[node - 1];
    return count;
}

std::optional<std::size_t> RecordList::FirstBlockNotLess(const Slot& slot) const {
    if (treeMaxes_[1].record == nullptr || Less(treeMaxes_[1], slot)) return std::nullopt;
    std::size_t node = 1;
    while (node < leaves_) {
        const Slot& left = treeMaxes_[2 * node];
        node = (left.record != nullptr && !Less(left, slot)) ? 2 * node : 2 * node + 1;
    }
    return node - leaves_;
}

void RecordList::Locate(std::int32_t position, std::size_t& block, std::size_t& index) const {
    std::size_t node = 1;
    while (node < leaves_) {
        if (position < treeCounts_[2 * node]) {
            node = 2 * node;
        } else {
            position -= treeCounts_[2 * node];
            node = 2 * node + 1;
        }
    }
    block = node - leaves_;
    index = static_cast<std::size_t>(position);
}

// Inserts the slot into a block whose pairs around `index` stay in order
// (InsertSorted) or are accounted for by the caller (Append).
void RecordList::PlaceInBlock(std::size_t block, std::size_t index, const Slot& slot) {
    Block& target = blocks_[block];
    // The only allocation that may fail before anything has changed. A block
    // gets its whole room at once rather than growing step by step: each
    // step would copy it and touch fresh memory.
    if (target.members.capacity() < splitSize_) target.members.reserve(splitSize_);
    target.members.insert(target.members.begin() + static_cast<std::ptrdiff_t>(index), slot);
    target.max = MaxOf(target.max, slot);
    ++total_;
    UpdateLeaf(block);
    if (target.members.size() < splitSize_) return;
    try {
        blocks_.reserve(blocks_.size() + 1);
        Block& full = blocks_[block];
        Block upper;
        upper.members.assign(full.members.begin() + static_cast<std::ptrdiff_t>(splitSize_ / 2),
                             full.members.end());
        full.members.resize(splitSize_ / 2);
        Recount(full);
        Recount(upper);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
        if (blocks_.size() <= leaves_) {
            RebuildFrom(block); // only the leaves from here on moved
        } else {
            Rebuild();
        }
    } catch (const std::bad_alloc&) {
        // Without memory for the split the block simply stays larger.
    }
}

std::int32_t RecordList::InsertSorted(const ContactRecord& record) {
    std::unique_ptr<ContactRecord> copy;
    Slot slot;
    try {
        copy = std::make_unique<ContactRecord>(record);
        slot = MakeSlot(copy.get());
        if (blocks_.empty()) {
            blocks_.emplace_back();
            Rebuild();
        }
    } catch (const std::bad_alloc&) {
        return -1;
    }
    std::size_t block = blocks_.size() - 1;
    std::size_t index = blocks_[block].members.size();
    if (const auto found = FirstBlockNotLess(slot)) {
        block = *found;
        const std::vector<Slot>& members = blocks_[block].members;
        const auto notLess = [&](const Slot& s) { return !Less(s, slot); };
        const auto place = blocks_[block].descents == 0
                               ? std::lower_bound(members.begin(), members.end(), slot, Less)
                               : std::find_if(members.begin(), members.end(), notLess);
        index = static_cast<std::size_t>(place - members.begin());
    }
    try {
        PlaceInBlock(block, index, slot);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    copy.release();
    return CountBefore(block) + static_cast<std::int32_t>(index);
}

void RecordList::Append(ContactRecord record) {
    auto owned = std::make_unique<ContactRecord>(std::move(record));
    const Slot slot = MakeSlot(owned.get());
    if (blocks_.empty()) {
        blocks_.emplace_back();
        Rebuild();
    }
    Block& last = blocks_.back();
    if (!last.members.empty() && Less(slot, last.members.back())) ++last.descents;
    PlaceInBlock(blocks_.size() - 1, last.members.size(), slot);
    owned.release();
}

bool RecordList::InsertAllSorted(std::vector<ContactRecord> records) {
    try {
        if (!IsEmpty()) {
            for (const ContactRecord& record : records)
                if (InsertSorted(record) < 0) return false;
            return true;
        }
        // Into an empty list, InsertSorted puts each record before every
        // record of an equal name: the sorted order of the records taken
        // from last to first, with equal names kept in that order.
        std::vector<Slot> slots;
        slots.reserve(records.size());
        for (auto r = records.rbegin(); r != records.rend(); ++r)
            slots.push_back(MakeSlot(&*r));
        std::stable_sort(slots.begin(), slots.end(), Less);
        blocks_.reserve(slots.size() / (splitSize_ / 2) + 1);
        for (std::size_t from = 0; from < slots.size(); from += splitSize_ / 2) {
            Block& block = blocks_.emplace_back();
            const std::size_t to = std::min(slots.size(), from + splitSize_ / 2);
            block.members.reserve(to - from);
            for (std::size_t k = from; k < to; ++k) {
                Slot slot = slots[k];
                slot.record = new ContactRecord(std::move(*slot.record));
                block.members.push_back(slot);
                ++total_;
            }
            block.max = block.members.back();
        }
        Rebuild();
        return true;
    } catch (const std::bad_alloc&) {
        if (!blocks_.empty()) Recount(blocks_.back());
        Rebuild();
        return false;
    }
}

const ContactRecord* RecordList::At(std::int32_t position) const {
    if (position < 0 || position >= total_) return nullptr;
    std::size_t block = 0, index = 0;
    Locate(position, block, index);
    return blocks_[block].members[index].record;
}

std::optional<ContactRecord> RecordList::GetAt(std::int32_t position) const {
    const ContactRecord* found = At(position);
    if (found == nullptr) return std::nullopt;
    ContactRecord copy = *found;
    copy.position = position;
    return copy;
}

bool RecordList::ReplaceAt(std::int32_t position, const ContactRecord& record) {
    if (position < 0 || position >= total_) return false;
    std::size_t b = 0, i = 0;
    Locate(position, b, i);
    Block& block = blocks_[b];
    ContactRecord replacement = record;
    Slot changed = MakeSlot(&replacement);
    changed.record = block.members[i].record;
    block.descents -= (i > 0 ? Descent(block, i - 1) : 0) + Descent(block, i);
    *changed.record = std::move(replacement);
    block.members[i] = changed;
    block.descents += (i > 0 ? Descent(block, i - 1) : 0) + Descent(block, i);
    block.max = Slot{};
    for (const Slot& slot : block.members)
        block.max = MaxOf(block.max, slot);
    UpdateLeaf(b);
    return true;
}

bool RecordList::DeleteAt(std::int32_t position) {
    if (position < 0 || position >= total_) return false;
    std::size_t b = 0, i = 0;
    Locate(position, b, i);
    Block& block = blocks_[b];
    block.descents -= (i > 0 ? Descent(block, i - 1) : 0) + Descent(block, i);
    ContactRecord* removed = block.members[i].record;
    block.members.erase(block.members.begin() + static_cast<std::ptrdiff_t>(i));
    delete removed;
    --total_;
    if (i > 0) block.descents += Descent(block, i - 1);
    if (block.max.record == removed) {
        block.max = Slot{};
        for (const Slot& slot : block.members)
            block.max = MaxOf(block.max, slot);
    }
    AfterRemoval(b);
    return true;
}

void RecordList::AfterRemoval(std::size_t b) {
    if (blocks_[b].members.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        Rebuild();
        return;
    }
    if (blocks_[b].members.size() < splitSize_ / 4 && blocks_.size() > 1) {
        const std::size_t left = b > 0 ? b - 1 : b;
        Block& first = blocks_[left];
        Block& second = blocks_[left + 1];
        if (first.members.size() + second.members.size() <= splitSize_ / 2) {
            first.members.insert(first.members.end(), second.members.begin(), second.members.end());
            Recount(first);
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(left) + 1);
            Rebuild();
            return;
        }
    }
    UpdateLeaf(b);
}

std::int32_t RecordList::FindLetterStart(char letter) const {
    const unsigned char wanted = FoldCase(static_cast<unsigned char>(letter));
    std::int32_t position = 0;
    for (const Block& block : blocks_) {
        for (const Slot& slot : block.members) {
            if (FoldCase(KeyCharacter(*slot.record)) == wanted) return position - 1;
            ++position;
        }
    }
    return total_ - 1;
}

} // namespace brindle
