#pragma once
// The arithmetic of the drag-and-drop list box: which row a point falls on,
// where a moved item lands, and the prefix search that selects an item.

#include <string>
#include <string_view>
#include <vector>

namespace brindle {

// The row at y (list client coordinates): y divided by the item height,
// truncated towards zero, plus the first visible row. It may lie beyond the
// last item.
int DndItemAtY(int y, int itemHeight, int firstVisible);

// Where an item moved from `from` to `to` goes once it has been taken out:
// at the end for -1, one row earlier when it moves down, else at `to`.
// `count` is the number of items left after taking it out.
int DndMoveInsertRow(int from, int to, int count);

// The first item that begins with `text` without regard to case (a-z only),
// searching from after + 1 to the end and then from the start up to after;
// -1 searches from the start. -1 when there is none.
int DndSelectByPrefix(const std::vector<std::string>& items, std::string_view text, int after);

// A pair of 16-bit values packed as the messages carry them: `low` in the
// low 16 bits, `high` in the high 16 bits; unpacked as signed values.
unsigned long DndPair(int low, int high);
int DndPairLow(unsigned long pair);
int DndPairHigh(unsigned long pair);

} // namespace brindle
