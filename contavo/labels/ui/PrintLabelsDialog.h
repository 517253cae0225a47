#pragma once
// "Print Labels with...": which records a label or mail merge job takes.

#include <QDialog>

#include <optional>

class QAction;
class QPushButton;
class QSpinBox;

namespace brindle::contavo {

enum class RecordChoice { Current = 0, Selected = 1, All = 2 };

class PrintLabelsDialog : public QDialog {
public:
    // With `askStart`, for labels, the dialog also asks where on a partly
    // used sheet the job starts; mail merge has no use for it.
    explicit PrintLabelsDialog(QWidget* owner, bool askStart = false);

    QPushButton* Button(RecordChoice choice) const;
    // "Print Preview": its menu offers the same three choices, and the job
    // is shown instead of printed.
    QPushButton* PreviewButton() const { return preview_; }
    QAction* PreviewAction(RecordChoice choice) const;
    // Whether the choice was made to preview the job.
    bool Previewing() const { return previewing_; }
    // "Start at label:", or nothing when not asked.
    QSpinBox* StartField() const { return start_; }
    // The cell the job starts at, 1 for the first (also when not asked).
    int StartAt() const;
    // The choice, or none when the dialog was closed without one (Escape,
    // the close box): then nothing is printed.
    std::optional<RecordChoice> Choice() const { return choice_; }

private:
    void Choose(RecordChoice choice, bool preview);

    std::optional<RecordChoice> choice_;
    bool previewing_ = false;
    QPushButton* buttons_[3] = {};
    QPushButton* preview_ = nullptr;
    QAction* previewActions_[3] = {};
    QSpinBox* start_ = nullptr;
};

// Runs the dialog modally; with `startAt`, asks for the label to start at too
// and stores it there; `previewing` (when given) tells whether the job is
// to be previewed rather than printed.
std::optional<RecordChoice> AskRecordChoice(QWidget* owner, int* startAt = nullptr,
                                            bool* previewing = nullptr);

} // namespace brindle::contavo
