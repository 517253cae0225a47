#pragma once
// A label sheet definition as the settings file keeps it (type 1003).

#include <cstdint>
#include <string>
#include <vector>

#include "kit/format/ByteStream.h"
#include "kit/format/Collection.h"
#include "kit/format/Real48.h"
#include "kit/format/TypedObject.h"

namespace brindle {

inline constexpr std::uint16_t TypeLabelForm = 1003;

struct LabelForm {
    std::string name;
    std::int16_t rows = 0;
    std::int16_t columns = 0;
    Real48 labelWidth;
    Real48 labelHeight;
    Real48 topMargin;
    Real48 leftMargin;
};

// The label forms in creation order, with the collection's capacity and
// growth step as stored.
using LabelFormList = Collection<LabelForm>;

// Reads the fields after the type number TypeLabelForm; names longer than 255 bytes
// are cut to 255.
LabelForm ReadLabelFormBody(ByteReader& in);
void WriteLabelForm(ByteWriter& out, const LabelForm& form);

// Reads the fields after the collection's type number (TypeObjectCollection).
// An entry whose type is not TypeLabelForm cannot be understood: the reader
// is then marked failed.
LabelFormList ReadLabelFormListBody(ByteReader& in);
void WriteLabelFormList(ByteWriter& out, const LabelFormList& list);

} // namespace brindle
