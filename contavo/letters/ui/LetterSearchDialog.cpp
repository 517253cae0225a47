/*
 * Builds the dialog in one of two forms. The replace form adds a replacement field and two check
 * boxes, whose pointers stay null in the search form. The widgets start with the last search's
 * values, and Result begins with a copy of that search and overwrites what the form has widgets
 * for. The caller reads Result once the dialog is accepted and passes it in again the next time.
 */
#include "LetterSearchDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "kit/ui/Cp1252Fields.h"

namespace brindle::contavo {

LetterSearchDialog::LetterSearchDialog(QWidget* owner, bool replace, const LetterSearch& last)
    : QDialog(owner), last_(last) {
    setWindowTitle(replace ? "Replace" : "Search");
    auto* grid = new QGridLayout(this);
    search_ = new ui::Cp1252LineEdit(this);
    search_->setText(last.text);
    search_->selectAll();
    grid->addWidget(new QLabel("Search for:", this), 0, 0);
    grid->addWidget(search_, 0, 1);
    // Counts the rows used, so that the rows below follow without a gap in both forms: the buttons
    // land in row 2 for a search and in row 5 for a replace.
    int row = 1;
    if (replace) {
        replace_ = new ui::Cp1252LineEdit(this);
        replace_->setText(last.replacement);
        grid->addWidget(new QLabel("Replace with:", this), row, 0);
        grid->addWidget(replace_, row++, 1);
    }
    caseSensitive_ = new QCheckBox("Case Sensitive", this);
    caseSensitive_->setChecked(last.caseSensitive);
    grid->addWidget(caseSensitive_, row++, 1);
    if (replace) {
        all_ = new QCheckBox("All Occurrences", this);
        all_->setChecked(last.allOccurrences);
        grid->addWidget(all_, row++, 1);
        prompt_ = new QCheckBox("Prompt On Replace", this);
        prompt_->setChecked(last.promptOnReplace);
        grid->addWidget(prompt_, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel", this);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    grid->addLayout(buttons, row, 0, 1, 2);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing to look for: nothing to accept.
    const auto enableOk = [this] { ok_->setEnabled(!search_->text().isEmpty()); };
    connect(search_, &QLineEdit::textChanged, this, enableOk);
    // The field was filled before the signal was connected, so the first state is set by hand:
    // with no earlier search text, OK starts disabled.
    enableOk();
}

LetterSearch LetterSearchDialog::Result() const {
    LetterSearch result = last_; // a search keeps the last replacement's choices
    result.text = search_->text();
    result.caseSensitive = caseSensitive_->isChecked();
    // The replacement field exists in the replace form alone, so its pointer tells which form this
    // is.
    result.replace = replace_ != nullptr;
    if (replace_ != nullptr) {
        result.replacement = replace_->text();
        result.allOccurrences = all_->isChecked();
        result.promptOnReplace = prompt_->isChecked();
    }
    return result;
}

} // namespace brindle::contavo
