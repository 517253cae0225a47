#pragma once
// Records as vCard 3.0: UTF-8, CR LF, lines folded at 75 octets (never
// inside a character). Each card has N, FN (the record's display name),
// ORG, ADR, TEL, a fax TEL, EMAIL and NOTE for the fields that are filled,
// and always X-BRINDLE-NUM, -DATE, -CHECKBOX1 and -CHECKBOX2, so that the
// file reads back into the same records:
// - Address1 and Address2 are the street's two lines; an Address1 that
//   holds a line break itself goes into the extended address instead;
// - Email1 is the preferred address; an Email2 without an Email1 is marked
//   X-BRINDLE-FIELD=EMAIL2;
// - a line break is written \n; a property whose texts hold a break other
//   than CR LF lists them all, in order, in X-BRINDLE-BREAKS (CRLF, CR, LF).

#include <string>

#include "contavo/addressbook/RecordList.h"

namespace brindle {

void AppendVCard(std::string& out, const ContactRecord& record);
std::string WriteVCards(const RecordList& records);

} // namespace brindle
