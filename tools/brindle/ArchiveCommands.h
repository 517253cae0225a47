#pragma once
// brindle archive list / extract / pack.

#include <string>
#include <vector>

#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

int ArchiveList(const std::string& path, bool json, Io io);
int ArchiveExtract(const std::string& archive, const std::string& output, Io io);
// Options: --stored, --chunk-size N, --volume-size N.
int ArchivePack(const std::string& input, const std::string& archive,
                const std::vector<std::string>& options, Io io);

} // namespace brindle::cli
