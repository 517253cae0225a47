#pragma once
// Entry fields whose text is stored as Windows-1252. A typed or pasted
// character that Windows-1252 cannot hold is refused: the field does not take
// it, beeps and says why in a tip beside it.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <string>

namespace brindle::ui {

QString FromCp1252(const std::string& bytes);
// The field's text as Windows-1252; the fields never hold anything else.
std::string ToCp1252(const QString& text);
bool Cp1252CanHold(const QString& text);

// Shows why a character was refused.
void RefuseCharacter(QWidget* field);

class Cp1252LineEdit : public QLineEdit {
public:
    explicit Cp1252LineEdit(QWidget* parent = nullptr);
};

// The multi-line field of both applications: wraps at word boundaries, keeps
// line breaks as CR LF in the model, and lets Tab and Shift+Tab move the focus.
class MultiLineField : public QPlainTextEdit {
public:
    explicit MultiLineField(QWidget* parent = nullptr, int maxLength = 29999);
    // Text with CR LF line breaks, as the files keep it.
    std::string Text() const;
    void SetText(const std::string& cp1252);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool Accepts(const QString& inserted) const;
    int maxLength_;
};

} // namespace brindle::ui
