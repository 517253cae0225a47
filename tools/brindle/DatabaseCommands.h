#pragma once
// brindle db show / make: an information database as one JSON object or an outline.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "notavo/database/InfoDatabase.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

nlohmann::ordered_json DatabaseToJson(const InfoDatabase& database);
// Builds the database through its own operations; items without a date are
// dated today. On a problem returns nothing and says why in `error`.
std::optional<InfoDatabase> DatabaseFromJson(const nlohmann::json& object, std::string& error);

int DatabaseShow(const std::string& path, bool json, Io io);
int DatabaseMake(const std::string& path, Io io);

} // namespace brindle::cli
