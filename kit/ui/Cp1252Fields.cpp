/*
 * Converts between Qt text and Windows-1252 bytes and keeps entry fields to characters that code
 * page holds. Holdable decides for each code point, and the validator, Sanitize and CheckInsertion
 * all filter by it. The line edit filters before text goes in, with a second pass on textChanged,
 * while the multi-line field lets Qt insert first and then rewrites the inserted range. Both
 * signal a refusal through RefuseCharacter.
 */
#include "Cp1252Fields.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>

#include "kit/text/Cp1252.h"

namespace brindle::ui {

namespace {

constexpr const char* kRefusal = "This character cannot be stored in the file.";

bool Holdable(char32_t codePoint) {
    return codePoint != 0 && Cp1252FromCodePoint(codePoint) >= 0;
}

class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QLineEdit* field) : QValidator(field), field_(field) {}
    // Takes out only what the code page cannot hold, so that the rest of a
    // paste or of an input method's text still goes in.
    State validate(QString& input, int& position) const override {
        if (Cp1252CanHold(input)) return Acceptable;
        const QString kept = WithoutUnholdable(input);
        // The cursor moves back by the number of characters dropped before it. With a Cyrillic
        // letter typed between a and b, position 2 becomes 1, the length of what is kept of the
        // first two characters.
        const int before = static_cast<int>(WithoutUnholdable(input.left(position)).size());
        input = kept;
        position = before;
        RefuseCharacter(field_);
        return Acceptable;
    }

private:
    QLineEdit* field_;
};

} // namespace

QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(Utf8FromCp1252(bytes));
}

std::string ToCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t c : text.toUcs4()) {
        const int byte = c == 0 ? -1 : Cp1252FromCodePoint(c);
        if (byte >= 0) bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

bool Cp1252CanHold(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (!Holdable(c)) return false;
    return true;
}

QString WithoutUnholdable(const QString& text) {
    QList<uint> kept;
    for (const char32_t c : text.toUcs4())
        if (Holdable(c)) kept.push_back(c);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size());
}

void RefuseCharacter(QWidget* field) {
    QApplication::beep();
    if (field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), kRefusal, field);
}

Cp1252LineEdit::Cp1252LineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Cp1252Validator(this));
    connect(this, &QLineEdit::textChanged, this, [this] { Sanitize(); });
}

void Cp1252LineEdit::Sanitize() {
    const QString current = text();
    if (Cp1252CanHold(current)) return;
    const int cursor = cursorPosition();
    const QString kept = WithoutUnholdable(current);
    // setText emits textChanged and so enters Sanitize again; the nested call finds only holdable
    // text and returns at once.
    setText(kept);
    setCursorPosition(std::min<int>(cursor - static_cast<int>(current.size() - kept.size()),
                                    static_cast<int>(kept.size())));
    RefuseCharacter(this);
}

MultiLineField::MultiLineField(QWidget* parent, int maxLength)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { CheckInsertion(position, added); });
}

void MultiLineField::CheckInsertion(int position, int added) {
    // The insertText below raises contentsChange again, and checking_ keeps that nested call from
    // checking the correction itself.
    if (checking_ || added <= 0) return;
    checking_ = true;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    // characterCount includes the closing paragraph mark, so one less is the last valid position;
    // the reported count can reach past it.
    cursor.setPosition(std::min(position + added, document()->characterCount() - 1),
                       QTextCursor::KeepAnchor);
    // Line and paragraph breaks come back as the line ends of the text.
    QString inserted = cursor.selectedText();
    inserted.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    QString kept = WithoutUnholdable(inserted);
    bool refused = kept.size() != inserted.size();
    // The space left once the text outside the insertion is counted. With a maximum of 10, five
    // characters inserted and 12 now present, 7 lie outside and 3 may stay.
    const qsizetype room = maxLength_ - (document()->characterCount() - 1 - inserted.size());
    if (kept.size() > room) {
        kept.truncate(std::max<qsizetype>(room, 0));
        refused = true;
    }
    if (refused) {
        // The cursor still selects the whole insertion, so this replaces it with the part that is
        // kept, or with nothing.
        cursor.insertText(kept);
        RefuseCharacter(this);
    }
    checking_ = false;
}

std::string MultiLineField::Text() const {
    // The raw text: the plain text would turn no-break spaces into blanks.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    const std::string text = ToCp1252(raw);
    std::string out;
    out.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

void MultiLineField::SetText(const std::string& cp1252) {
    QString text = FromCp1252(cp1252);
    text.replace("\r\n", "\n");
    // Setting the text raises contentsChange, so CheckInsertion applies the code page and the
    // length limit here too.
    setPlainText(text);
}

} // namespace brindle::ui
