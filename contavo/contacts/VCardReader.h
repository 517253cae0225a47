#pragma once
// vCard files (2.1, 3.0, 4.0) read into a ContactSource: one record per card,
// a column per part of a property. N's family and given names go to Last and
// First Name; FN is a full name, used only by a card without N; ORG's first
// component is the Company Name; each ADR is an address of its own (the
// work one preferred, then a preferred one), its extended address and street
// lines filling Address1 and Address2; TEL goes to Phone (to Fax when typed
// fax); EMAIL fills Email1 and Email2, preferred ones first; NOTE to Notes;
// X-BRINDLE-NUM, -DATE, -CHECKBOX1 and -CHECKBOX2 to the fields of those
// names. Every other property is a column that goes nowhere until the user
// says otherwise.

#include <string>
#include <string_view>

#include "contavo/contacts/ContactSource.h"
#include "contavo/contacts/UnicodeText.h"

namespace brindle {

// Reads `bytes` in `encoding` (a byte-order mark of it is skipped) into
// `source`. Returns an empty text, or why the file is no vCard file: it holds
// no card, a line outside the cards is no blank one, or it ends inside a card.
std::string ReadVCards(std::string_view bytes, std::string_view encoding, ContactSource& source);

// ReadVCards for a file read a piece at a time through `more`, which memory
// need not hold whole: a source that streams (see ContactSource::eachRecord)
// holds the card being read and a piece of the file at a time. Reads what
// ReadVCards reads of the whole file's bytes. A file in an encoding that is
// not ASCII-compatible (UTF-16) is read whole, then read as ReadVCards does.
std::string ReadVCardPieces(const MoreBytes& more, std::string_view encoding,
                            ContactSource& source);

} // namespace brindle
