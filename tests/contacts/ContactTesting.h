#pragma once
// Reading a contacts file the way the import does, for the tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contavo/contacts/ContactImport.h"

namespace brindle::testing {

// Lines joined by CR LF, the last one too.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The records of a file in file order, with their losses; the test fails
// when the file cannot be read.
inline std::vector<ConvertedRecord> ReadAll(const std::string& bytes, const ContactLayout& layout) {
    ContactSource source;
    const std::string error = ReadContactFile(bytes, layout, source);
    EXPECT_EQ(error, "");
    return PreviewRecords(source, source.records.size());
}

inline std::vector<ConvertedRecord> ReadVCard(const std::string& bytes) {
    return ReadAll(bytes, ContactLayout{ContactFormat::VCard, "UTF-8"});
}

inline std::vector<ConvertedRecord> ReadCsvText(const std::string& bytes, char delimiter = ',',
                                                bool header = true) {
    return ReadAll(bytes, ContactLayout{ContactFormat::Csv, "UTF-8", delimiter, header});
}

// The losses of a record as the user reads them, one string each.
inline std::vector<std::string> LossTexts(const ConvertedRecord& record) {
    std::vector<std::string> texts;
    for (const Loss& loss : record.losses)
        texts.push_back(LossDescription(loss));
    return texts;
}

} // namespace brindle::testing
