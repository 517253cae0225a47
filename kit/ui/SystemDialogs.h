#pragma once
// Everything a user is shown or asked goes through this interface: the Qt
// implementation shows real dialogs; tests answer from a script.

#include <QString>

#include <optional>

#include "kit/format/LogFont.h"

class QWidget;

namespace brindle::ui {

// YesNoEscapeCancels shows Yes and No, but Escape or closing the box answers
// Cancel: a closing question must never throw work away by accident.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, YesNoEscapeCancels };
enum class Icon { None, Question, Stop, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No };

struct FileRequest {
    QWidget* owner = nullptr;
    QString fileName;         // what the name box starts with ("*.wab", a title)
    QString initialFolder;    // empty: the current folder
    QString filter;           // "Description|pattern|..." as the string resources hold it
    int filterIndex = 1;      // 1-based
    QString defaultExtension; // without the dot; appended to a name without one
    bool overwritePrompt = false;
    bool mustExist = false;
};

struct FileChoice {
    QString path;  // full path
    QString title; // the file name without its folder
    int filterIndex = 1;
};

struct FontRequest {
    QWidget* owner = nullptr;
    LOGFONT font; // the starting font, used when initFromFont
    bool initFromFont = false;
    std::uint32_t colour = 0;
};

struct FontChoice {
    LOGFONT font;
    std::uint32_t colour = 0;
    int sizeTenths = 0; // the size in tenths of a point
};

class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    virtual Answer MessageBox(QWidget* owner, const QString& text, const QString& caption,
                              Buttons buttons, Icon icon) = 0;
    virtual std::optional<FileChoice> OpenFile(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> SaveFile(const FileRequest& request) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontRequest& request) = 0;
    virtual std::optional<QString> InputBox(QWidget* owner, const QString& caption,
                                            const QString& prompt, const QString& text) = 0;
    virtual void About(QWidget* owner, const QString& caption, const QString& text) = 0;

    // The simple message of both applications: caption "Message", OK.
    void Message(QWidget* owner, const QString& text) {
        MessageBox(owner, text, "Message", Buttons::Ok, Icon::None);
    }
    // A question asked before a window closes: Yes, No, or Cancel when the
    // user pressed Escape or closed the box.
    Answer AskBeforeClosing(QWidget* owner, const QString& text, const QString& caption) {
        return MessageBox(owner, text, caption, Buttons::YesNoEscapeCancels, Icon::Question);
    }
    // A question with Yes and No and the question-mark icon.
    bool Ask(QWidget* owner, const QString& text, const QString& caption) {
        return MessageBox(owner, text, caption, Buttons::YesNo, Icon::Question) == Answer::Yes;
    }
};

// "A|*.a|B|*.b|" as the pairs (description, pattern).
std::vector<std::pair<QString, QString>> FilterPairs(const QString& filter);
// One entry of a Qt file dialog's filter list: each description shown once.
QString QtFilterEntry(const QString& description, const QString& pattern);

} // namespace brindle::ui
