#pragma once
// Runs the brindle tool in-process and gives each test a folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kit/ui/PdfPrinting.h"
#include "tests/support/TestFolder.h"
#include "tools/brindle/CommandLine.h"

namespace brindle::cli {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Run(args, {in, out, err, ui::PrintToPdf});
    return {status, out.str(), err.str()};
}

class ToolTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_.Path(name); }

    testing::TestFolder folder_;
    const std::filesystem::path& dir_ = folder_.Dir();
};

} // namespace brindle::cli
