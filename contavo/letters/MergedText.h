#pragma once
// Mail merge as text, for letters sent by other means than paper.

#include <string>
#include <vector>

#include "contavo/addressbook/RecordList.h"

namespace brindle {

// One letter per record, in UTF-8: every line ends in LF (a CR LF inside a
// record's text too), lines that merge to nothing are left out as on paper,
// and a line holding only a form feed stands between two letters.
std::string MergedLettersText(const std::vector<std::string>& lines, const RecordList& records);

// One record's letter as MergedLettersText writes it, appended to `out` in
// Windows-1252 (each byte turns into its UTF-8 on its own, so letters can
// be converted one at a time); `first` leaves out the form feed before it.
void AppendMergedLetter(std::string& out, const std::vector<std::string>& lines,
                        const ContactRecord& record, bool first);

} // namespace brindle
