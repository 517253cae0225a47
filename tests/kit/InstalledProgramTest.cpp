/*
 * Checks how a program decides from its own path whether it is installed, and where its settings
 * file goes as a result. The first test passes plain path texts, with no files behind them. The
 * fixture's tests use real folders and point XDG_CONFIG_HOME into a temporary one, so that the
 * user's own configuration is not touched.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/files/FileIo.h"
#include "kit/files/InstalledProgram.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

TEST(InstalledProgram, IsOneRunFromAFolderNamedAsTheInstallsProgramFolder) {
    // The paths below are written for this name, so a build with another program folder stops here
    // rather than failing case by case.
    ASSERT_EQ(InstallProgramFolderName(), "bin");
    const struct {
        const char* path;
        bool installed;
    } cases[] = {
        {"/usr/bin/contavo", true},
        {"/usr/local/bin/contavo", true},
        {"/opt/brindle/bin/contavo", true},
        {"/home/ann/bin/contavo", true},
        {"bin/contavo", true},
        {"/home/ann/brindle/build/release/contavo/app/contavo", false},
        {"/media/disk/CONTAVO.EXE", false},
        {"/home/ann/bin.d/contavo", false},
        {"/home/ann/binaries/contavo", false},
        {"/home/ann/bin/old/contavo", false},
        {"contavo", false},
        {"/contavo", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsInstalledProgram(c.path), c.installed) << c.path;
}

// The place of the settings file for a program in a folder the user may
// write: the configuration folder when the program is installed.
class SettingsPlace : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because the setenv below may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        hadConfig_ = std::getenv("XDG_CONFIG_HOME") != nullptr;
        ::setenv("XDG_CONFIG_HOME", folder_.Path("config").c_str(), 1);
    }
    // The environment is shared by the tests of the process, so it goes back to what it was,
    // including not being set at all.
    void TearDown() override {
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    // Creates the folder but not the program in it, as the place is worked out from the path.
    std::string Program(const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(folder_.Dir() / folder);
        return folder_.Path(folder + "/" + name);
    }

    testing::TestFolder folder_;
    std::string saved_;
    // Tells a variable that was unset from one set to an empty text, which saved_ alone cannot.
    bool hadConfig_ = false;
};

TEST_F(SettingsPlace, InstalledProgramUsesTheConfigurationFolderEvenWhereItCouldWrite) {
    EXPECT_EQ(SettingsPathFor(Program("prefix/bin", "contavo")),
              folder_.Path("config/brindle/contavo.set"));
    // The extension is replaced, not added to, and the capitals of the name stay.
    EXPECT_EQ(SettingsPathFor(Program("prefix/bin", "NOTAVO.EXE")),
              folder_.Path("config/brindle/NOTAVO.set"));
    // Asking for the path has already created the folder, ready for the first save.
    EXPECT_TRUE(std::filesystem::is_directory(folder_.Path("config/brindle")));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("prefix/bin/contavo.set")));
}

TEST_F(SettingsPlace, ProgramInAnyOtherWritableFolderKeepsThemBesideItself) {
    EXPECT_EQ(SettingsPathFor(Program("build/contavo/app", "contavo")),
              folder_.Path("build/contavo/app/contavo.set"));
    EXPECT_EQ(SettingsPathFor(Program("bin.d", "contavo")), folder_.Path("bin.d/contavo.set"));
    // When the settings stay beside the program, no configuration folder is made.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("config/brindle")));
}

} // namespace
} // namespace brindle
