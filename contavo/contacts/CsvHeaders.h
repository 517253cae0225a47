#pragma once
// What a CSV column holds, by its name in the header: the suite's own names
// (those of `book show --json`) and the headers that Thunderbird, Outlook
// and Google Contacts write. Names are compared without regard to case or
// surrounding blanks.

#include <string>
#include <string_view>

#include "contavo/contacts/ContactTarget.h"

namespace brindle {

struct HeaderRole {
    Target target = Target::Ignore;
    bool known = false;          // a name the list above has
    std::int16_t group = 0;      // the address it is part of (work, home, other, Google's N)
    std::int16_t preference = 0; // lower goes first: the work address and phone before home
    // Google writes a type beside each e-mail address, phone and address
    // ("* Work", "Work Fax"): the column of that type and the columns of its
    // texts share this key ("phone 1").
    std::string typeKey;
    bool isType = false;
    bool several = false; // Google separates several texts in one field by " ::: "
};

HeaderRole RecognizeHeader(std::string_view name);

// The target of the column at `index` of a file without a header: the
// suite's own columns in the order its writer puts them, then nothing.
Target HeaderlessTarget(std::size_t index);

} // namespace brindle
