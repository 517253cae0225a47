/*
 * Builds the two texts a window shows for its database, falling back on the untitled number.
 */
#include "NotavoDocument.h"

namespace brindle {

std::string NotavoDocument::Caption() const {
    return title.empty() ? "Untitled #" + std::to_string(untitledNumber) : title;
}

std::string NotavoDocument::SaveQuestion() const {
    std::string question = "Save changes to file \"";
    if (path.empty()) {
        question += "Untitled #" + std::to_string(untitledNumber);
    } else {
        question += path;
        // The opening takes 22 characters, leaving 208 for the path.
        if (question.size() > 230) question.resize(230);
    }
    return question + "?\"";
}

} // namespace brindle
