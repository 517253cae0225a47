#include "ListedRun.h"

#include <algorithm>
#include <functional>
#include <new>

namespace brindle {

ListedRun::ListedRun(RecordList& records, std::int32_t capacity)
    : records_(records), capacity_(std::max<std::int32_t>(capacity, 0)) {}

std::string ListedRun::CounterText() const {
    const std::string text = std::to_string(rows_) + " of " + std::to_string(Total()) + " records";
    return text.substr(0, 30);
}

std::string ListedRun::NameOfRow(int row) const {
    const std::int32_t position = PositionOfRow(row);
    return position < 0 ? std::string() : records_.DisplayNameAt(position);
}

std::vector<std::string> ListedRun::Names() const {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(rows_));
    for (int row = 0; row < rows_; ++row)
        names.push_back(NameOfRow(row));
    return names;
}

std::int32_t ListedRun::PositionOfRow(int row) const {
    return row >= 0 && row < rows_ ? FirstListed() + row : -1;
}

int ListedRun::RowOf(std::int32_t position) const {
    const std::int32_t row = position - FirstListed();
    return position >= 0 && row >= 0 && row < rows_ ? static_cast<int>(row) : -1;
}

bool ListedRun::Show(std::int32_t position) {
    if (position < 0 || position >= records_.Size()) return false;
    shown_ = position;
    return true;
}

ListChange ListedRun::Fill(const LetterFilter& filter) {
    filter_ = filter;
    const FilteredRun run = FindRun(records_, filter_);
    listStart_ = run.listStart;
    rows_ = std::min(run.count, capacity_);
    shown_ = -1;
    ListChange change;
    change.refill = true;
    change.refused = run.count - rows_;
    return change;
}

void ListedRun::Inserted(std::int32_t position, ListChange& change) {
    if (shown_ >= position) ++shown_;
    if (position <= listStart_) {
        ++listStart_;
        return;
    }
    // A record filed within the run, or right after it, joins the list; one
    // filed further on stays out of it, since the rows must stand for
    // consecutive records.
    const int row = static_cast<int>(position - FirstListed());
    if (row > rows_) return;
    if (rows_ == capacity_) {
        if (row == rows_) return;
        // A full list lets its last name go rather than refuse one within
        // the run, which would tie every later row to the wrong record.
        Note(change, {ListEdit::Remove, static_cast<int>(rows_ - 1), {}});
        --rows_;
    }
    ++rows_;
    Note(change, {ListEdit::Insert, row, {}}, position);
}

void ListedRun::Note(ListChange& change, ListEdit edit, std::int32_t named) const {
    // Past this many edits the list is filled anew: they need not be kept.
    if (change.refill) return;
    if (change.edits.size() == static_cast<std::size_t>(RefillAbove)) {
        change.edits.clear();
        change.refill = true;
        return;
    }
    if (named >= 0) edit.name = records_.DisplayNameAt(named);
    change.edits.push_back(std::move(edit));
}

void ListedRun::Removing(std::int32_t position, ListChange& change) {
    if (shown_ == position)
        shown_ = -1;
    else if (shown_ > position)
        --shown_;
    if (position <= listStart_) {
        --listStart_;
        return;
    }
    const int row = RowOf(position);
    if (row < 0) return;
    Note(change, {ListEdit::Remove, row, {}});
    --rows_;
}

void ListedRun::SortDescending(std::vector<int>& rows) {
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

namespace {

// Many single edits cost more than filling the list again.
void RefillWhenLarge(ListChange& change) {
    if (change.edits.size() <= static_cast<std::size_t>(ListedRun::RefillAbove)) return;
    change.edits.clear();
    change.refill = true;
}

} // namespace

ListChange ListedRun::Add(const ContactRecord& record) {
    ListChange change;
    change.position = records_.InsertSorted(record);
    if (change.position >= 0) Inserted(change.position, change);
    return change;
}

ListChange ListedRun::SaveShown(const ContactRecord& record, std::int32_t* follow) {
    std::int32_t unused = -1;
    std::int32_t& followed = follow != nullptr ? *follow : unused;
    if (shown_ < 0) {
        ListChange change = Add(record);
        if (change.position >= 0 && followed >= change.position) ++followed;
        return change;
    }
    ListChange change;
    const std::int32_t old = shown_;
    const ContactRecord previous = *records_.At(old);
    Removing(old, change);
    records_.DeleteAt(old);
    const bool followsShown = followed == old;
    if (followed > old) --followed;

    change.position = records_.InsertSorted(record);
    if (change.position < 0) {
        // Out of memory: the record goes back rather than being lost.
        const std::int32_t back = records_.InsertSorted(previous);
        if (back >= 0) {
            Inserted(back, change);
            if (followsShown)
                followed = back;
            else if (followed >= back)
                ++followed;
        }
        return change;
    }
    Inserted(change.position, change);
    if (followsShown)
        followed = change.position;
    else if (followed >= change.position)
        ++followed;
    shown_ = -1;
    return change;
}

ListChange ListedRun::ReplaceShownInPlace(const ContactRecord& record) {
    ListChange change;
    if (shown_ < 0 || !records_.ReplaceAt(shown_, record)) return change;
    change.position = shown_;
    const int row = ShownRow();
    if (row >= 0) {
        change.edits.push_back({ListEdit::Remove, row, {}});
        change.edits.push_back({ListEdit::Insert, row, DisplayName(record)});
    }
    return change;
}

ListChange ListedRun::DeleteRows(std::vector<int> rows, RecordList* taken) {
    SortDescending(rows);
    ListChange change;
    if (rows.size() > static_cast<std::size_t>(RefillAbove) &&
        (taken == nullptr || taken->IsEmpty())) {
        // Many rows at once: copied in one sort and deleted in one pass.
        const std::vector<std::int32_t> positions = PositionsOfRows(rows);
        if (taken != nullptr) {
            try {
                *taken = records_.CopiesAt(positions);
            } catch (const std::bad_alloc&) {
                change.outOfMemory = true; // nothing is taken out then
                return change;
            }
        }
        records_.DeleteAll(positions);
        rows_ -= static_cast<std::int32_t>(positions.size());
        shown_ = -1;
        change.refill = true;
        return change;
    }
    for (const int row : rows) {
        const std::int32_t position = PositionOfRow(row);
        if (position < 0) continue;
        if (taken != nullptr) taken->InsertSorted(*records_.At(position));
        Removing(position, change);
        records_.DeleteAt(position);
    }
    shown_ = -1;
    RefillWhenLarge(change);
    return change;
}

std::vector<std::int32_t> ListedRun::PositionsOfRows(const std::vector<int>& descending) const {
    std::vector<std::int32_t> positions;
    positions.reserve(descending.size());
    for (auto row = descending.rbegin(); row != descending.rend(); ++row)
        if (const std::int32_t position = PositionOfRow(*row); position >= 0)
            positions.push_back(position);
    return positions;
}

RecordList ListedRun::CopyRows(std::vector<int> rows) const {
    SortDescending(rows);
    if (rows.size() > static_cast<std::size_t>(RefillAbove)) {
        try {
            return records_.CopiesAt(PositionsOfRows(rows));
        } catch (const std::bad_alloc&) {
            // One by one below, as far as memory goes.
        }
    }
    RecordList copies;
    for (const int row : rows)
        if (const std::int32_t position = PositionOfRow(row); position >= 0)
            copies.InsertSorted(*records_.At(position));
    return copies;
}

ListChange ListedRun::Paste(const RecordList& from) {
    ListChange change;
    if (from.Size() > RefillAbove && PasteMerged(from, change)) return change;
    try {
        from.ForEachView([&](const RecordView& record, std::int32_t) {
            if (change.outOfMemory) return;
            const std::int32_t position = records_.InsertSorted(record);
            if (position < 0) {
                change.outOfMemory = true;
                return;
            }
            change.position = position;
            // Should noting the list's edit fail, the run still stands for
            // consecutive records; the list is filled anew below.
            Inserted(position, change);
        });
    } catch (const std::bad_alloc&) {
        change.outOfMemory = true;
    }
    if (change.outOfMemory) {
        // Some edits may be missing; filling the list anew needs none.
        change.edits.clear();
        change.refill = true;
        return change;
    }
    RefillWhenLarge(change);
    return change;
}

bool ListedRun::PasteMerged(const RecordList& from, ListChange& change) {
    // The run keeps the record before it and the record after it; what is
    // filed between those two joins the list, as far as it has room.
    std::int32_t before = listStart_;
    std::int32_t after = FirstListed() + rows_;
    std::int32_t shown = shown_;
    const auto last = records_.MergeSorted(from, {&before, &after, &shown});
    if (!last) return false;
    listStart_ = before;
    rows_ = std::min(capacity_, after - FirstListed());
    shown_ = shown;
    change.position = *last;
    change.refill = true;
    return true;
}

} // namespace brindle
