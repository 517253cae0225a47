#include "PrintLabelsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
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
        connect(buttons_[i], &QPushButton::clicked, this,
                [this, i] { Choose(static_cast<RecordChoice>(i), false); });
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
    // The preview needs the records too: its button asks for them in a menu
    // of the same three choices.
    auto* previewRow = new QHBoxLayout;
    preview_ = new QPushButton("Print Preview", this);
    preview_->setAutoDefault(false);
    auto* menu = new QMenu(preview_);
    for (int i = 0; i < 3; ++i) {
        previewActions_[i] = menu->addAction(texts[i]);
        connect(previewActions_[i], &QAction::triggered, this,
                [this, i] { Choose(static_cast<RecordChoice>(i), true); });
    }
    preview_->setMenu(menu);
    previewRow->addWidget(preview_);
    previewRow->addStretch();
    layout->addLayout(previewRow);
    setFixedSize(sizeHint());
}

void PrintLabelsDialog::Choose(RecordChoice choice, bool preview) {
    choice_ = choice;
    previewing_ = preview;
    accept();
}

QAction* PrintLabelsDialog::PreviewAction(RecordChoice choice) const {
    return previewActions_[static_cast<int>(choice)];
}

QPushButton* PrintLabelsDialog::Button(RecordChoice choice) const {
    return buttons_[static_cast<int>(choice)];
}

int PrintLabelsDialog::StartAt() const {
    return start_ != nullptr ? start_->value() : 1;
}

std::optional<RecordChoice> AskRecordChoice(QWidget* owner, int* startAt, bool* previewing) {
    PrintLabelsDialog dialog(owner, startAt != nullptr);
    dialog.exec();
    if (startAt != nullptr) *startAt = dialog.StartAt();
    if (previewing != nullptr) *previewing = dialog.Previewing();
    return dialog.Choice();
}

} // namespace brindle::contavo
