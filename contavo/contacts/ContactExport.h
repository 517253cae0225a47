#pragma once
// A book's records, in list order, as a contacts file of today's programs.

#include <string>

#include "contavo/addressbook/RecordList.h"
#include "contavo/contacts/ContactImport.h"

namespace brindle {

// vCard 3.0 (VCardWriter.h) or CSV (CsvWriter.h).
std::string WriteContacts(const RecordList& records, ContactFormat format);

} // namespace brindle
