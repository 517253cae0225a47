#pragma once
// Fitting a label's text into the place a dialog layout gave it, when a text
// may come out longer than the layout foresaw (a record counter of a book of
// a million records).

class QLabel;
class QRect;
class QString;

namespace brindle::ui {

// Sets the text and gives the label the place `home`, widened about its
// centre (never to the left of 0 nor wider than `widest`) as far as the text
// needs; a text still too wide takes a smaller font, down to 6 points. A
// text that fits keeps `home` and the label's font unchanged.
void SetFittedText(QLabel* label, const QString& text, const QRect& home, int widest);

} // namespace brindle::ui
