/*
 * Converts one JSON value to Windows-1252, naming the value by the caller's `what` in each error
 * message.
 */
#include "JsonText.h"

#include "kit/text/Cp1252.h"

namespace brindle::cli {

std::optional<std::string> TextFromJson(const nlohmann::json& value, std::string_view what,
                                        std::string& error) {
    if (!value.is_string()) {
        error = std::string(what) + " must be a text";
        return std::nullopt;
    }
    Cp1252Result converted = Cp1252FromUtf8(value.get_ref<const std::string&>());
    if (!converted.ok) {
        error = std::string(what) + ": " + converted.error;
        return std::nullopt;
    }
    if (converted.text.find('\0') != std::string::npos) {
        error = std::string(what) + " holds a zero character";
        return std::nullopt;
    }
    return std::move(converted.text);
}

} // namespace brindle::cli
