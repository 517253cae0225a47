/*
 * Runs the launcher as a program of its own, and its flow once within the test, against a made-up
 * install disk. The archives beside the launcher hold a shell script in place of the installer,
 * which records how it was called and what it found in its folder. The tests then read that
 * record, the launcher's error output and what is left in the temporary folder. These are settled
 * only once Finish has waited for the process; the test that sends a signal has to poll for the
 * record first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "kit/files/FileIo.h"
#include "launcher/archive/Packer.h"
#include "launcher/vantrel/LauncherFlow.h"
#include "tests/support/TestFolder.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace brindle {
namespace {

namespace fs = std::filesystem;

TEST(LauncherPaths, NamesFollowTheLauncher) {
    EXPECT_EQ(ScriptPathFor("/media/cd/vantrel"), "/media/cd/vantrel.INF");
    EXPECT_EQ(ScriptPathFor("/media/cd/VANTREL.EXE"), "/media/cd/VANTREL.INF");
    // The name is cut at its first dot, so "setup.x.y" becomes "setup.INF", while the dot in the
    // folder "c.d" is left alone.
    EXPECT_EQ(ScriptPathFor("/media/c.d/setup.x.y"), "/media/c.d/setup.INF");
    EXPECT_EQ(WithFileName("/media/cd/vantrel", "INSTALL.BIN"), "/media/cd/INSTALL.BIN");
    EXPECT_EQ(FileNamePart("vantrel"), "vantrel");
}

// A launcher copied into a folder of its own, as on an install disk.
class Vantrel : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "disk");
        fs::create_directories(dir_ / "tmp");
        // The launcher looks for its archives and script beside itself, so each test needs a copy
        // in a folder it can fill.
        fs::copy_file(VANTREL_PATH, Disk("vantrel"));
    }

    std::string Disk(const std::string& name) const { return (dir_ / "disk" / name).string(); }
    std::string Record() const { return (dir_ / "record").string(); }

    void PutArchive(const std::string& name, const std::string& content) {
        // Default options give no volume limit, so the first volume is the whole archive. A
        // failing ASSERT here leaves only this helper; the test itself goes on.
        ASSERT_EQ(WriteFileAtomically(Disk(name), PackArchive(content, {}).front()), "");
    }
    // An installer that writes down how it was started and what lies beside it.
    std::string Installer(const std::string& extra = "") const {
        // The record lists, in order, the script's path, the argument count with the first
        // argument, the names in its folder and the library's text. It is written under another
        // name and then renamed, so once Record() exists it is complete. A missing library adds no
        // line, as the complaint of cat is thrown away. The extra commands run after the rename.
        return "#!/bin/sh\n"
               "{ echo \"$0\"; echo \"$#:$1\"; ls \"$(dirname \"$0\")\"; cat \"$(dirname "
               "\"$0\")/QUARL3D.DLL\" 2>/dev/null; }"
               " > " +
               Record() +
               ".part 2>&1\n"
               "mv " +
               Record() + ".part " + Record() + "\n" + extra;
    }

    // Starts the launcher with no display, or with the given DISPLAY. A Qt
    // platform chosen by the caller's environment (offscreen, say) would
    // give the launcher a display that always answers, whatever DISPLAY says.
    pid_t Start(const std::string& display = "") {
        const std::string tmp = "TMPDIR=" + (dir_ / "tmp").string();
        const std::string displayVariable = "DISPLAY=" + display;
        // The list holds bare pointers into the strings above and into our own environment, so
        // those strings must live until posix_spawn has returned.
        std::vector<char*> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
                !entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("TMPDIR="))
                env.push_back(*e);
        }
        env.push_back(const_cast<char*>(tmp.c_str()));
        // With no display the variable is left out altogether instead of being set to nothing.
        if (!display.empty()) env.push_back(const_cast<char*>(displayVariable.c_str()));
        // posix_spawn finds the end of the list by this null pointer.
        env.push_back(nullptr);
        const std::string launcher = Disk("vantrel");
        const std::string err = (dir_ / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is the error output. Truncating the file means that Stderr() shows the
        // latest start only, which tests with several starts rely on.
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        char* argv[] = {const_cast<char*>(launcher.c_str()), nullptr};
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, launcher.c_str(), &actions, nullptr, argv, env.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    int Finish(pid_t pid) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        // An exit status lies between 0 and 255, so -100 cannot be mistaken for one when a signal
        // ended the process.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -100;
    }
    std::string Stderr() const { return ReadWholeFile((dir_ / "stderr").string()).data; }
    // Folders count as well as files, at any depth: one folder with two files in it gives 3.
    std::size_t TempEntries() const {
        return static_cast<std::size_t>(
            std::distance(fs::recursive_directory_iterator(dir_ / "tmp"), {}));
    }

    testing::TestFolder folder_;
    // Refers into folder_, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    const fs::path& dir_ = folder_.Dir();
};

TEST_F(Vantrel, ExpandsRunsAndCleansUp) {
    PutArchive("INSTALL.BIN", Installer());
    PutArchive("quarl3d.bin", "library bytes\n"); // a lower-case name from old media
    EXPECT_EQ(Finish(Start()), 0);
    std::ifstream record(Record());
    std::string installer, arguments, line;
    std::getline(record, installer);
    std::getline(record, arguments);
    // Two levels up from the script is the temporary folder, so the files were expanded into a
    // folder of their own inside it.
    EXPECT_EQ(fs::path(installer).parent_path().parent_path(), dir_ / "tmp");
    // rfind with start 0 can match only at the beginning, which makes this a test for the prefix.
    EXPECT_EQ(fs::path(installer).filename().string().rfind("INS", 0), 0u) << installer;
    // One argument was passed, and it names the script file beside the launcher, not one in the
    // temporary folder.
    EXPECT_EQ(arguments, "1:/I:" + Disk("vantrel.INF"));
    std::vector<std::string> beside;
    while (std::getline(record, line))
        beside.push_back(line);
    // Two names from ls, the installer's sorting first, and then the library's single line of
    // text.
    ASSERT_EQ(beside.size(), 3u);
    EXPECT_EQ(beside[0], fs::path(installer).filename().string());
    EXPECT_EQ(beside[1], "QUARL3D.DLL");
    EXPECT_EQ(beside[2], "library bytes");
    EXPECT_EQ(TempEntries(), 0u) << "both expanded files and their folder are gone";
    EXPECT_EQ(Stderr(), "");
}

TEST_F(Vantrel, StartsWithoutTheLibrary) {
    PutArchive("install.bin", Installer());
    EXPECT_EQ(Finish(Start()), 0);
    std::ifstream record(Record());
    std::string line;
    int lines = 0;
    while (std::getline(record, line))
        ++lines;
    EXPECT_EQ(lines, 3) << "installer path, arguments and only the installer beside it";
    EXPECT_EQ(TempEntries(), 0u);
}

TEST_F(Vantrel, MessagesForAMissingOrWrongArchive) {
    // A failure is told by its message only; the exit status stays 0 in each of these cases.
    EXPECT_EQ(Finish(Start()), 0);
    EXPECT_EQ(Stderr(), "Quarlset: Unable to access file \"" + Disk("INSTALL.BIN") + "\".\n");
    EXPECT_EQ(TempEntries(), 0u);

    ASSERT_EQ(WriteFileAtomically(Disk("INSTALL.BIN"), "This is a plain text file.\n"), "");
    EXPECT_EQ(Finish(Start()), 0);
    EXPECT_EQ(Stderr(), "Quarlset: Unable to start installer.  DOS error #900.\n");
    EXPECT_EQ(TempEntries(), 0u);

    // The file has to go first, as a folder cannot be made under a name in use.
    fs::remove(Disk("INSTALL.BIN"));
    fs::create_directory(Disk("INSTALL.BIN"));
    EXPECT_EQ(Finish(Start()), 0);
    EXPECT_NE(Stderr().find("Unable to access file"), std::string::npos);
}

TEST_F(Vantrel, ADisplayThatDoesNotAnswerStillGivesTheTextAndStatusZero) {
    // A DISPLAY left over from an ended session: nobody listens there.
    EXPECT_EQ(Finish(Start(":9713")), 0);
    EXPECT_EQ(Stderr(), "Quarlset: Unable to access file \"" + Disk("INSTALL.BIN") + "\".\n");
    EXPECT_EQ(TempEntries(), 0u);
}

TEST_F(Vantrel, AQuitBeforeTheInstallerStartsCleansUpAndStartsNothing) {
    // Enough data for many blocks, so that a quit can come during expansion.
    std::string big = Installer();
    // The filler lines are shell comments, so the script would still run if it were started by
    // mistake, and the record would show it. About 10500 lines are needed, which keeps the product
    // near 1.1 thousand million, within a 32-bit int.
    for (int k = 0; big.size() < 200000; ++k)
        big += "# filler " + std::to_string(k * 104729) + "\n";
    PutArchive("INSTALL.BIN", big);
    PutArchive("QUARL3D.BIN", std::string(50000, 'L'));
    // The quit comes at the very first look, at the third, or at the twentieth.
    for (const int quitAtLook : {1, 3, 20}) {
        SCOPED_TRACE(quitAtLook);
        int looks = 0;
        LauncherPlatform platform;
        platform.temporaryFolder = (dir_ / "tmp").string();
        // The count only grows, so once a quit has been asked for, each later look gets the same
        // answer.
        platform.quitRequested = [&] { return ++looks >= quitAtLook; };
        std::vector<std::string> shown;
        platform.showError = [&](const std::string& text) { shown.push_back(text); };
        EXPECT_EQ(RunLauncher(Disk("vantrel"), platform), 0);
        EXPECT_FALSE(fs::exists(Record())) << "the installer was started";
        EXPECT_EQ(TempEntries(), 0u);
        // A quit is no error, so no message is shown.
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(Vantrel, AQuitSignalLeavesTheExpandedFiles) {
    // The sleep keeps the installer running while the signal is sent.
    PutArchive("INSTALL.BIN", Installer("sleep 3\n"));
    PutArchive("QUARL3D.BIN", "lib\n");
    const pid_t launcher = Start();
    // Waits up to 200 times 20 ms, four seconds, for the installer to have started. A signal sent
    // earlier would test the quit before the start instead.
    for (int k = 0; k < 200 && !fs::exists(Record()); ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(Record()));
    ::kill(launcher, SIGTERM);
    // Status 0 shows that the launcher ended by itself; death by the signal would give -100.
    EXPECT_EQ(Finish(launcher), 0);
    EXPECT_EQ(TempEntries(), 3u) << "the folder with the installer and the library stay";
}

} // namespace
} // namespace brindle
