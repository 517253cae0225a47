/*
 * Gives the targets their shown names and their order in a list of choices, both built on the
 * numeric values of the enum. The enumerators count up from 0 without gaps, so a value serves as
 * an index here.
 */
#include "ContactTarget.h"

namespace brindle {

std::string_view TargetName(Target target) {
    // The names stand in the enum's order: ZipCode is 7 and finds "Zip Code" at index 7. A target
    // put in between needs its name at the same place and a larger TargetCount; with a name too
    // few, the last entry would be an empty view and the code would still compile.
    static constexpr std::array<std::string_view, TargetCount> names = {"First Name",
                                                                        "Last Name",
                                                                        "Company Name",
                                                                        "Address1",
                                                                        "Address2",
                                                                        "City",
                                                                        "State",
                                                                        "Zip Code",
                                                                        "Country",
                                                                        "Phone",
                                                                        "Fax",
                                                                        "Email1",
                                                                        "Email2",
                                                                        "Notes",
                                                                        "Num",
                                                                        "Date",
                                                                        "Check Box 1",
                                                                        "Check Box 2",
                                                                        "Address1 and Address2",
                                                                        "Email1 and Email2",
                                                                        "First and Last Name",
                                                                        "Ignore"};
    return names[static_cast<std::size_t>(target)];
}

const std::array<Target, TargetCount>& AllTargets() {
    // Filled on the first call and shared afterwards, so the reference handed out stays valid
    // until the program ends.
    static const std::array<Target, TargetCount> targets = [] {
        std::array<Target, TargetCount> all{};
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k] = static_cast<Target>(k);
        return all;
    }();
    return targets;
}

} // namespace brindle
