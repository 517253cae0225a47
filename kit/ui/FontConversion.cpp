/*
 * Translates font descriptions both ways, matching sizes in pixels and face names through code
 * page 1252.
 */
#include "FontConversion.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>

#include "kit/text/Cp1252.h"

namespace brindle::ui {

QString SansSerifFamily() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont FontFromLogFont(const LOGFONT& lf) {
    const QString face = QString::fromStdString(Utf8FromCp1252(lf.FaceName()));
    QFont font(face.isEmpty() || face.compare("Helv", Qt::CaseInsensitive) == 0 ? SansSerifFamily()
                                                                                : face);
    if (lf.lfHeight < 0) {
        font.setPixelSize(-lf.lfHeight);
    } else if (lf.lfHeight > 0) {
        // A cell height: choose the pixel size whose line height matches it.
        font.setPixelSize(lf.lfHeight);
        const int cell = QFontMetrics(font).height();
        if (cell > lf.lfHeight && lf.lfHeight > 1)
            font.setPixelSize(std::max(
                1, static_cast<int>(std::lround(lf.lfHeight * double(lf.lfHeight) / cell))));
    }
    // A weight of 0 keeps Qt's default.
    if (lf.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.lfWeight, 100, 900)));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

QFont ScreenFontFromLogFont(const LOGFONT& lf) {
    LOGFONT clamped = lf;
    // Both signs are limited, so -200 becomes -96 and 0 still means the default size.
    const int height = std::clamp<int>(lf.lfHeight, -MaxScreenFontPixels, MaxScreenFontPixels);
    clamped.lfHeight = static_cast<std::int16_t>(height);
    return FontFromLogFont(clamped);
}

LOGFONT LogFontFromFont(const QFont& font) {
    LOGFONT lf;
    // A font set in points reports no pixel size of its own; QFontInfo gives the resolved one.
    const QFontInfo info(font);
    lf.lfHeight = static_cast<std::int16_t>(-info.pixelSize());
    lf.lfWeight = static_cast<std::int16_t>(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    const Cp1252Result face = Cp1252FromUtf8(font.family().toStdString());
    // A name the code page cannot hold is stored empty, which FontFromLogFont reads as the
    // sans-serif face.
    lf.SetFaceName(face.ok ? face.text : std::string());
    return lf;
}

} // namespace brindle::ui
