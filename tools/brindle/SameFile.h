#pragma once
// Commands that read files and write another refuse to write over one they
// read: a failed write would lose it, and it is never what is meant.

#include <string>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

// True, told on err, when `output` names the same file as `input`.
bool SameFile(const std::string& input, const std::string& output, Io io);

} // namespace brindle::cli
