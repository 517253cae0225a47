/*
 * Draws the status strip into an off-screen image and copies it to the widget. UpdateStatus builds
 * the image, sets fresh_ and calls repaint, which on a visible widget runs paintEvent before it
 * returns. paintEvent shows the image and clears the flag, so each drawing is copied once.
 */
#include "StatusLine.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include "kit/ui/Cp1252Fields.h"
#include "kit/uimodel/StatusTexts.h"

namespace brindle::ui {

StatusLine::StatusLine(QWidget* parent, std::function<std::string()> statusText)
    : QWidget(parent), statusText_(std::move(statusText)) {
    setObjectName("TurboStatusLine");
}

void StatusLine::UpdateStatus() {
    UpdateStatus(QDateTime::currentDateTime(), AvailableMemory());
}

void StatusLine::UpdateStatus(const QDateTime& now, std::uint64_t availableBytes) {
    // The line is given the frame's whole height, most of it out of sight:
    // only the visible strip is drawn.
    drawing_ =
        QImage(std::max(1, width() - 2), std::clamp(height() - 2, 1, 20), QImage::Format_RGB32);
    drawing_.fill(Qt::white);
    QPainter painter(&drawing_);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    const QFontMetrics metrics(font());
    const int baseline = 2 + metrics.ascent();
    const auto text = [&](int x, const QString& s) {
        painter.drawText(x, baseline, s);
        return metrics.horizontalAdvance(s);
    };
    const auto line = [&](int x) { painter.drawLine(x, 0, x, 19); }; // row 20 is not painted

    const QTime time = now.time();
    const QDate date = now.date();
    // x adds up text widths without the left margin. With a time 50 wide and a date 60 wide, the
    // first separator is at 60, the date at 65, the second separator at 130, the status text at
    // 135 and the third separator at 510.
    int x =
        text(5, QString::fromStdString(StatusTimeText(time.hour(), time.minute(), time.second())));
    lines_[0] = x + 10;
    line(lines_[0]);
    x +=
        text(x + 15, QString::fromStdString(StatusDateText(date.year(), date.month(), date.day())));
    lines_[1] = x + 20;
    line(lines_[1]);
    // Calling an empty std::function would throw, so a line without a source gets an empty text.
    text(x + 25, FromCp1252(PaddedStatusText(statusText_ ? statusText_() : std::string())));
    lines_[2] = x + 400;
    line(lines_[2]);
    text(x + 405, QString::fromStdString(StatusMemoryText(availableBytes)));
    // Ended here so that nothing still paints on the image when repaint hands it to paintEvent.
    painter.end();
    fresh_ = true;
    repaint();
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (fresh_) {
        painter.drawImage(1, 1, drawing_);
        fresh_ = false;
    }
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace brindle::ui
