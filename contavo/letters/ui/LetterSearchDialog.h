#pragma once
// The editor's "Search" and "Replace" dialogs: the text to look for, the
// replacement, and the options of a search.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace brindle::contavo {

struct LetterSearch {
    QString text;
    QString replacement;
    bool caseSensitive = false;
    bool replace = false; // the last search was a replace
    bool allOccurrences = false;
    bool promptOnReplace = false;
};

class LetterSearchDialog : public QDialog {
public:
    // "Search" when `replace` is false, else "Replace"; the fields start
    // with the last search's values.
    LetterSearchDialog(QWidget* owner, bool replace, const LetterSearch& last);

    LetterSearch Result() const;

    QLineEdit* SearchField() const { return search_; }
    QLineEdit* ReplaceField() const { return replace_; } // nullptr in "Search"
    QCheckBox* CaseSensitive() const { return caseSensitive_; }
    QCheckBox* AllOccurrences() const { return all_; }
    QCheckBox* PromptOnReplace() const { return prompt_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    LetterSearch last_;
    QLineEdit* search_ = nullptr;
    QLineEdit* replace_ = nullptr;
    QCheckBox* caseSensitive_ = nullptr;
    QCheckBox* all_ = nullptr;
    QCheckBox* prompt_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brindle::contavo
