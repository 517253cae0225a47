#pragma once
// Shows a TextList in a list view. The texts stay in the file's
// Windows-1252 bytes and are converted only when drawn, so that a list of
// many thousand entries fills at once. The model reads the TextList itself
// and follows its every change, so the view can never drift from it.

#include <QAbstractListModel>

#include "notavo/manager/TextList.h"

class QListView;

namespace brindle::notavo {

class TextListModel : public QAbstractListModel, private TextList::Observer {
public:
    // `list` must outlive the model; `view` shows it and mirrors its selection.
    TextListModel(TextList& list, QListView* view);
    ~TextListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : list_.Count();
    }
    QVariant data(const QModelIndex& index, int role) const override;

    // The user's own selections, as against those the program makes.
    bool Updating() const { return updating_; }

private:
    void BeforeInsert(int row) override;
    void AfterInsert() override;
    void BeforeRemove(int row) override;
    void AfterRemove() override;
    void BeforeReset() override;
    void AfterReset() override;
    void SelectionChanged(int row) override;

    TextList& list_;
    QListView* view_;
    bool updating_ = false;
};

} // namespace brindle::notavo
