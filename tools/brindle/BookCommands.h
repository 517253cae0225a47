#pragma once
// brindle book show / make: an address book as JSON lines or a readable table.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "contavo/addressbook/ContactRecord.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// Missing keys keep their blank-record value; on a problem returns nothing
// and says why in `error`.
std::optional<ContactRecord> RecordFromJson(const nlohmann::json& object, std::string& error);

int BookShow(const std::string& path, bool json, Io io);
int BookMake(const std::string& path, Io io);

} // namespace brindle::cli
