#include "PrintLabelsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace brindle::contavo {

PrintLabelsDialog::PrintLabelsDialog(QWidget* owner, bool askStart) : QDialog(owner) {
    setWindowTitle("Print Labels");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Print Labels with...", this));
    auto* row = new QHBoxLayout;
    const char* texts[] = {"Current Record", "Selected Records", "All Records"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(texts[i], this);
        buttons_[i]->setAutoDefault(false);
        row->addWidget(buttons_[i]);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
            choice_ = static_cast<RecordChoice>(i);
            accept();
        });
    }
    buttons_[0]->setDefault(true);
    layout->addLayout(row);
    if (askStart) {
        // 1 is the first cell, counted down the first column, then the next;
        // a start beyond the sheet chosen next is held to its last cell. The
        // most cells a form can have is 255 by 255.
        auto* startRow = new QHBoxLayout;
        auto* label = new QLabel("Start at label:", this);
        start_ = new QSpinBox(this);
        start_->setRange(1, 255 * 255);
        start_->setValue(1);
        label->setBuddy(start_);
        startRow->addWidget(label);
        startRow->addWidget(start_);
        startRow->addStretch();
        layout->addLayout(startRow);
    }
    setFixedSize(sizeHint());
}

QPushButton* PrintLabelsDialog::Button(RecordChoice choice) const {
    return buttons_[static_cast<int>(choice)];
}

int PrintLabelsDialog::StartAt() const {
    return start_ != nullptr ? start_->value() : 1;
}

std::optional<RecordChoice> AskRecordChoice(QWidget* owner, int* startAt) {
    PrintLabelsDialog dialog(owner, startAt != nullptr);
    dialog.exec();
    if (startAt != nullptr) *startAt = dialog.StartAt();
    return dialog.Choice();
}

} // namespace brindle::contavo
