#pragma once
// The names shown in an address book window's name list. The names stay in
// the file's Windows-1252 bytes and are converted only when drawn, so filling
// the list with a whole book is cheap. The list has a capacity: a name that
// does not fit is refused.

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace brindle::contavo {

class NameListModel : public QAbstractListModel {
public:
    explicit NameListModel(int capacity, QObject* parent = nullptr)
        : QAbstractListModel(parent), capacity_(capacity) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& Name(int row) const { return names_[static_cast<std::size_t>(row)]; }

    // Inserts at `row` (clamped to the list); false when the list is full.
    bool Insert(int row, const std::string& name);
    bool Remove(int row);
    void Clear();
    // Fills the list in one go; returns how many names it could not take.
    int Fill(std::vector<std::string> names);

private:
    std::vector<std::string> names_;
    int capacity_;
};

} // namespace brindle::contavo
