#pragma once
// The records one print job takes, in the book's order: a copy for the
// current or the selected records, the book's own list for all of them (the
// job is modal, so the book cannot change while it prints).

#include "contavo/addressbook/RecordList.h"

namespace brindle::contavo {

class PrintedRecords {
public:
    explicit PrintedRecords(RecordList copy) : copy_(std::move(copy)), list_(&copy_) {}
    explicit PrintedRecords(const RecordList* book) : list_(book) {}
    PrintedRecords(const PrintedRecords&) = delete;
    PrintedRecords& operator=(const PrintedRecords&) = delete;

    const RecordList& List() const { return *list_; }
    bool IsEmpty() const { return list_->IsEmpty(); }

private:
    RecordList copy_;
    const RecordList* list_;
};

} // namespace brindle::contavo
