// Filing a whole list into another in one merging pass: Special List Paste
// of many records.

#include "RecordList.h"

#include <algorithm>
#include <climits>
#include <new>

namespace brindle {

// What the merge has built so far, to take it apart again should memory run
// out part way.
struct RecordList::MergeState {
    std::vector<std::uint64_t> pasted; // a bit for each slot built: one pasted
    std::size_t placed = 0;            // slots built
    std::size_t pastedPlaced = 0;
    std::size_t block = 0; // the list's first block not yet given up
    std::size_t taken = 0; // its slots built already

    void Mark(std::size_t at) { pasted[at / 64] |= std::uint64_t{1} << (at % 64); }
    bool Marked(std::size_t at) const { return ((pasted[at / 64] >> (at % 64)) & 1) != 0; }
};

std::optional<std::int32_t> RecordList::MergeSorted(const RecordList& from,
                                                    const std::vector<std::int32_t*>& follow) {
    if (&from == this) {
        // This list's blocks are given up as the merge passes them: a copy,
        // which holds the same records, is read instead.
        try {
            const RecordList copy(from);
            return MergeSorted(copy, follow);
        } catch (const std::bad_alloc&) {
            return std::nullopt;
        }
    }
    if (from.IsEmpty() || !InNameOrder() || !from.InNameOrder()) return std::nullopt;
    const std::size_t total =
        static_cast<std::size_t>(total_) + static_cast<std::size_t>(from.total_);
    if (total > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    const std::size_t perBlock = splitSize_ / 2;
    MergeState state;
    std::vector<Block> built;
    // The positions followed, in order, each with its place in `follow`.
    std::vector<std::pair<std::int32_t, std::size_t>> followed;
    std::vector<std::int32_t> moved;
    std::vector<const Slot*> run; // of equal names in `from`, pasted from its back
    try {
        // Room for every block the merge builds and, should memory run out
        // part way, for the list's blocks not reached: reserved, not touched.
        built.reserve(total / perBlock + 1 + blocks_.size());
        ReserveTree(built.capacity());
        state.pasted.assign((total + 63) / 64, 0);
        moved.resize(follow.size());
        for (std::size_t k = 0; k < follow.size(); ++k) {
            // None stays none; the end of the list stays its end.
            moved[k] = *follow[k] < 0 ? *follow[k] : static_cast<std::int32_t>(total);
            if (*follow[k] >= 0 && *follow[k] < total_) followed.emplace_back(*follow[k], k);
        }
        std::sort(followed.begin(), followed.end());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }

    // Filed one after the other, each record goes before every record of an
    // equal name, those pasted before it included: of equal names the last
    // pasted comes first, and the pasted ones before those of this list.
    std::size_t fromBlock = 0, fromIndex = 0;
    const auto nextOfFrom = [&]() -> const Slot* {
        while (fromBlock < from.blocks_.size() &&
               fromIndex == from.blocks_[fromBlock].members.size()) {
            ++fromBlock;
            fromIndex = 0;
        }
        return fromBlock < from.blocks_.size() ? &from.blocks_[fromBlock].members[fromIndex++]
                                               : nullptr;
    };
    const Slot* lastOfFrom = nullptr;
    for (const Block& block : from.blocks_)
        if (!block.members.empty()) lastOfFrom = &block.members.back();
    const Slot* ahead = nextOfFrom();
    const Slot* pending = nullptr; // the next to paste
    const auto advance = [&] {
        if (run.empty()) {
            if (ahead == nullptr) {
                pending = nullptr;
                return;
            }
            run.push_back(ahead);
            while ((ahead = nextOfFrom()) != nullptr && !Less(*run.front(), *ahead))
                run.push_back(ahead);
        }
        pending = run.back();
        run.pop_back();
    };

    std::size_t roomLeft = 0; // in the last block built
    const auto makeRoom = [&] {
        if (roomLeft == 0) {
            built.emplace_back().members.reserve(perBlock);
            roomLeft = perBlock;
        }
    };
    std::int32_t lastPosition = -1;
    const auto placePasted = [&] {
        makeRoom();
        if (pending == lastOfFrom) lastPosition = static_cast<std::int32_t>(state.placed);
        built.back().members.push_back({pending->words, PackedRecord::Share(pending->record)});
        --roomLeft;
        state.Mark(state.placed++);
        ++state.pastedPlaced;
        advance();
    };
    try {
        advance();
        std::size_t nextFollowed = 0;
        std::int32_t existing = 0;
        for (; state.block < blocks_.size(); ++state.block) {
            std::vector<Slot>& members = blocks_[state.block].members;
            for (state.taken = 0; state.taken < members.size();) {
                const Slot& slot = members[state.taken];
                while (pending != nullptr && !Less(slot, *pending))
                    placePasted();
                while (nextFollowed < followed.size() && followed[nextFollowed].first == existing)
                    moved[followed[nextFollowed++].second] =
                        static_cast<std::int32_t>(state.placed);
                makeRoom();
                built.back().members.push_back(slot);
                --roomLeft;
                ++state.placed;
                ++state.taken;
                ++existing;
            }
            // All built: its room goes to the blocks built next, so that a
            // paste into a big list asks for little fresh memory.
            std::vector<Slot>().swap(members);
            state.taken = 0;
        }
        while (pending != nullptr)
            placePasted();
    } catch (const std::bad_alloc&) {
        UndoMerge(state, built);
        return std::nullopt;
    }
    for (Block& block : built) {
        block.descents = 0;
        block.max = block.members.back();
    }
    // Nothing below can fail.
    blocks_.swap(built);
    total_ = static_cast<std::int32_t>(total);
    Rebuild();
    for (std::size_t k = 0; k < follow.size(); ++k)
        *follow[k] = moved[k];
    return lastPosition;
}

void RecordList::UndoMerge(MergeState& state, std::vector<Block>& built) noexcept {
    // The pasted records are let go of, and this list's own slots built are
    // kept but for the last `taken`: those are still in the block reached.
    const std::size_t keep = state.placed - state.pastedPlaced - state.taken;
    std::size_t at = 0, kept = 0;
    for (Block& block : built) {
        auto out = block.members.begin();
        for (const Slot& slot : block.members) {
            if (state.Marked(at++)) {
                PackedRecord::Free(slot.record);
            } else if (kept < keep) {
                *out++ = slot;
                ++kept;
            }
        }
        block.members.erase(out, block.members.end());
        Recount(block);
    }
    for (std::size_t b = state.block; b < blocks_.size(); ++b)
        built.push_back(std::move(blocks_[b])); // within the room reserved
    blocks_.swap(built);
    Rebuild();
}

} // namespace brindle
