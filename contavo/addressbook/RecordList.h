#pragma once
// The name-ordered list of an address book's records.
//
// Records are addressed by their 0-based Position. InsertSorted puts a record
// before the first record (in list order) whose name is not smaller than its
// own, or at the end when there is none; the list never re-sorts itself, so a
// record changed in place or read from a file stays where it is.
//
// Address books from merges and imports reach hundreds of thousands of
// records, so the list is kept as a sequence of blocks indexed by a small tree
// that knows each block's size and largest name: finding a Position and
// finding the insertion place cost O(log n) plus work inside one block, even
// when the list is not in name order.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "contavo/addressbook/ContactRecord.h"
#include "contavo/addressbook/PackedRecord.h"

namespace brindle {

class RecordList {
public:
    RecordList() = default;
    // A list whose blocks split at `splitSize` records (at least 4); only
    // tests choose it, to exercise many small blocks.
    explicit RecordList(std::size_t splitSize) : splitSize_(splitSize < 4 ? 4 : splitSize) {}
    ~RecordList();
    RecordList(const RecordList& other);
    RecordList& operator=(const RecordList& other);
    RecordList(RecordList&& other) noexcept;
    RecordList& operator=(RecordList&& other) noexcept;

    std::int32_t Size() const { return total_; }
    bool IsEmpty() const { return total_ == 0; }

    // Stores a copy at its place by name and returns its Position; -1 when
    // memory ran out, in which case the list is unchanged.
    std::int32_t InsertSorted(const ContactRecord& record);
    std::int32_t InsertSorted(const RecordView& record);
    // Stores a copy after the last record, whatever its name (file order).
    void Append(const ContactRecord& record);
    void Append(const RecordView& record);
    // Appends as Append does each record that next(record) fills in, until
    // it returns false, and brings the tree up to date once at the end (also
    // when an exception leaves early): reading a whole book.
    template <typename Next> void AppendEach(Next&& next) {
        const BulkAppend bulk(*this);
        RecordView record;
        while (next(record))
            AppendInBulk(record);
    }
    // Files every record exactly as InsertSorted would, one after the other in
    // the given order (so of equal names the later goes first). On an empty
    // list the records are sorted once instead, in O(n log n). False when
    // memory ran out: the list then holds the records filed before (none,
    // when it was empty).
    bool InsertAllSorted(std::vector<ContactRecord> records);

    // Files many records by name, of equal names the one added first going
    // first, as a file read in is filed: each record is packed as it comes
    // and the list is sorted once at the end, in O(n log n), so that no
    // unpacked copy of the whole file is ever held. On a list that already
    // holds records each is filed as InsertSorted files it. Until Finish the
    // list is not to be read.
    class BulkFiling;

    // Files a copy of every record of `from`, in its order, exactly as
    // InsertSorted one after the other would, in one merging pass: when both
    // lists are in name order, where InsertSorted puts each record at the
    // first place it is not less than. The positions in `follow` (of records
    // of this list; -1 for none; Size() for the end) are moved with their
    // records. Gives the position of the last record of `from`; nothing when
    // a list is not in order or memory ran out, and then nothing changed.
    std::optional<std::int32_t> MergeSorted(const RecordList& from,
                                            const std::vector<std::int32_t*>& follow);
    // Whether every record is in name order with the one before it.
    bool InNameOrder() const;
    // Copies of the records at those positions (in ascending order), filed
    // by name as InsertSorted filing them from the last to the first would,
    // in one sort. Throws std::bad_alloc when memory runs out. (A copy of a
    // list, and one of most of it, holds the same records rather than
    // copies of their bytes; neither list can tell.)
    RecordList CopiesAt(const std::vector<std::int32_t>& positions) const;
    // Deletes the records at those positions (in ascending order) in one
    // pass; needs no memory.
    void DeleteAll(const std::vector<std::int32_t>& positions);

    // A copy of the record at that Position (its position filled in).
    std::optional<ContactRecord> GetAt(std::int32_t position) const;
    // A copy of the record at that Position (its position left 0), or
    // nothing. The list keeps its records packed, not as ContactRecords.
    std::optional<ContactRecord> At(std::int32_t position) const;
    // What the name list shows of a record, without copying the record.
    std::string DisplayNameAt(std::int32_t position) const;
    unsigned char KeyCharacterAt(std::int32_t position) const;
    // Overwrites the contents; the record keeps its Position and place.
    bool ReplaceAt(std::int32_t position, const ContactRecord& record);
    // Removes the record; every later Position goes down by one.
    bool DeleteAt(std::int32_t position);

    // The Position of the element just before the first record whose key
    // character, folded to upper case, is `letter`: -1 stands for the list's
    // head. With no such record, the last record (the head when empty).
    std::int32_t FindLetterStart(char letter) const;

    // Calls visit(record, position) for every record in list order. The
    // record is valid during the call only: one ContactRecord is refilled for
    // each, so that walking a big book allocates (almost) nothing.
    template <typename Visit> void ForEach(Visit&& visit) const {
        std::int32_t position = 0;
        ContactRecord record;
        for (const Block& block : blocks_) {
            for (const Slot& slot : block.members) {
                slot.record->Unpack(record);
                visit(static_cast<const ContactRecord&>(record), position++);
            }
        }
    }

    // As ForEach, with views of the texts instead of a copy: for writers.
    template <typename Visit> void ForEachView(Visit&& visit) const {
        std::int32_t position = 0;
        for (const Block& block : blocks_)
            for (const Slot& slot : block.members)
                visit(slot.record->View(), position++);
    }

private:
    // The first 23 key bytes, big-endian and zero-padded, and the key's
    // length (up to 255) in the last byte decide every comparison in which
    // either key is at most 23 bytes long without touching the records: the
    // books that grow big are full of common names, equal ones among them,
    // and a comparison that had to look at two records would miss the cache
    // twice. Two slots fill a cache line.
    struct Slot {
        std::array<std::uint64_t, 3> words{};
        PackedRecord* record = nullptr;
    };
    struct Block {
        std::vector<Slot> members;
        std::int32_t descents = 0; // neighbouring pairs out of name order
        Slot max;                  // the slot with the largest key
    };

    static Slot MakeSlot(PackedRecord* record);
    // Sorts the slots by name, equal names in the order given, and makes
    // them this empty list's blocks; throws std::bad_alloc before anything
    // changes.
    void InstallSorted(std::vector<Slot>& slots);
    // Makes pieces of slots already in name order, each full but the last,
    // this empty list's blocks, taking them over; throws std::bad_alloc
    // before anything changes.
    void InstallBlocks(std::vector<std::vector<Slot>>& pieces);
    // Points each slot at its record held once more (`share`) or at a copy
    // made in `arena`; `taken` counts those done, should memory run out
    // part way.
    static void TakeRecords(RecordArena& arena, std::vector<Slot>& slots, bool share,
                            std::size_t& taken);
    // Lets go of the slots' records.
    static void FreeRecords(std::span<const Slot> slots) noexcept;
    // For MergeSorted: should memory run out part way through the merge,
    // the list as it was from the blocks built so far and those not reached.
    struct MergeState;
    void UndoMerge(MergeState& state, std::vector<Block>& built) noexcept;
    void PlaceAtEnd(PackedRecord* record); // takes it over, or frees it and throws
    // Readies the last block to take `slot` after its members, for both ways
    // of appending: a new block when there is none or the last is full, and
    // the count of pairs out of name order. True when a block was added,
    // whose leaf the tree does not have yet.
    bool PrepareLastBlock(const Slot& slot);
    // Files a record after the last one without touching the tree.
    void AppendInBulk(const RecordView& record);
    struct BulkAppend {
        explicit BulkAppend(RecordList& owner) : list(owner) {}
        ~BulkAppend() {
            if (!list.blocks_.empty()) list.Rebuild();
        }
        BulkAppend(const BulkAppend&) = delete;
        BulkAppend& operator=(const BulkAppend&) = delete;
        RecordList& list;
    };
    // The name key bytes a slot holds.
    static constexpr std::size_t SlotKeyBytes = 23;
    // Inline: every sort and merge of slots calls it once per step.
    static bool Less(const Slot& a, const Slot& b) {
        if (a.words[0] != b.words[0]) return a.words[0] < b.words[0];
        if (a.words[1] != b.words[1]) return a.words[1] < b.words[1];
        if ((a.words[2] ^ b.words[2]) >> 8 != 0) return a.words[2] < b.words[2];
        // Equal first 23 bytes: a key that ends within them is a prefix of
        // the other (its padding matched the other's bytes), so the shorter
        // is the smaller; only two longer keys need the records themselves.
        const std::uint64_t lengthA = a.words[2] & 0xFF, lengthB = b.words[2] & 0xFF;
        if (lengthA <= SlotKeyBytes || lengthB <= SlotKeyBytes) return lengthA < lengthB;
        return CompareNames(a.record->Names(), b.record->Names()) < 0;
    }
    // The first member not less than `slot` in members that are in order.
    static std::size_t LowerBound(const std::vector<Slot>& members, const Slot& slot);
    static Slot MaxOf(const Slot& a, const Slot& b);
    static int Descent(const Block& block, std::size_t i); // pair (i, i+1)
    static void Recount(Block& block);

    void Clear();
    const PackedRecord* Find(std::int32_t position) const;
    void CopyFrom(const RecordList& other);
    void Locate(std::int32_t position, std::size_t& block, std::size_t& index) const;
    void PlaceInBlock(std::size_t block, std::size_t index, const Slot& slot);
    void AfterRemoval(std::size_t block);

    // The tree over blocks: per node the number of records and the largest slot.
    void Rebuild();
    void RebuildRange(std::size_t first, std::size_t last); // those leaves changed
    static std::size_t LeavesFor(std::size_t blockCount);
    void ReserveTree(std::size_t blockCount);
    void Split(std::size_t block);
    void AddBlockAtEnd(); // an empty one; throws before anything changes
    // An empty block after every block that holds records; returns where
    // `block` (which holds records) went.
    std::size_t Respread(std::size_t block);
    void SetTreeMax(std::size_t node, const Slot& slot) {
        treeMaxes_[node] = slot;
        treeFirstWords_[node] = slot.words[0];
    }
    // Whether the node's largest name is below the slot's (an empty node's is).
    bool TreeMaxBelow(std::size_t node, const Slot& slot) const;
    void UpdateLeaf(std::size_t block);
    void GrowLeaf(std::size_t block, const Slot& slot); // the block gained `slot`
    std::int32_t CountBefore(std::size_t block) const;
    std::optional<std::size_t> FirstBlockNotLess(const Slot& slot) const;

    RecordArena arena_; // where this list makes its records; it may hold others'
    std::vector<Block> blocks_;
    std::vector<std::int32_t> treeCounts_;
    std::vector<Slot> treeMaxes_;
    std::vector<std::uint64_t> treeFirstWords_; // of treeMaxes_, for the descent
    std::size_t leaves_ = 0;
    std::int32_t total_ = 0;
    // A full block splits in two; a block that shrinks below a quarter of
    // this is merged with a neighbour when the two fit in half of it.
    std::size_t splitSize_ = 64;
};

class RecordList::BulkFiling {
public:
    // Which of two records of equal names goes first: the one added first
    // (a file read in), or the one added last, as when each in turn is
    // filed with InsertSorted (an import, or records made one after the
    // other).
    enum class EqualNames { FirstAddedFirst, LastAddedFirst };

    explicit BulkFiling(RecordList& list, EqualNames order = EqualNames::FirstAddedFirst) noexcept;
    // Left unfinished, by an exception, what was added is taken away
    // again from a list that was empty.
    ~BulkFiling();
    BulkFiling(const BulkFiling&) = delete;
    BulkFiling& operator=(const BulkFiling&) = delete;
    // Both throw std::bad_alloc when memory runs out.
    void Add(const ContactRecord& record);
    void Add(const RecordView& record);
    void Finish();

private:
    using Piece = std::vector<RecordList::Slot>;
    using Run = std::vector<Piece>; // in name order, every piece full but the last

    std::size_t PieceSize() const { return list_.splitSize_ / 2; }
    // Sorts pieces_ by name, equal names in the order they are in, into
    // pieces of PieceSize() slots.
    void SortPieces();
    Run MergeRuns(Run& left, Run& right);
    Piece TakeSpare();

    RecordList& list_;
    bool bulk_;
    EqualNames order_;
    bool finished_ = false;
    // The slots in the order added, in pieces of a block's size rather than
    // one array: sorting them by merging pieces into pieces needs room for
    // a few pieces beyond them, and the sorted pieces become the blocks, so
    // that the slots are never held twice over.
    std::vector<Piece> pieces_;
    std::vector<Piece> spare_; // used up pieces, to hold what a merge writes
};

// A missing list counts as empty.
inline bool IsEmpty(const RecordList* list) {
    return list == nullptr || list->IsEmpty();
}

} // namespace brindle
