#pragma once
// "Print Labels with...": which records a label or mail merge job takes.

#include <QDialog>

#include <optional>

class QPushButton;

namespace brindle::contavo {

enum class RecordChoice { Current = 0, Selected = 1, All = 2 };

class PrintLabelsDialog : public QDialog {
public:
    explicit PrintLabelsDialog(QWidget* owner);

    QPushButton* Button(RecordChoice choice) const;
    // The choice, or none when the dialog was closed without one (Escape,
    // the close box): then nothing is printed.
    std::optional<RecordChoice> Choice() const { return choice_; }

private:
    std::optional<RecordChoice> choice_;
    QPushButton* buttons_[3] = {};
};

// Runs the dialog modally.
std::optional<RecordChoice> AskRecordChoice(QWidget* owner);

} // namespace brindle::contavo
