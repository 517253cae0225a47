/*
 * Turns a label form into the texts of its dialog and back again. EntriesForForm fills the texts,
 * SwitchUnits rewrites the measures in place when the units change, and FormFromEntries parses
 * them into a form held in inches. The caller must pass the units the texts are in at that moment,
 * since the texts carry no unit themselves. Bad numbers never raise an error here: they become 0,
 * which FindLabelFormFault then rejects for counts, width and height.
 */
#include "LabelFormEntries.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "kit/text/NumberText.h"

namespace brindle {

namespace {

constexpr std::size_t ReadLength = 254;
constexpr std::size_t ConvertLength = 29;
constexpr int ShownWidth = 10;
constexpr int ConvertedWidth = 4;

// The fields show measures right-aligned with leading blanks, and users may
// leave blanks around what they type.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

double DecimalOrZero(std::string_view text, std::size_t length) {
    // The cut comes before the trimming, so leading blanks use up part of the length.
    return ParseDecimal(Trimmed(text.substr(0, length))).value_or(0.0);
}

std::int16_t WholeOrZero(std::string_view text) {
    text = Trimmed(text.substr(0, ReadLength));
    // from_chars accepts a minus sign but no plus, so "+5" loses its sign here and gives 5. "+-5"
    // is left whole and fails below, where stripping it would have produced -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the digits makes the entry invalid, so "12a" gives 0 and not 12. A
    // number beyond 16 bits, such as "40000", also gives 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// A measure too large for the settings file counts as an invalid entry.
Real48 StoredMeasure(double inches) {
    return Real48::FromDouble(inches).value_or(Real48());
}

bool IsUnset(const Real48& measure) {
    return measure.ToDouble() == -1.0;
}

} // namespace

std::string CountText(std::int16_t count) {
    return count == -1 ? std::string() : std::to_string(count);
}

std::string MeasureText(const Real48& inches, bool centimetres) {
    if (IsUnset(inches)) return {};
    const double value = inches.ToDouble();
    return FixedTwoDecimals(centimetres ? value * CentimetresPerInch : value, ShownWidth);
}

LabelFormEntries EntriesForForm(const LabelForm& form, bool centimetres) {
    LabelFormEntries entries;
    entries[LabelEntryName] = form.name.empty() ? std::string("New Form") : form.name;
    entries[LabelEntryRows] = CountText(form.rows);
    entries[LabelEntryColumns] = CountText(form.columns);
    entries[LabelEntryWidth] = MeasureText(form.labelWidth, centimetres);
    entries[LabelEntryHeight] = MeasureText(form.labelHeight, centimetres);
    entries[LabelEntryLeft] = MeasureText(form.leftMargin, centimetres);
    entries[LabelEntryTop] = MeasureText(form.topMargin, centimetres);
    return entries;
}

std::string ConvertMeasureText(std::string_view text, bool toCentimetres) {
    const double value = DecimalOrZero(text, ConvertLength);
    // An empty text counts as 0, so an unset measure reads "0.00" once the units have been
    // switched.
    return FixedTwoDecimals(toCentimetres ? value * CentimetresPerInch : value / CentimetresPerInch,
                            ConvertedWidth);
}

void SwitchUnits(LabelFormEntries& entries, std::uint8_t& units, bool toCentimetres) {
    // Without this test, choosing centimetres twice would multiply by 2.54 twice, and 1.00 would
    // go to 2.54 and then 6.45.
    if (InCentimetres(units) == toCentimetres) return;
    for (const LabelFormField field : MeasureFields)
        entries[field] = ConvertMeasureText(entries[field], toCentimetres);
    units = toCentimetres ? UnitsCentimetres : UnitsInches;
}

LabelForm FormFromEntries(const LabelFormEntries& entries, bool centimetres) {
    const auto inches = [&](LabelFormField field) {
        const double value = DecimalOrZero(entries[field], ReadLength);
        return StoredMeasure(centimetres ? value / CentimetresPerInch : value);
    };
    LabelForm form;
    form.name = entries[LabelEntryName].substr(0, ReadLength);
    form.rows = WholeOrZero(entries[LabelEntryRows]);
    form.columns = WholeOrZero(entries[LabelEntryColumns]);
    form.labelWidth = inches(LabelEntryWidth);
    form.labelHeight = inches(LabelEntryHeight);
    form.leftMargin = inches(LabelEntryLeft);
    form.topMargin = inches(LabelEntryTop);
    return form;
}

LabelForm FormFromEntries(const LabelFormEntries& entries, bool centimetres,
                          const LabelForm& opened) {
    LabelForm form = FormFromEntries(entries, centimetres);
    const LabelFormEntries shown = EntriesForForm(opened, centimetres);
    const auto keep = [&](LabelFormField field, Real48 LabelForm::*measure) {
        const Real48& stored = opened.*measure;
        // Both sides are trimmed because EntriesForForm pads a measure to 10 characters and
        // ConvertMeasureText only to 4. An unset measure is left out: its empty text would match
        // and put -1.0 back in place of the 0 already parsed.
        if (!IsUnset(stored) && Trimmed(entries[field]) == Trimmed(shown[field]))
            form.*measure = stored;
    };
    keep(LabelEntryWidth, &LabelForm::labelWidth);
    keep(LabelEntryHeight, &LabelForm::labelHeight);
    keep(LabelEntryLeft, &LabelForm::leftMargin);
    keep(LabelEntryTop, &LabelForm::topMargin);
    return form;
}

bool LabelFormNameTaken(const LabelFormList& forms, const std::string& name,
                        const std::string& nameAtOpening) {
    if (name == nameAtOpening) return false;
    return std::any_of(forms.entries.begin(), forms.entries.end(),
                       [&](const LabelForm& form) { return form.name == name; });
}

} // namespace brindle
