#pragma once
// The status line (object name "TurboStatusLine"): time, date, the frame's
// status text and the free memory along the bottom of the frame. It keeps no text of its own: each
// update reads the status text from its source. A plain repaint shows only the white background,
// until the next update (at most a second later).

#include <QImage>
#include <QTime>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

namespace brindle::ui {

class StatusLine : public QWidget {
public:
    StatusLine(QWidget* parent, std::function<std::string()> statusText);

    // Draws the whole line now.
    void UpdateStatus();
    // The same for a given moment and memory figure (tests).
    void UpdateStatus(const QDateTime& now, std::uint64_t availableBytes);
    // What the last update drew, inside the 1-pixel border.
    const QImage& LastDrawing() const { return drawing_; }
    // The x positions of the three separator lines of the last update.
    std::array<int, 3> SeparatorLines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<std::string()> statusText_;
    QImage drawing_;
    std::array<int, 3> lines_{};
    bool fresh_ = false;
};

} // namespace brindle::ui
