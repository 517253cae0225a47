/*
 * Lists the common label sheets with their paper and keeps a copy of the one taken by OK or a
 * double click.
 */
#include "LabelSheetDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brindle::contavo {

LabelSheetDialog::LabelSheetDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Label Sheets");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    names_ = new QListWidget(this);
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list's names are plain ASCII.
    for (const LabelSheet& sheet : CommonLabelSheets())
        names_->addItem(QString::fromStdString(sheet.form.name + " (" + sheet.paper + ")"));
    layout->addWidget(names_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    const auto take = [this] {
        const int row = names_->currentRow();
        // A row can be current without being selected, and is -1 when there is none; OK then does
        // nothing and the dialog stays open.
        if (row < 0 || !names_->currentItem()->isSelected()) return;
        // The row is the sheet's index because the names were added in list order, so the widget
        // must stay unsorted.
        chosen_ = CommonLabelSheets()[static_cast<std::size_t>(row)];
        accept();
    };
    connect(ok_, &QPushButton::clicked, this, take);
    connect(names_, &QListWidget::itemDoubleClicked, this, take);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(260, 360);
}

} // namespace brindle::contavo
