#pragma once
// Entry fields whose text is stored as Windows-1252. A character that
// Windows-1252 cannot hold is refused whichever way it arrives (typed, pasted,
// dropped, committed by an input method, or set by the program): the field
// keeps everything else, beeps and says why in a tip beside it.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <string>

namespace brindle::ui {

QString FromCp1252(const std::string& bytes);
// The text as Windows-1252. The fields never hold a character the code page
// lacks; should one get through, only that character is left out.
std::string ToCp1252(const QString& text);
bool Cp1252CanHold(const QString& text);
// The text without the characters Windows-1252 cannot hold (and without NUL).
QString WithoutUnholdable(const QString& text);

// Shows why a character was refused.
void RefuseCharacter(QWidget* field);

class Cp1252LineEdit : public QLineEdit {
public:
    explicit Cp1252LineEdit(QWidget* parent = nullptr);

private:
    // The last resort for paths that pass no validator (setText, undo).
    void Sanitize();
};

// The multi-line field of both applications: wraps at word boundaries, keeps
// line breaks as CR LF in the model, and lets Tab and Shift+Tab move the focus.
class MultiLineField : public QPlainTextEdit {
public:
    explicit MultiLineField(QWidget* parent = nullptr, int maxLength = 29999);
    // Text with CR LF line breaks, as the files keep it.
    std::string Text() const;
    void SetText(const std::string& cp1252);

private:
    // Every insertion, however it came, is checked after the fact: what the
    // code page cannot hold, and what goes past the maximum length, is taken
    // out again.
    void CheckInsertion(int position, int added);
    int maxLength_;
    bool checking_ = false;
};

} // namespace brindle::ui
