#pragma once
// The names shown in an address book window's name list. The list holds no
// names of its own: each row's name is asked of the window's ListedRun when
// the row is drawn, in the book's Windows-1252 bytes, so that a list of a
// million names costs nothing per name. The model keeps only its count of
// rows, which the window changes as it mirrors the run's edits, so that the
// view is told of every row that comes and goes.

#include <QAbstractListModel>

#include <string>

namespace brindle {
class ListedRun;
}

namespace brindle::contavo {

class NameListModel : public QAbstractListModel {
public:
    // `run` must outlive the model.
    explicit NameListModel(const ListedRun& run, QObject* parent = nullptr)
        : QAbstractListModel(parent), run_(run) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : rows_;
    }
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const { return rows_; }
    // The name of a row as the run has it now.
    std::string Name(int row) const;

    // A row came or went at `row`; the run has changed already.
    void Insert(int row);
    void Remove(int row);
    // The run was listed anew with `rows` rows.
    void Fill(int rows);

private:
    const ListedRun& run_;
    int rows_ = 0;
};

} // namespace brindle::contavo
