#include "FittedLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRect>

#include <algorithm>

namespace brindle::ui {

namespace {

// One step smaller, or false at the smallest size still easy to read.
bool MakeSmaller(QFont& font) {
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() <= 6.0) return false;
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        return true;
    }
    if (font.pixelSize() <= 8) return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

} // namespace

void SetFittedText(QLabel* label, const QString& text, const QRect& home, int widest) {
    label->setText(text);
    // Start again from the font the label would have of its own, so that a
    // shorter text later gets the full size back.
    QFont font = label->parentWidget() != nullptr ? label->parentWidget()->font() : QFont();
    const QMargins margins = label->contentsMargins();
    const auto needed = [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(text) + margins.left() + margins.right() + 2;
    };
    while (needed(font) > widest && MakeSmaller(font)) {
    }
    label->setFont(font);
    const int width = std::min(widest, std::max(home.width(), needed(font)));
    const int left = std::max(0, home.center().x() + 1 - width / 2);
    label->setGeometry(width == home.width() ? home.left() : left, home.top(), width,
                       home.height());
}

} // namespace brindle::ui
