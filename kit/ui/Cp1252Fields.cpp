#include "Cp1252Fields.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QToolTip>
#include <QValidator>

#include "kit/text/Cp1252.h"

namespace brindle::ui {

namespace {

constexpr const char* kRefusal = "This character cannot be stored in the file.";

class Cp1252Validator : public QValidator {
public:
    explicit Cp1252Validator(QLineEdit* field) : QValidator(field), field_(field) {}
    State validate(QString& input, int&) const override {
        if (Cp1252CanHold(input)) return Acceptable;
        RefuseCharacter(field_);
        return Invalid;
    }

private:
    QLineEdit* field_;
};

} // namespace

QString FromCp1252(const std::string& bytes) { return QString::fromStdString(Utf8FromCp1252(bytes)); }

std::string ToCp1252(const QString& text) {
    const Cp1252Result result = Cp1252FromUtf8(text.toStdString());
    return result.ok ? result.text : std::string();
}

bool Cp1252CanHold(const QString& text) {
    if (text.contains(QChar(0))) return false;
    return Cp1252FromUtf8(text.toStdString()).ok;
}

void RefuseCharacter(QWidget* field) {
    QApplication::beep();
    if (field->isVisible())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), kRefusal, field);
}

Cp1252LineEdit::Cp1252LineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new Cp1252Validator(this));
}

MultiLineField::MultiLineField(QWidget* parent, int maxLength)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

std::string MultiLineField::Text() const {
    std::string text = ToCp1252(toPlainText());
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
    setPlainText(text);
}

bool MultiLineField::Accepts(const QString& inserted) const {
    if (!Cp1252CanHold(inserted)) return false;
    const auto selected = textCursor().selectedText().size();
    return toPlainText().size() - selected + inserted.size() <= maxLength_;
}

void MultiLineField::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !Accepts(text)) {
        RefuseCharacter(this);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineField::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && !Accepts(source->text())) {
        RefuseCharacter(this);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

} // namespace brindle::ui
