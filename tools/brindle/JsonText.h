#pragma once
// Texts between JSON (UTF-8) and the files (Windows-1252).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brindle::cli {

// The Windows-1252 bytes of a JSON string; nothing, with the reason in
// `error`, when it is not a string, holds a zero character or a character
// Windows-1252 cannot hold.
std::optional<std::string> TextFromJson(const nlohmann::json& value, std::string_view what,
                                        std::string& error);

} // namespace brindle::cli
