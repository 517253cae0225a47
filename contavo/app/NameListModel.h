#pragma once
// The names shown in an address book window's name list. The names stay in
// the file's Windows-1252 bytes and are converted only when drawn, so filling
// the list with a whole book is cheap. What the list holds is decided by the
// window's ListedRun; this only keeps the rows.

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace brindle::contavo {

class NameListModel : public QAbstractListModel {
public:
    explicit NameListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const { return static_cast<int>(names_.size()); }
    const std::string& Name(int row) const { return names_[static_cast<std::size_t>(row)]; }

    void Insert(int row, const std::string& name);
    void Remove(int row);
    // Takes a whole new list in one step.
    void Fill(std::vector<std::string> names);

private:
    std::vector<std::string> names_;
};

} // namespace brindle::contavo
