#include "RecordList.h"

#include <algorithm>
#include <new>

namespace brindle {

RecordList::BulkFiling::BulkFiling(RecordList& list, EqualNames order) noexcept
    : list_(list), bulk_(list.IsEmpty()), order_(order) {
    // Until Finish no record is seen, let alone held, by anyone else: a
    // filing that fails frees the chunks it filled, wherever its records
    // then lie in the pieces being sorted.
    if (bulk_) list_.arena_.Track();
}

RecordList::BulkFiling::~BulkFiling() {
    if (bulk_ && !finished_) list_.arena_.FreeTracked(); // the list was empty and stays so
}

void RecordList::BulkFiling::Add(const ContactRecord& record) {
    Add(RecordView::Of(record));
}

void RecordList::BulkFiling::Add(const RecordView& record) {
    if (!bulk_) {
        if (list_.InsertSorted(record) < 0) throw std::bad_alloc();
        return;
    }
    // The piece's room first: an empty piece left by a record that did not
    // fit is filled by the next one.
    if (pieces_.empty() || pieces_.back().size() == PieceSize()) {
        Piece piece;
        piece.reserve(PieceSize());
        pieces_.push_back(std::move(piece));
    }
    PackedRecord* packed = PackedRecord::Make(list_.arena_, record);
    pieces_.back().push_back(MakeSlot(packed)); // has room: cannot throw
}

RecordList::BulkFiling::Piece RecordList::BulkFiling::TakeSpare() {
    if (spare_.empty()) {
        Piece piece;
        piece.reserve(PieceSize());
        return piece;
    }
    Piece piece = std::move(spare_.back());
    spare_.pop_back();
    piece.clear();
    return piece;
}

// Of equal names the left run's go first. A piece of either run is kept for
// the output as soon as it is used up.
RecordList::BulkFiling::Run RecordList::BulkFiling::MergeRuns(Run& left, Run& right) {
    Run merged;
    merged.reserve(left.size() + right.size());
    Piece out = TakeSpare();
    std::size_t leftPiece = 0, leftAt = 0, rightPiece = 0, rightAt = 0;
    // After each stretch: a used-up piece is kept, a full output piece goes.
    const auto boundaries = [&] {
        if (leftPiece < left.size() && leftAt == left[leftPiece].size()) {
            spare_.push_back(std::move(left[leftPiece++]));
            leftAt = 0;
        }
        if (rightPiece < right.size() && rightAt == right[rightPiece].size()) {
            spare_.push_back(std::move(right[rightPiece++]));
            rightAt = 0;
        }
        if (out.size() == PieceSize()) {
            merged.push_back(std::move(out));
            out = TakeSpare();
        }
    };
    while (leftPiece < left.size() && rightPiece < right.size()) {
        // A stretch that reaches no piece's end, compared without a test of
        // where the pieces end at every step. Pieces are never empty.
        const Piece& l = left[leftPiece];
        const Piece& r = right[rightPiece];
        for (std::size_t steps =
                 std::min({l.size() - leftAt, r.size() - rightAt, PieceSize() - out.size()});
             steps > 0; --steps) {
            if (Less(r[rightAt], l[leftAt])) {
                out.push_back(r[rightAt++]); // has room: cannot throw
            } else {
                out.push_back(l[leftAt++]);
            }
        }
        boundaries();
    }
    // What is left of either run, a stretch at a time.
    const auto rest = [&](Run& run, std::size_t& piece, std::size_t& at) {
        while (piece < run.size()) {
            const Piece& from = run[piece];
            const std::size_t count = std::min(from.size() - at, PieceSize() - out.size());
            out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(at),
                       from.begin() + static_cast<std::ptrdiff_t>(at + count));
            at += count;
            boundaries();
        }
    };
    rest(left, leftPiece, leftAt);
    rest(right, rightPiece, rightAt);
    if (!out.empty()) merged.push_back(std::move(out));
    left.clear();
    right.clear();
    return merged;
}

void RecordList::BulkFiling::SortPieces() {
    std::vector<Run> runs;
    runs.reserve(pieces_.size());
    for (Piece& piece : pieces_) {
        if (piece.empty()) continue;
        std::stable_sort(piece.begin(), piece.end(), Less);
        runs.emplace_back().push_back(std::move(piece));
    }
    pieces_.clear();
    // Neighbouring runs are merged, pass after pass, so that of equal names
    // the one in the earlier piece stays first.
    while (runs.size() > 1) {
        std::vector<Run> next;
        next.reserve((runs.size() + 1) / 2);
        for (std::size_t k = 0; k + 1 < runs.size(); k += 2)
            next.push_back(MergeRuns(runs[k], runs[k + 1]));
        if (runs.size() % 2 == 1) next.push_back(std::move(runs.back()));
        runs = std::move(next);
    }
    spare_ = {};
    if (!runs.empty()) pieces_ = std::move(runs.front());
}

void RecordList::BulkFiling::Finish() {
    if (!bulk_ || finished_) return;
    if (order_ == EqualNames::LastAddedFirst) {
        std::reverse(pieces_.begin(), pieces_.end());
        for (Piece& piece : pieces_)
            std::reverse(piece.begin(), piece.end());
    }
    SortPieces();
    list_.InstallBlocks(pieces_);
    list_.arena_.StopTracking();
    finished_ = true;
    pieces_ = {};
}

void RecordList::InstallBlocks(std::vector<std::vector<Slot>>& pieces) {
    std::vector<Block> built;
    built.reserve(pieces.size());
    ReserveTree(pieces.size());
    // Nothing below can fail.
    std::size_t total = 0;
    for (std::vector<Slot>& piece : pieces) {
        Block& block = built.emplace_back();
        total += piece.size();
        block.members = std::move(piece);
        block.max = block.members.back();
    }
    blocks_.swap(built);
    total_ = static_cast<std::int32_t>(total);
    Rebuild();
}

} // namespace brindle
