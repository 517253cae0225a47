/*
 * Reads and writes label forms as typed records, singly or as a collection. Both directions use
 * the same field order, top margin before left, so a change to one side needs the same change on
 * the other. The list reader takes each entry's type number itself before calling
 * ReadLabelFormBody, whereas WriteLabelForm writes number and fields together.
 */
#include "LabelForm.h"

#include <algorithm>

namespace brindle {

LabelForm ReadLabelFormBody(ByteReader& in) {
    LabelForm form;
    form.name = in.CountedText();
    if (form.name.size() > 255) form.name.resize(255);
    form.rows = in.I16();
    form.columns = in.I16();
    form.labelWidth = ReadReal48(in);
    form.labelHeight = ReadReal48(in);
    form.topMargin = ReadReal48(in);
    form.leftMargin = ReadReal48(in);
    return form;
}

void WriteLabelForm(ByteWriter& out, const LabelForm& form) {
    out.U16(TypeLabelForm);
    out.CountedText(form.name);
    out.I16(form.rows);
    out.I16(form.columns);
    WriteReal48(out, form.labelWidth);
    WriteReal48(out, form.labelHeight);
    WriteReal48(out, form.topMargin);
    WriteReal48(out, form.leftMargin);
}

LabelFormList ReadLabelFormListBody(ByteReader& in) {
    LabelFormList list;
    const CollectionHeader header = ReadCollectionHeader(in);
    list.SetCapacityFrom(header);
    for (int k = 0; k < header.count && in.Ok(); ++k) {
        if (in.U16() != TypeLabelForm) {
            in.MarkFailed(); // not a label form: nothing after it can be placed
            break;
        }
        LabelForm form = ReadLabelFormBody(in);
        // A form during whose reading the input failed is dropped, but the complete ones before it
        // stay in the list.
        if (in.Ok()) list.entries.push_back(std::move(form));
    }
    return list;
}

void WriteLabelFormList(ByteWriter& out, const LabelFormList& list) {
    if (list.TooLargeToStore()) {
        out.Fail("more than 16380 label forms cannot be stored");
        return;
    }
    out.U16(TypeObjectCollection);
    WriteCollectionHeader(out, list.HeaderToWrite());
    for (const LabelForm& form : list.entries)
        WriteLabelForm(out, form);
}

} // namespace brindle
