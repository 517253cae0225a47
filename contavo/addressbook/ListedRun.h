#pragma once
// Which records an address book window's name list shows, and which record
// its form shows.
//
// The list shows a run of consecutive records of the book: row r stands for
// the record at Position FirstListed() + r. Every change to the records that
// the window makes goes through here, so that the run, the row of the shown
// record and the counts can never drift from the book. Each operation returns
// the edits the window's list must make to stay a mirror of the run.

#include <cstdint>
#include <string>
#include <vector>

#include "contavo/addressbook/RecordList.h"
#include "contavo/addressbook/RecordSearch.h"

namespace brindle {

struct ListEdit {
    enum Kind { Insert, Remove };
    Kind kind;
    int row;
    std::string name; // the display name an Insert puts there
};

struct ListChange {
    // The list is to be filled anew with Names(); the edits are then empty.
    bool refill = false;
    std::vector<ListEdit> edits; // otherwise these, in order
    // Where the added or saved record went; -1 when it could not be stored.
    std::int32_t position = -1;
    // Names of a fill for which the list had no room.
    std::int32_t refused = 0;
    // Memory ran out part way (Paste): the records filed before stay, the
    // rest were not filed, and the list is to be filled anew.
    bool outOfMemory = false;
};

class ListedRun {
public:
    // Pastes of more records than this refill the list in one step rather
    // than inserting their names one by one.
    static constexpr std::int32_t RefillAbove = 64;

    // `records` must outlive the run; `capacity` is how many names the list
    // can hold.
    ListedRun(RecordList& records, std::int32_t capacity);

    const LetterFilter& Filter() const { return filter_; }
    std::int32_t FirstListed() const { return listStart_ + 1; }
    std::int32_t Rows() const { return rows_; }
    std::int32_t Total() const { return records_.Size(); }
    // "12 of 340 records", cut to 30 characters.
    std::string CounterText() const;
    // The display name of a listed row; empty for a row not listed.
    std::string NameOfRow(int row) const;
    // All of them, row by row.
    std::vector<std::string> Names() const;
    // The record a row stands for; -1 when the row is not listed.
    std::int32_t PositionOfRow(int row) const;
    // The row of a record; -1 when the record is not listed.
    int RowOf(std::int32_t position) const;

    // The record the form shows for changing, or -1 (a new record).
    std::int32_t Shown() const { return shown_; }
    int ShownRow() const { return RowOf(shown_); }
    // Shows the record of a listed row; false when the row is not listed.
    bool ShowRow(int row) { return Show(PositionOfRow(row)); }
    // Shows the record at a Position, listed or not; false when there is none.
    bool Show(std::int32_t position);
    void ForgetShown() { shown_ = -1; }

    // Lists the run the filter shows: every record for all items, the
    // non-letter names at the start of the book for numbers and symbols,
    // the run from the first name filed under a letter. Forgets the shown
    // record.
    ListChange Fill(const LetterFilter& filter);

    // Files a new record by name.
    ListChange Add(const ContactRecord& record);
    // Takes the shown record out and files `record` by name in its stead;
    // `follow`, a Position, is kept pointing at the same record (at the new
    // one when it pointed at the shown record). Forgets the shown record.
    ListChange SaveShown(const ContactRecord& record, std::int32_t* follow = nullptr);
    // Overwrites the shown record where it stands, even if its name now
    // belongs elsewhere.
    ListChange ReplaceShownInPlace(const ContactRecord& record);
    // Removes the records of the rows (any order). When `taken` is given, it
    // receives copies of them filed by name; when memory runs out for many
    // copies, nothing is removed (see ListChange::outOfMemory). Forgets the
    // shown record.
    ListChange DeleteRows(std::vector<int> rows, RecordList* taken = nullptr);
    // Copies of the records of the rows, filed by name; nothing changes.
    RecordList CopyRows(std::vector<int> rows) const;
    // Files a copy of every record of `from`, in its order, until memory
    // runs out (see ListChange::outOfMemory).
    ListChange Paste(const RecordList& from);

private:
    // After a record was inserted at `position`: moves what follows it and
    // lists its name when it falls within or right after the run.
    void Inserted(std::int32_t position, ListChange& change);
    // Before the record at `position` is removed.
    void Removing(std::int32_t position, ListChange& change);
    // Keeps an edit for the list, with the name of the record at `named`
    // for an insert, unless there are too many and the list is to be
    // filled anew.
    void Note(ListChange& change, ListEdit edit, std::int32_t named = -1) const;
    static void SortDescending(std::vector<int>& rows);
    // The positions of listed rows given in descending order, ascending.
    std::vector<std::int32_t> PositionsOfRows(const std::vector<int>& descending) const;
    // Paste in one merging pass, when the book and `from` are in name
    // order; false when they are not (or memory ran out), nothing changed.
    bool PasteMerged(const RecordList& from, ListChange& change);

    RecordList& records_;
    std::int32_t capacity_;
    LetterFilter filter_;
    std::int32_t listStart_ = -1; // Position of the record before the run; -1 the book's start
    std::int32_t rows_ = 0;
    std::int32_t shown_ = -1;
};

} // namespace brindle
