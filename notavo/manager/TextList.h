#pragma once
// What one of the information manager's list boxes holds: texts kept in
// order without regard to the case of a-z, the selected row, and the rows a
// display entry holds fixed at the top. Windows show a TextList through an
// observer, so the shown rows are always exactly these.

#include <string>
#include <vector>

namespace brindle {

class TextList {
public:
    // Told of every change, before and after it, so that a view can follow.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void BeforeInsert(int row) = 0;
        virtual void AfterInsert() = 0;
        virtual void BeforeRemove(int row) = 0;
        virtual void AfterRemove() = 0;
        virtual void BeforeReset() = 0;
        virtual void AfterReset() = 0;
        virtual void SelectionChanged(int row) = 0;
    };

    void SetObserver(Observer* observer) { observer_ = observer; }

    int Count() const { return static_cast<int>(rows_.size()); }
    const std::string& Text(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    const std::vector<std::string>& Rows() const { return rows_; }

    // The selected row, or -1.
    int Selected() const { return selected_; }
    void Select(int row);

    // Puts a text at the first row fixed at the top, outside the sorting.
    void InsertFixed(const std::string& text);
    // Files a text after every row that sorts before or with it; returns its row.
    int Add(const std::string& text);
    // A removed selected row leaves nothing selected; a selection below
    // moves up with its row.
    void Remove(int row);
    // Keeps only the fixed rows; nothing selected.
    void Clear();
    // The fixed rows, then the texts sorted in one step (equal texts keep
    // their order); nothing selected.
    void Fill(std::vector<std::string> texts);

    // The first row from `after` + 1 to the end, then from the top, whose
    // text begins with `start` without regard to case; -1 when none does.
    // An `after` of -1 searches from the top.
    int FindStarting(const std::string& start, int after = -1) const;

private:
    std::vector<std::string> rows_;
    int fixed_ = 0;
    int selected_ = -1;
    Observer* observer_ = nullptr;
};

} // namespace brindle
