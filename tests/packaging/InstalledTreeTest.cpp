// Installs the build into a temporary prefix, as `cmake --install` does for
// people who build Brindle themselves, and looks at what a desktop and the
// package manager will find there: the programs, their menu entry and icons,
// the file types and the manual pages. The desktop's own checking tools run
// on the installed files when they are on this machine.

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "kit/files/FileIo.h"

namespace brindle {
namespace {

namespace fs = std::filesystem;

// What a shell command left behind. The status is the exit code, or -1 when the command could not
// be started or did not exit by itself, so -1 never passes for success.
struct Output {
    int status;
    std::string text; // standard output and error together
};

// Runs the command through the shell and waits for it to end. In a pipeline the status is that of
// the last program, and the added redirection takes in the error output of that program alone.
Output Shell(const std::string& command) {
    Output output{-1, ""};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return output;
    std::array<char, 4096> buffer{};
    // The pipe is read to its end before pclose, because a program still writing would otherwise
    // lose its reader. The loop stops when fread returns 0.
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.text.append(buffer.data(), got);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not an exit code. A command ended by a signal has no exit code
    // and is reported as -1.
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

// Between single quotes the shell takes spaces and dollar signs as they are. The path must hold no
// single quote itself, since nothing is escaped here.
std::string Quoted(const fs::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += "'";
    return quoted;
}

// The shell's command -v looks the name up without running it, and exits with 0 only when it finds
// something.
bool HaveTool(const std::string& name) {
    return Shell("command -v " + name).status == 0;
}

// A file that is missing or cannot be read gives an empty string, not an error, so the searches
// the tests make in it fail instead.
std::string Text(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The check for a regular file comes first because a directory can have the execute bit too, where
// it means leave to enter.
bool Executable(const fs::path& path) {
    return fs::is_regular_file(path) && ::access(path.c_str(), X_OK) == 0;
}

// The build is installed once for the whole suite, and the tests share that tree through the
// static members. What a test makes for itself goes into work_ beside the prefix, under names of
// its own, so that the installed tree stays as it was.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process number keeps test programs running at the same time apart. A folder left by
        // an earlier process with the same number is removed first, so that old files cannot stand
        // in for installed ones.
        work_ = fs::temp_directory_path() / ("brindle-install-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
        prefix_ = work_ / "prefix";
        // Both macros must be string literals, as they are joined to the quoted pieces around them
        // when compiled.
        const Output install =
            Shell("'" BRINDLE_CMAKE "' --install '" BRINDLE_BUILD "' --prefix " + Quoted(prefix_));
        installStatus_ = install.status;
        installLog_ = install.text;
    }
    static void TearDownTestSuite() { fs::remove_all(work_); }
    // The outcome of the install is checked before each test. When it failed, the test body does
    // not run, and the install's log is shown instead of a row of missing files.
    void SetUp() override { ASSERT_EQ(installStatus_, 0) << installLog_; }

    static fs::path Installed(const std::string& path) { return prefix_ / path; }

    static inline fs::path work_;
    static inline fs::path prefix_;
    // Starts as a failure, so that SetUp passes only after an install that ended with 0.
    static inline int installStatus_ = -1;
    static inline std::string installLog_;
};

TEST_F(InstalledTree, ProgramsOnThePathAndTheLauncherBesideIt) {
    EXPECT_TRUE(Executable(Installed("bin/contavo")));
    EXPECT_TRUE(Executable(Installed("bin/notavo")));
    EXPECT_TRUE(Executable(Installed("bin/brindle")));
    EXPECT_TRUE(Executable(Installed("lib/brindle/vantrel")));
    EXPECT_TRUE(Executable(Installed("lib/brindle/brindle-pdf")));
    // vantrel runs from install media, never from the search path; brindle
    // runs brindle-pdf itself.
    EXPECT_FALSE(fs::exists(Installed("bin/vantrel")));
    // Together with the checks above, this pins each helper to lib/brindle and keeps it out of
    // bin.
    EXPECT_FALSE(fs::exists(Installed("bin/brindle-pdf")));

    for (const std::string program : {"contavo", "notavo"}) {
        const Output version = Shell(Quoted(Installed("bin/" + program)) + " --version");
        EXPECT_EQ(version.status, 0);
        // The whole output is compared, errors included, so a stray warning from either program
        // fails this as well as a wrong version.
        EXPECT_EQ(version.text, program + " (Brindle) 0.1.0\n");
    }
    const Output help = Shell(Quoted(Installed("bin/brindle")) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.text.find("brindle book show FILE.wab"), std::string::npos) << help.text;
}

TEST_F(InstalledTree, TheInstalledToolPrintsPdfFilesThroughItsPrintingProgram) {
    const fs::path book = work_ / "labels.wab", pdf = work_ / "labels.pdf";
    const std::string brindle = Quoted(Installed("bin/brindle"));
    // The shell's printf turns the \n of its format into a line end, so brindle reads one JSON
    // record from its standard input. The status checked is that of brindle, the last in the
    // pipeline.
    const Output made = Shell("printf '%s\\n' '{\"Last Name\":\"Lee\"}' | " + brindle +
                              " book make " + Quoted(book));
    ASSERT_EQ(made.status, 0) << made.text;
    // Kept as one string, so that the installed brindle and the lone copy below get the same
    // arguments and differ only in where they run from.
    const std::string labels = " book labels " + Quoted(book) + " " + Quoted(pdf) +
                               " --rows 10 --columns 3 --width 2.63 --height 1";
    const Output printed = Shell(brindle + labels);
    EXPECT_EQ(printed.status, 0) << printed.text;
    EXPECT_TRUE(Text(pdf).starts_with("%PDF-"));

    // A copy of brindle without its printing program says so, and its other
    // commands still work.
    const fs::path alone = work_ / "alone";
    fs::create_directories(alone);
    fs::copy_file(Installed("bin/brindle"), alone / "brindle");
    const Output lost = Shell(Quoted(alone / "brindle") + labels);
    EXPECT_EQ(lost.status, 1);
    EXPECT_NE(lost.text.find("brindle: cannot start brindle-pdf"), std::string::npos) << lost.text;
    const Output shown = Shell(Quoted(alone / "brindle") + " book show " + Quoted(book));
    EXPECT_EQ(shown.status, 0) << shown.text;
    EXPECT_NE(shown.text.find("Lee"), std::string::npos) << shown.text;
}

TEST_F(InstalledTree, InstalledContavoKeepsItsSettingsInTheConfigurationFolder) {
    // The prefix is the test's own, so contavo could write beside itself.
    ASSERT_EQ(::access(Installed("bin").c_str(), W_OK), 0);
    // A later setenv may invalidate the text getenv points to, so it is copied at once. After that
    // the pointer is only compared with null, which tells a variable that was not set from one set
    // to nothing.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", (work_ / "config").c_str(), 1);
    const std::string path = SettingsPathFor(Installed("bin/contavo").string());
    // The environment belongs to the whole test process, so it is put back before the result is
    // checked.
    if (old != nullptr)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(path, (work_ / "config/brindle/contavo.set").string());
}

TEST_F(InstalledTree, DesktopEntriesOpenBooksWithContavoAndDatabasesWithNotavo) {
    const std::string entry = Text(Installed("share/applications/contavo.desktop"));
    // The line end in front ties each key to the start of a line: "\nName=Contavo\n" cannot match
    // inside a GenericName line. The group header goes without one, as it may be the first line of
    // the file.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Contavo\n",
                             "\nGenericName=Contact Manager\n", "\nExec=contavo %f\n",
                             "\nIcon=contavo\n", "\nCategories=Office;ContactManagement;\n",
                             "\nMimeType=application/x-brindle-addressbook;\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line;
    const std::string notavo = Text(Installed("share/applications/notavo.desktop"));
    for (const char* line :
         {"[Desktop Entry]\n", "\nName=Notavo\n", "\nExec=notavo %f\n", "\nIcon=notavo\n",
          "\nCategories=Office;\n", "\nMimeType=application/x-brindle-database;\n"})
        EXPECT_NE(notavo.find(line), std::string::npos) << line;
    // Only their presence is checked here. What they say is left to the appstreamcli test below.
    EXPECT_TRUE(fs::is_regular_file(Installed("share/metainfo/contavo.metainfo.xml")));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/metainfo/notavo.metainfo.xml")));
}

TEST_F(InstalledTree, IconsInTheHicolorThemeInEachSize) {
    for (const int size : {16, 32, 48}) {
        const std::string folder =
            "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
        for (const char* program : {"contavo.png", "notavo.png"}) {
            const QImage icon(QString::fromStdString(Installed(folder + program).string()));
            // A missing file and one that is no picture both give a null image. The path in the
            // message tells which icon it was.
            ASSERT_FALSE(icon.isNull()) << folder << program;
            EXPECT_EQ(icon.size(), QSize(size, size));
            EXPECT_TRUE(icon.hasAlphaChannel()) << folder << program;
        }
    }
}

TEST_F(InstalledTree, FileTypesOfBooksAndDatabases) {
    const fs::path definitions = Installed("share/mime/packages/brindle.xml");
    // Checked before the tool is looked for, so that missing definitions fail the test even on a
    // machine where the rest is skipped.
    ASSERT_TRUE(fs::is_regular_file(definitions));
    if (!HaveTool("update-mime-database")) GTEST_SKIP() << "no update-mime-database here";
    // The desktop's own tool reads the definitions into a database of its own.
    const fs::path mime = work_ / "mime";
    // The tool reads its sources from a packages folder inside the database folder, and writes its
    // results beside that folder.
    fs::create_directories(mime / "packages");
    fs::copy_file(definitions, mime / "packages/brindle.xml");
    // Told where the database is, it has nothing to say but about faults.
    const Output update =
        Shell("XDG_DATA_DIRS=" + Quoted(work_) + " update-mime-database " + Quoted(mime));
    ASSERT_EQ(update.status, 0) << update.text;
    EXPECT_EQ(update.text, "");
    const std::string globs = Text(mime / "globs2");
    // A line of globs2 reads weight, type, pattern, as in
    // "50:application/x-brindle-addressbook:*.wab". Starting the search at the first colon leaves
    // the weight open but holds the type to its full name.
    EXPECT_NE(globs.find(":application/x-brindle-addressbook:*.wab"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":application/x-brindle-database:*.dab"), std::string::npos) << globs;
    const std::string book = Text(mime / "application/x-brindle-addressbook.xml");
    EXPECT_NE(book.find("<comment>Brindle address book</comment>"), std::string::npos);
    const std::string database = Text(mime / "application/x-brindle-database.xml");
    EXPECT_NE(database.find("<comment>Brindle information database</comment>"), std::string::npos);
}

TEST_F(InstalledTree, ManualPageForEachProgram) {
    for (const std::string page : {"contavo", "notavo", "brindle", "vantrel"}) {
        const fs::path file = Installed("share/man/man1/" + page + ".1.gz");
        ASSERT_TRUE(fs::is_regular_file(file)) << file;
        std::string title = page;
        // The page's title is the program's name in capitals, "contavo" giving "CONTAVO". The cast
        // to unsigned char is needed because toupper is undefined for negative values.
        for (char& c : title)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const Output source = Shell("gzip -dc " + Quoted(file));
        ASSERT_EQ(source.status, 0);
        // Searching backwards from position 0 can match only at the very start, so the title line
        // has to be the first thing in the page.
        EXPECT_EQ(source.text.rfind(".TH " + title + " 1 ", 0), 0u) << page;
        for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n",
                                    ".SH FILES\n", ".SH EXIT STATUS\n"})
            EXPECT_NE(source.text.find(section), std::string::npos) << page << " " << section;
        if (HaveTool("man") && HaveTool("groff")) {
            // Formatting warnings (a bad request, an unknown macro) go to stderr.
            const Output shown =
                Shell("MANWIDTH=80 man --warnings -l " + Quoted(file) + " 2>&1 >/dev/null");
            EXPECT_EQ(shown.text, "") << page;
        }
    }
}

TEST_F(InstalledTree, DesktopFilesPassTheDesktopsOwnChecks) {
    if (!HaveTool("desktop-file-validate")) GTEST_SKIP() << "no desktop-file-validate here";
    for (const char* entry : {"contavo.desktop", "notavo.desktop"}) {
        const Output desktop = Shell("desktop-file-validate " +
                                     Quoted(Installed(std::string("share/applications/") + entry)));
        EXPECT_EQ(desktop.status, 0) << entry << desktop.text;
        // A remark printed with status 0 fails the test too.
        EXPECT_EQ(desktop.text, "") << entry;
    }
}

TEST_F(InstalledTree, SoftwareCentreDataPassesAppstreamsChecks) {
    if (!HaveTool("appstreamcli")) GTEST_SKIP() << "no appstreamcli here";
    // The component is named after the program, not after a reversed domain
    // the project does not have: that one remark is only noted.
    for (const char* program : {"contavo", "notavo"}) {
        const Output check =
            Shell("appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info " +
                  Quoted(Installed(std::string("share/metainfo/") + program + ".metainfo.xml")));
        // Only the status decides here, since the remark allowed above may still be printed. The
        // output serves to explain a failure.
        EXPECT_EQ(check.status, 0) << program << check.text;
    }
}

} // namespace
} // namespace brindle
