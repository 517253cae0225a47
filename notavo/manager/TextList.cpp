/*
 * Keeps a list's rows as a fixed block at the top and a sorted rest, with the selection as an
 * index that moves with its row. Edits run between a before and an after call to the observer;
 * only Select reports SelectionChanged, so a view must reread the selection after other edits.
 */
#include "TextList.h"

#include <algorithm>

#include "notavo/manager/FoldedText.h"

namespace brindle {

void TextList::Select(int row) {
    if (row < -1 || row >= Count()) row = -1;
    if (row == selected_) return;
    selected_ = row;
    if (observer_ != nullptr) observer_->SelectionChanged(row);
}

void TextList::InsertFixed(const std::string& text) {
    if (observer_ != nullptr) observer_->BeforeInsert(fixed_);
    rows_.insert(rows_.begin() + fixed_, text);
    if (selected_ >= fixed_) ++selected_;
    ++fixed_;
    if (observer_ != nullptr) observer_->AfterInsert();
}

int TextList::Add(const std::string& text) {
    // The search starts below the fixed rows, which are unsorted. The position found stays valid
    // only while BeforeInsert leaves the rows alone.
    const auto at = std::upper_bound(
        rows_.begin() + fixed_, rows_.end(), text,
        [](const std::string& a, const std::string& b) { return CompareFolded(a, b) < 0; });
    const int row = static_cast<int>(at - rows_.begin());
    if (observer_ != nullptr) observer_->BeforeInsert(row);
    rows_.insert(at, text);
    if (selected_ >= row) ++selected_;
    if (observer_ != nullptr) observer_->AfterInsert();
    return row;
}

void TextList::Remove(int row) {
    if (row < 0 || row >= Count()) return;
    if (observer_ != nullptr) observer_->BeforeRemove(row);
    rows_.erase(rows_.begin() + row);
    // Without this the sorted part would seem to start one row too late.
    if (row < fixed_) --fixed_;
    if (selected_ == row)
        selected_ = -1;
    else if (selected_ > row)
        --selected_;
    if (observer_ != nullptr) observer_->AfterRemove();
}

void TextList::Clear() {
    Fill({});
}

void TextList::Fill(std::vector<std::string> texts) {
    std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        return CompareFolded(a, b) < 0;
    });
    if (observer_ != nullptr) observer_->BeforeReset();
    rows_.resize(static_cast<std::size_t>(fixed_));
    rows_.insert(rows_.end(), std::make_move_iterator(texts.begin()),
                 std::make_move_iterator(texts.end()));
    selected_ = -1;
    if (observer_ != nullptr) observer_->AfterReset();
}

int TextList::FindStarting(const std::string& start, int after) const {
    const int count = Count();
    if (count == 0) return -1;
    if (after < -1 || after >= count) after = -1;
    for (int k = 1; k <= count; ++k) {
        // The modulo wraps the search: with 4 rows and `after` 2 it tries 3, 0, 1, 2, the starting
        // row last.
        const int row = (after + k) % count;
        if (StartsWithFolded(Text(row), start)) return row;
    }
    return -1;
}

} // namespace brindle
