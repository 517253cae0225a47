#pragma once
// The texts the "Label Form Characteristics" dialog shows for a form, and the
// form its entries make. Measures are kept in inches and shown in inches or
// centimetres; numbers are read and written with a decimal point whatever
// the user's locale says.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "contavo/labels/LabelForm.h"

namespace brindle {

enum LabelFormField : std::size_t {
    LabelEntryName,
    LabelEntryRows,
    LabelEntryColumns,
    LabelEntryWidth,
    LabelEntryHeight,
    LabelEntryLeft,
    LabelEntryTop
};
inline constexpr std::size_t LabelFormFieldCount = 7;
inline constexpr std::array<LabelFormField, 4> MeasureFields{LabelEntryWidth, LabelEntryHeight,
                                                             LabelEntryLeft, LabelEntryTop};

// One text per field, Windows-1252, indexed by LabelFormField.
using LabelFormEntries = std::array<std::string, LabelFormFieldCount>;

// The program's units byte: 1 is inches; anything else counts as centimetres.
inline constexpr std::uint8_t UnitsInches = 1;
inline constexpr std::uint8_t UnitsCentimetres = 0;
inline bool InCentimetres(std::uint8_t units) {
    return units != UnitsInches;
}

inline constexpr double CentimetresPerInch = 2.54;

// A count as a whole number; -1 (not set) gives an empty text.
std::string CountText(std::int16_t count);
// A measure with two decimals in a field of 10; -1.0 (not set) gives an empty text.
std::string MeasureText(const Real48& inches, bool centimetres);
// The texts a form is shown with; an empty name is shown as "New Form".
LabelFormEntries EntriesForForm(const LabelForm& form, bool centimetres);

// The text of a measure edit after the units changed: its first 29
// characters read as a decimal number (0 when they are none), converted,
// and written with two decimals in a field of at least 4.
std::string ConvertMeasureText(std::string_view text, bool toCentimetres);
// Choosing the other units converts the four measure texts and sets `units`;
// choosing the units already in use changes nothing.
void SwitchUnits(LabelFormEntries& entries, std::uint8_t& units, bool toCentimetres);

// The form the entries describe: the name cut to 254 characters; each
// number read from at most 254 characters, an empty or invalid entry giving
// 0; measures entered in centimetres stored in inches.
LabelForm FormFromEntries(const LabelFormEntries& entries, bool centimetres);
// The same for the form a dialog opened on: a measure whose text still reads
// as that form shows it keeps its stored value bit for bit, since the two
// decimals shown would turn 2.625 into 2.62, and centimetres shown would
// move every inch value a little on each OK. Unset measures become 0.
LabelForm FormFromEntries(const LabelFormEntries& entries, bool centimetres,
                          const LabelForm& opened);

// Names must stay unique, but a form may keep the name it had when its
// dialog opened.
bool LabelFormNameTaken(const LabelFormList& forms, const std::string& name,
                        const std::string& nameAtOpening);

} // namespace brindle
