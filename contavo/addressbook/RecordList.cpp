#include "RecordList.h"

#include <algorithm>
#include <memory>
#include <new>

#include "kit/format/BigEndian.h"
#include "kit/text/SafeStr.h"

namespace brindle {

namespace {

// The first key bytes as big-endian words, zero past the key's end, and the
// key's length, up to 255, in the last byte (whose key byte is always zero).
std::array<std::uint64_t, 3> KeyWords(const std::array<unsigned char, 24>& bytes,
                                      std::size_t length) {
    return {LoadBigEndian64(bytes.data()), LoadBigEndian64(bytes.data() + 8),
            LoadBigEndian64(bytes.data() + 16) | std::min<std::size_t>(length, 255)};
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
    : arena_(std::move(other.arena_)), blocks_(std::move(other.blocks_)),
      treeCounts_(std::move(other.treeCounts_)), treeMaxes_(std::move(other.treeMaxes_)),
      treeFirstWords_(std::move(other.treeFirstWords_)), leaves_(other.leaves_),
      total_(other.total_), splitSize_(other.splitSize_) {
    other.blocks_.clear();
    other.treeCounts_.clear();
    other.treeMaxes_.clear();
    other.treeFirstWords_.clear();
    other.leaves_ = 0;
    other.total_ = 0;
}

RecordList& RecordList::operator=(RecordList&& other) noexcept {
    if (this != &other) {
        Clear();
        arena_ = std::move(other.arena_);
        blocks_ = std::move(other.blocks_);
        treeCounts_ = std::move(other.treeCounts_);
        treeMaxes_ = std::move(other.treeMaxes_);
        treeFirstWords_ = std::move(other.treeFirstWords_);
        leaves_ = other.leaves_;
        total_ = other.total_;
        splitSize_ = other.splitSize_;
        other.blocks_.clear();
        other.treeCounts_.clear();
        other.treeMaxes_.clear();
        other.treeFirstWords_.clear();
        other.leaves_ = 0;
        other.total_ = 0;
    }
    return *this;
}

void RecordList::Clear() {
    // Each record is let go of rather than its chunks freed: another list
    // may hold some of them too.
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        // The next block's first records are asked of the memory while this
        // block's are freed, as FreeRecords asks for those further on.
        if (b + 1 < blocks_.size())
            for (const Slot& slot :
                 std::span(blocks_[b + 1].members)
                     .first(std::min<std::size_t>(blocks_[b + 1].members.size(), 16)))
                __builtin_prefetch(slot.record);
        FreeRecords(blocks_[b].members);
    }
    blocks_.clear();
    arena_.Clear();
    treeCounts_.clear();
    treeMaxes_.clear();
    treeFirstWords_.clear();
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
            for (const Slot& slot : source.members)
                block.members.push_back({slot.words, PackedRecord::Share(slot.record)});
            block.max = source.max;
        }
    } catch (...) {
        Clear();
        throw;
    }
    total_ = other.total_;
    Rebuild();
}

RecordList::Slot RecordList::MakeSlot(PackedRecord* record) {
    std::array<unsigned char, 24> bytes{};
    const std::size_t length = NameKeyPrefix(record->Names(), bytes.data(), SlotKeyBytes);
    return {KeyWords(bytes, length), record};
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

std::size_t RecordList::LeavesFor(std::size_t blockCount) {
    std::size_t leaves = 1;
    while (leaves < blockCount)
        leaves *= 2;
    return leaves;
}

void RecordList::ReserveTree(std::size_t blockCount) {
    const std::size_t nodes = 2 * LeavesFor(blockCount);
    treeCounts_.reserve(nodes);
    treeMaxes_.reserve(nodes);
    treeFirstWords_.reserve(nodes);
}

// Allocates nothing when ReserveTree made room for the blocks.
void RecordList::Rebuild() {
    leaves_ = LeavesFor(blocks_.size());
    treeCounts_.assign(2 * leaves_, 0);
    treeMaxes_.assign(2 * leaves_, Slot{});
    treeFirstWords_.assign(2 * leaves_, 0);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        treeCounts_[leaves_ + b] = static_cast<std::int32_t>(blocks_[b].members.size());
        SetTreeMax(leaves_ + b, blocks_[b].max);
    }
    for (std::size_t node = leaves_ - 1; node >= 1; --node) {
        treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
        SetTreeMax(node, MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]));
    }
}

void RecordList::RebuildRange(std::size_t first, std::size_t last) {
    std::size_t low = leaves_ + first, high = leaves_ + last;
    for (std::size_t node = low; node <= high; ++node) {
        treeCounts_[node] = static_cast<std::int32_t>(blocks_[node - leaves_].members.size());
        SetTreeMax(node, blocks_[node - leaves_].max);
    }
    while (low > 1) {
        low /= 2;
        high /= 2;
        for (std::size_t node = low; node <= high; ++node) {
            treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
            SetTreeMax(node, MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]));
        }
    }
}

void RecordList::UpdateLeaf(std::size_t block) {
    std::size_t node = leaves_ + block;
    treeCounts_[node] = static_cast<std::int32_t>(blocks_[block].members.size());
    SetTreeMax(node, blocks_[block].max);
    for (node /= 2; node >= 1; node /= 2) {
        treeCounts_[node] = treeCounts_[2 * node] + treeCounts_[2 * node + 1];
        SetTreeMax(node, MaxOf(treeMaxes_[2 * node], treeMaxes_[2 * node + 1]));
    }
}

void RecordList::GrowLeaf(std::size_t block, const Slot& slot) {
    // One more record can only raise the largest names on its path: once a
    // node's largest is not below the new one, neither is any above it.
    bool raising = true;
    for (std::size_t node = leaves_ + block; node >= 1; node /= 2) {
        ++treeCounts_[node];
        raising = raising && TreeMaxBelow(node, slot);
        if (raising) SetTreeMax(node, slot);
    }
}

std::int32_t RecordList::CountBefore(std::size_t block) const {
    std::int32_t count = 0;
    for (std::size_t node = leaves_ + block; node > 1; node /= 2)
        if (node & 1) count += treeCounts_[node - 1];
    return count;
}

bool RecordList::TreeMaxBelow(std::size_t node, const Slot& slot) const {
    // The first key words, eight to a cache line, decide most comparisons;
    // an empty node's are all zero, and it counts as below.
    const std::uint64_t first = treeFirstWords_[node];
    if (first != slot.words[0]) return first < slot.words[0];
    const Slot& max = treeMaxes_[node];
    return max.record == nullptr || Less(max, slot);
}

std::optional<std::size_t> RecordList::FirstBlockNotLess(const Slot& slot) const {
    if (treeMaxes_[1].record == nullptr || Less(treeMaxes_[1], slot)) return std::nullopt;
    std::size_t node = 1;
    while (node < leaves_) {
        // The lower levels of a big list's tree do not stay in the cache: the
        // first words of the eight nodes three levels down are fetched while
        // this step is made.
        if (8 * node < treeFirstWords_.size()) __builtin_prefetch(&treeFirstWords_[8 * node]);
        const std::size_t left = 2 * node;
        node = TreeMaxBelow(left, slot) ? left + 1 : left;
    }
    return node - leaves_;
}

std::size_t RecordList::LowerBound(const std::vector<Slot>& members, const Slot& slot) {
    // Halving without early exits, the four places of the next two steps
    // fetched ahead: in a big list the block is rarely in the cache.
    if (members.empty()) return 0;
    const Slot* base = members.data();
    std::size_t count = members.size();
    while (count > 1) {
        const std::size_t half = count / 2;
        const std::size_t quarter = half / 2, eighth = half / 4;
        __builtin_prefetch(base + quarter - eighth);
        __builtin_prefetch(base + quarter + eighth);
        __builtin_prefetch(base + half + quarter - eighth);
        __builtin_prefetch(base + half + quarter + eighth);
        if (Less(base[half], slot)) base += half;
        count -= half;
    }
    return static_cast<std::size_t>(base - members.data()) + (Less(*base, slot) ? 1u : 0u);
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
    GrowLeaf(block, slot);
    if (target.members.size() < splitSize_) return;
    try {
        Split(block);
    } catch (const std::bad_alloc&) {
        // Without memory for the split the block simply stays larger.
    }
}

// The upper half of a full block moves into an empty block just after it.
// Shifting every later block (and its part of the tree) to make room would
// cost a million-record list thousands of block moves per split, so the
// blocks are kept with empty ones among them: the nearest empty block a
// little way on takes the shift, and when there is none every block gets an
// empty one after it again.
void RecordList::Split(std::size_t block) {
    constexpr std::size_t Reach = 32;
    Block upper;
    upper.members.reserve(splitSize_);
    const auto half = static_cast<std::ptrdiff_t>(splitSize_ / 2);
    upper.members.assign(blocks_[block].members.begin() + half, blocks_[block].members.end());
    std::size_t empty = block + 1;
    while (empty < blocks_.size() && empty <= block + Reach && !blocks_[empty].members.empty())
        ++empty;
    if (empty > block + Reach) {
        block = Respread(block); // may throw: nothing has changed yet
        empty = block + 1;
    } else if (empty == blocks_.size()) {
        AddBlockAtEnd();
    }
    // From here on nothing allocates.
    std::move_backward(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1,
                       blocks_.begin() + static_cast<std::ptrdiff_t>(empty),
                       blocks_.begin() + static_cast<std::ptrdiff_t>(empty) + 1);
    blocks_[block].members.resize(splitSize_ / 2);
    blocks_[block + 1] = std::move(upper);
    Recount(blocks_[block]);
    Recount(blocks_[block + 1]);
    if (blocks_.size() <= leaves_) {
        RebuildRange(block, empty);
    } else {
        Rebuild();
    }
}

void RecordList::AddBlockAtEnd() {
    // The tree's room first, so that the rebuild after it cannot fail.
    ReserveTree(blocks_.size() + 1);
    blocks_.emplace_back();
}

std::size_t RecordList::Respread(std::size_t block) {
    // Empty blocks are dropped first: spreading them too would double the
    // list's room each time one crowded place runs out of it.
    std::size_t used = 0;
    for (const Block& b : blocks_)
        used += b.members.empty() ? 0u : 1u;
    std::vector<Block> spread(2 * std::max<std::size_t>(used, 1));
    ReserveTree(spread.size());
    std::size_t at = 0, moved = 0;
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        if (b == block) moved = at;
        if (blocks_[b].members.empty()) continue;
        spread[at] = std::move(blocks_[b]);
        at += 2;
    }
    blocks_ = std::move(spread);
    Rebuild();
    return moved;
}

std::int32_t RecordList::InsertSorted(const ContactRecord& record) {
    return InsertSorted(RecordView::Of(record));
}

std::int32_t RecordList::InsertSorted(const RecordView& record) {
    PackedRecord* packed = nullptr;
    Slot slot;
    try {
        packed = PackedRecord::Make(arena_, record);
        slot = MakeSlot(packed);
        if (blocks_.empty()) {
            AddBlockAtEnd(); // with the tree's room, so that the rebuild cannot fail
            Rebuild();
        }
    } catch (const std::bad_alloc&) {
        PackedRecord::Free(packed);
        return -1;
    }
    std::size_t block = blocks_.size() - 1;
    std::size_t index = blocks_[block].members.size();
    if (const auto found = FirstBlockNotLess(slot)) {
        block = *found;
        const std::vector<Slot>& members = blocks_[block].members;
        const auto notLess = [&](const Slot& s) { return !Less(s, slot); };
        index = blocks_[block].descents == 0
                    ? LowerBound(members, slot)
                    : static_cast<std::size_t>(
                          std::find_if(members.begin(), members.end(), notLess) - members.begin());
    }
    // Counted before placing: a split may renumber the blocks.
    const std::int32_t position = CountBefore(block) + static_cast<std::int32_t>(index);
    try {
        PlaceInBlock(block, index, slot);
    } catch (const std::bad_alloc&) {
        PackedRecord::Free(packed);
        return -1;
    }
    return position;
}

bool RecordList::PrepareLastBlock(const Slot& slot) {
    bool added = false;
    if (blocks_.empty() || blocks_.back().members.size() + 1 >= splitSize_) {
        // Records read in file order fill their blocks rather than
        // splitting them into halves that would stay half empty.
        AddBlockAtEnd();
        added = true;
    }
    Block& last = blocks_.back();
    if (!last.members.empty() && Less(slot, last.members.back())) ++last.descents;
    return added;
}

void RecordList::PlaceAtEnd(PackedRecord* record) {
    try {
        const Slot slot = MakeSlot(record);
        if (PrepareLastBlock(slot)) {
            if (blocks_.size() <= leaves_) {
                RebuildRange(blocks_.size() - 1, blocks_.size() - 1);
            } else {
                Rebuild();
            }
        }
        PlaceInBlock(blocks_.size() - 1, blocks_.back().members.size(), slot);
    } catch (...) {
        PackedRecord::Free(record);
        throw;
    }
}

void RecordList::AppendInBulk(const RecordView& record) {
    PackedRecord* packed = PackedRecord::Make(arena_, record);
    try {
        const Slot slot = MakeSlot(packed);
        // The tree's room is made with each block (AddBlockAtEnd), so that
        // the rebuild after the last record cannot fail.
        if (PrepareLastBlock(slot)) blocks_.back().members.reserve(splitSize_);
        Block& last = blocks_.back();
        last.members.push_back(slot);
        last.max = MaxOf(last.max, slot);
        ++total_;
    } catch (...) {
        PackedRecord::Free(packed);
        throw;
    }
}

void RecordList::Append(const ContactRecord& record) {
    PlaceAtEnd(PackedRecord::Make(arena_, RecordView::Of(record)));
}

void RecordList::Append(const RecordView& record) {
    PlaceAtEnd(PackedRecord::Make(arena_, record));
}

bool RecordList::InsertAllSorted(std::vector<ContactRecord> records) {
    // InsertSorted puts each record before every record of an equal name.
    try {
        BulkFiling filing(*this, BulkFiling::EqualNames::LastAddedFirst);
        for (ContactRecord& record : records) {
            filing.Add(record);
            record.texts = {}; // the packed copy is all that is needed from here on
        }
        filing.Finish();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool RecordList::InNameOrder() const {
    const Slot* last = nullptr; // of the blocks before, past any emptied ones
    for (const Block& block : blocks_) {
        if (block.descents != 0) return false;
        if (block.members.empty()) continue;
        if (last != nullptr && Less(block.members.front(), *last)) return false;
        last = &block.members.back();
    }
    return true;
}

void RecordList::InstallSorted(std::vector<Slot>& slots) {
    // A stable sort keeps records of equal names in the order they are in;
    // slots taken from a list in name order need none, nor its buffer.
    if (!std::is_sorted(slots.begin(), slots.end(), Less))
        std::stable_sort(slots.begin(), slots.end(), Less);
    const std::size_t perBlock = splitSize_ / 2;
    std::vector<Block> built;
    built.reserve(slots.size() / perBlock + 1);
    for (std::size_t from = 0; from < slots.size(); from += perBlock) {
        Block& block = built.emplace_back();
        // Room for what it holds only: a big list is built here at its
        // peak of memory, and a block that is inserted into grows then.
        block.members.reserve(perBlock);
        const std::size_t to = std::min(slots.size(), from + perBlock);
        block.members.assign(slots.begin() + static_cast<std::ptrdiff_t>(from),
                             slots.begin() + static_cast<std::ptrdiff_t>(to));
        block.max = block.members.back();
    }
    ReserveTree(built.size());
    // Nothing below can fail.
    blocks_.swap(built);
    total_ = static_cast<std::int32_t>(slots.size());
    Rebuild();
}

RecordList RecordList::CopiesAt(const std::vector<std::int32_t>& positions) const {
    RecordList copies;
    std::vector<Slot> slots;
    slots.reserve(positions.size());
    std::size_t next = 0;
    std::int32_t position = 0;
    for (const Block& block : blocks_) {
        for (const Slot& slot : block.members) {
            while (next < positions.size() && positions[next] < position)
                ++next;
            if (next < positions.size() && positions[next] == position) slots.push_back(slot);
            ++position;
        }
    }
    // Most of a list is held once more; a few records are copied, so that
    // they do not keep the chunks of a list closed after.
    const bool share = slots.size() * 2 >= static_cast<std::size_t>(total_);
    std::size_t taken = 0;
    try {
        TakeRecords(copies.arena_, slots, share, taken);
        copies.InstallSorted(slots);
    } catch (...) {
        FreeRecords({slots.data(), taken});
        throw;
    }
    return copies;
}

void RecordList::TakeRecords(RecordArena& arena, std::vector<Slot>& slots, bool share,
                             std::size_t& taken) {
    // The records lie wherever they were filed: each is asked of the memory
    // a few records before it is read.
    constexpr std::size_t Ahead = 16;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (k + Ahead < slots.size()) __builtin_prefetch(slots[k + Ahead].record);
        slots[k].record = share ? PackedRecord::Share(slots[k].record)
                                : PackedRecord::Copy(arena, *slots[k].record);
        taken = k + 1;
    }
}

void RecordList::FreeRecords(std::span<const Slot> slots) noexcept {
    constexpr std::size_t Ahead = 16;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (k + Ahead < slots.size()) __builtin_prefetch(slots[k + Ahead].record);
        PackedRecord::Free(slots[k].record);
    }
}

void RecordList::DeleteAll(const std::vector<std::int32_t>& positions) {
    std::size_t next = 0;
    std::int32_t position = 0;
    std::int32_t deleted = 0;
    for (Block& block : blocks_) {
        auto kept = block.members.begin();
        for (const Slot& slot : block.members) {
            while (next < positions.size() && positions[next] < position)
                ++next;
            if (next < positions.size() && positions[next] == position) {
                PackedRecord::Free(slot.record);
                ++deleted;
            } else {
                *kept++ = slot;
            }
            ++position;
        }
        block.members.erase(kept, block.members.end());
        // An emptied block stays, empty, as room for a later split.
        if (block.members.empty()) std::vector<Slot>().swap(block.members);
        Recount(block);
    }
    total_ -= deleted;
    Rebuild(); // as many blocks as before: the tree has its room
}

const PackedRecord* RecordList::Find(std::int32_t position) const {
    if (position < 0 || position >= total_) return nullptr;
    std::size_t block = 0, index = 0;
    Locate(position, block, index);
    return blocks_[block].members[index].record;
}

std::optional<ContactRecord> RecordList::At(std::int32_t position) const {
    const PackedRecord* found = Find(position);
    if (found == nullptr) return std::nullopt;
    ContactRecord record;
    found->Unpack(record);
    return record;
}

std::string RecordList::DisplayNameAt(std::int32_t position) const {
    const PackedRecord* found = Find(position);
    return found == nullptr ? std::string() : DisplayName(found->Names());
}

unsigned char RecordList::KeyCharacterAt(std::int32_t position) const {
    const PackedRecord* found = Find(position);
    return found == nullptr ? 0 : KeyCharacter(found->Names());
}

std::optional<ContactRecord> RecordList::GetAt(std::int32_t position) const {
    std::optional<ContactRecord> found = At(position);
    if (found) found->position = position;
    return found;
}

bool RecordList::ReplaceAt(std::int32_t position, const ContactRecord& record) {
    if (position < 0 || position >= total_) return false;
    std::size_t b = 0, i = 0;
    Locate(position, b, i);
    Block& block = blocks_[b];
    const Slot changed = MakeSlot(PackedRecord::Make(arena_, RecordView::Of(record)));
    block.descents -= (i > 0 ? Descent(block, i - 1) : 0) + Descent(block, i);
    PackedRecord::Free(block.members[i].record);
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
    PackedRecord* removed = block.members[i].record;
    const bool wasMax = block.max.record == removed;
    block.members.erase(block.members.begin() + static_cast<std::ptrdiff_t>(i));
    PackedRecord::Free(removed);
    --total_;
    if (i > 0) block.descents += Descent(block, i - 1);
    if (wasMax) {
        block.max = Slot{};
        for (const Slot& slot : block.members)
            block.max = MaxOf(block.max, slot);
    }
    AfterRemoval(b);
    return true;
}

void RecordList::AfterRemoval(std::size_t b) {
    // An emptied block stays, empty, as room for a later split (see Split).
    if (blocks_[b].members.empty()) {
        std::vector<Slot>().swap(blocks_[b].members);
        UpdateLeaf(b);
        return;
    }
    if (blocks_[b].members.size() < splitSize_ / 4 && blocks_.size() > 1) {
        const std::size_t left = b > 0 ? b - 1 : b;
        Block& first = blocks_[left];
        Block& second = blocks_[left + 1];
        if (first.members.size() + second.members.size() <= splitSize_ / 2) {
            try {
                first.members.insert(first.members.end(), second.members.begin(),
                                     second.members.end());
            } catch (const std::bad_alloc&) {
                // Without memory for the merge the small block simply stays:
                // the record is gone already, and the tree must say so.
                UpdateLeaf(b);
                return;
            }
            Recount(first);
            std::vector<Slot>().swap(second.members);
            Recount(second);
            RebuildRange(left, left + 1);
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
            if (FoldCase(KeyCharacter(slot.record->Names())) == wanted) return position - 1;
            ++position;
        }
    }
    return total_ - 1;
}

} // namespace brindle
