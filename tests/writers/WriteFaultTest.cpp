// Every writer of the suite under a write that fails part way, a close that
// fails and a rename that is refused: the caller is told the system's reason,
// the old file (or the old set of archive volumes) is left whole, and no
// temporary file stays behind.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "contavo/addressbook/BookFile.h"
#include "contavo/settings/SettingsFile.h"
#include "kit/files/FileIo.h"
#include "kit/files/WriteFault.h"
#include "launcher/archive/Packer.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/support/TestFolder.h"
#include "tests/tools/ToolRunner.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

// Several hundred bytes that differ from one version to the next.
std::string Text(int version) {
    std::string text;
    // The version stands in every line, so two versions differ throughout. For a one-digit version
    // this gives 10 lines of 18 bytes and 30 of 19, 750 in all.
    for (int k = 0; k < 40; ++k)
        text += "version " + std::to_string(version) + " line " + std::to_string(k) + "\r\n";
    return text;
}

// One way of saving, run by the test as a parameter. Version 1 serves as the old content and
// version 2 as the new, so `save` must give different files for the two. `prepare` may be null.
struct Writer {
    const char* name;
    // Makes what the save needs, without faults (archives to extract from).
    std::function<void(const fs::path& source, int version)> prepare;
    // Saves the given version into `folder`; an empty text or the reason.
    std::function<std::string(const fs::path& source, const fs::path& folder, int version)> save;
};

const Writer Writers[] = {
    {"book", nullptr,
     [](const fs::path&, const fs::path& folder, int version) {
         RecordList records;
         // Version 1 makes two records and version 2 three, so the books differ in length as well
         // as in text.
         for (int k = 0; k <= version; ++k) {
             ContactRecord record = BlankRecord();
             record[LastName] = "Name " + std::to_string(k);
             record[Notes] = Text(version);
             records.Append(record);
         }
         return WriteBook((folder / "b.wab").string(), records, FontRecord::NoFont());
     }},
    {"settings", nullptr,
     [](const fs::path&, const fs::path& folder, int version) {
         Settings settings;
         settings.currentLabelForm = "Form " + std::to_string(version);
         settings.labelUnits = static_cast<std::uint8_t>(version % 2);
         return WriteSettings((folder / "contavo.set").string(), settings);
     }},
    {"database", nullptr,
     [](const fs::path&, const fs::path& folder, int version) {
         InfoDatabase db;
         db.AddCategory("Category " + std::to_string(version));
         db.AddItem("Item", Text(version), "");
         return WriteDatabase((folder / "d.dab").string(), db);
     }},
    {"archive volumes",
     [](const fs::path& source, int version) {
         std::string data;
         // Version 1 joins Text(1) to Text(4), 3000 bytes; version 2 joins Text(2) to Text(6),
         // 3750 bytes.
         for (int k = 0; k < 3 + version; ++k)
             data += Text(version + k);
         // ASSERT_EQ returns from the function it stands in, so it needs one that returns void.
         // Here it leaves only this lambda, and the test itself goes on.
         ASSERT_EQ(WriteFileAtomically((source / ("in" + std::to_string(version))).string(), data),
                   "");
     },
     [](const fs::path& source, const fs::path& folder, int version) {
         PackOptions options;
         options.volumeSize = 150;
         return PackFile((source / ("in" + std::to_string(version))).string(),
                         (folder / "r.arc").string(), options);
     }},
    {"extraction",
     [](const fs::path& source, int version) {
         const std::string text = Text(version);
         ASSERT_EQ(WriteFileAtomically((source / ("a" + std::to_string(version))).string(),
                                       PackArchive(text + text + text, {}).front()),
                   "");
     },
     [](const fs::path& source, const fs::path& folder, int version) {
         // Extraction is run through the command itself, so the reason comes back as whatever was
         // printed to standard error, not as a bare message.
         const cli::Outcome outcome = cli::RunTool(
             {"archive", "extract", (source / ("a" + std::to_string(version))).string(),
              (folder / "out.txt").string()});
         return outcome.status == 0 ? std::string() : outcome.err;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Writer's namespace.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Writer& writer, std::ostream* out) {
    *out << writer.name;
}

// Maps each file name to its whole content. Comparing two such maps shows a changed file, a
// missing one and a stray temporary alike, and the order in which the directory is listed does not
// matter.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadWholeFile(entry.path().string()).data;
    return files;
}

std::size_t Bytes(const std::map<std::string, std::string>& files) {
    std::size_t total = 0;
    for (const auto& [name, data] : files)
        total += data.size();
    return total;
}

class WriteFaults : public ::testing::TestWithParam<Writer> {
protected:
    fs::path Folder(const std::string& name) {
        const fs::path path = folder_.Dir() / name;
        fs::create_directories(path);
        return path;
    }
    testing::TestFolder folder_;
};

TEST_P(WriteFaults, TheOldFileStaysWholeAndTheReasonIsTold) {
    const Writer& writer = GetParam();
    const fs::path source = Folder("source");
    // An empty std::function throws when called, so rows without a `prepare` are skipped.
    if (writer.prepare) {
        writer.prepare(source, 1);
        writer.prepare(source, 2);
    }
    // What a save of the new version writes, to fail it half way through.
    const fs::path trial = Folder("trial");
    // This save without a fault has two uses: its size sets where the half-way fault strikes, and
    // its files are what the last check expects.
    ASSERT_EQ(writer.save(source, trial, 2), "");
    const std::size_t newBytes = Bytes(Files(trial));
    // With more than 2 bytes, newBytes / 2 is at least 1, so the second fault below is never the
    // same as the first.
    ASSERT_GT(newBytes, 2u);

    const WriteFault faults[] = {
        {WriteFault::At::Write, 0, ENOSPC},
        {WriteFault::At::Write, newBytes / 2, ENOSPC},
        {WriteFault::At::Close, 0, EIO},
        {WriteFault::At::Rename, 0, EXDEV},
    };
    int round = 0;
    for (const WriteFault& injected : faults) {
        SCOPED_TRACE(std::string(std::strerror(injected.error)) + " after " +
                     std::to_string(injected.afterBytes));
        // A fresh folder each round keeps whatever one fault leaves behind out of the next round's
        // comparison.
        const fs::path folder = Folder("round" + std::to_string(++round));
        ASSERT_EQ(writer.save(source, folder, 1), "");
        const auto before = Files(folder);
        std::string error;
        {
            // The fault lives only in this block: the old version is saved before it, and the
            // files are read back after it is gone.
            const ScopedWriteFault fault(injected);
            error = writer.save(source, folder, 2);
        }
        // Searched for, not compared whole, because a writer may put its own words around the
        // system's text. An empty error, meaning the save claimed success, fails here too.
        EXPECT_NE(error.find(std::strerror(injected.error)), std::string::npos) << error;
        EXPECT_EQ(Files(folder), before) << "the old file whole, and nothing else";
    }
    // Without a fault the same save does replace the old file.
    const fs::path folder = Folder("unhindered");
    ASSERT_EQ(writer.save(source, folder, 1), "");
    ASSERT_EQ(writer.save(source, folder, 2), "");
    // Saving over version 1 must give the same files as saving into an empty folder. A file left
    // from version 1 that version 2 does not write would show as an extra entry.
    EXPECT_EQ(Files(folder), Files(trial));
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, WriteFaults, ::testing::ValuesIn(Writers),
                         [](const ::testing::TestParamInfo<Writer>& param) {
                             std::string name = param.param.name;
                             // GoogleTest does not accept spaces in parameter names, so "archive
                             // volumes" becomes archive_volumes. The names must also differ from
                             // one another, so a new writer needs a name of its own.
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

} // namespace
} // namespace brindle
