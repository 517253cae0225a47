#include "PrintLabelsDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brindle::contavo {

PrintLabelsDialog::PrintLabelsDialog(QWidget* owner) : QDialog(owner) {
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
    setFixedSize(sizeHint());
}

QPushButton* PrintLabelsDialog::Button(RecordChoice choice) const {
    return buttons_[static_cast<int>(choice)];
}

std::optional<RecordChoice> AskRecordChoice(QWidget* owner) {
    PrintLabelsDialog dialog(owner);
    dialog.exec();
    return dialog.Choice();
}

} // namespace brindle::contavo
