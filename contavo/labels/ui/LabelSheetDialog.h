#pragma once
// "Sheet...": the common label sheets by maker and number; OK takes the one
// selected, from which Label Setup makes a new form.

#include <QDialog>

#include <optional>

#include "contavo/labels/LabelSheets.h"

class QListWidget;
class QPushButton;

namespace brindle::contavo {

class LabelSheetDialog : public QDialog {
public:
    explicit LabelSheetDialog(QWidget* owner);

    QListWidget* List() const { return names_; }
    QPushButton* OkButton() const { return ok_; }
    // The sheet selected when OK was pressed; nothing after Cancel.
    std::optional<LabelSheet> Chosen() const { return chosen_; }

private:
    QListWidget* names_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::optional<LabelSheet> chosen_;
};

} // namespace brindle::contavo
