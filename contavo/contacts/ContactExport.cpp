#include "ContactExport.h"

#include "contavo/contacts/CsvWriter.h"
#include "contavo/contacts/VCardWriter.h"

namespace brindle {

std::string WriteContacts(const RecordList& records, ContactFormat format) {
    return format == ContactFormat::VCard ? WriteVCards(records) : WriteCsv(records);
}

} // namespace brindle
