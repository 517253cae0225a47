// vantrel: the install launcher. Its only window is the error message box,
// shown when a display is there; the same text always goes to standard error.

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "launcher/vantrel/LauncherFlow.h"

namespace {

volatile std::sig_atomic_t quitRequested = 0;

void OnQuit(int) {
    quitRequested = 1;
}

std::string OwnPath() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : "vantrel";
}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The toolkit aborts the process when DISPLAY names a display that does not
// answer (one left over from an ended ssh or tmux session), so the box is
// shown by a child: if it cannot open the display, only the child ends, and
// the text has already gone to standard error.
void ShowBox(int argc, char** argv, const std::string& text) {
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDERR_FILENO); // the toolkit's complaint adds nothing
        const struct rlimit noCore {};
        ::setrlimit(RLIMIT_CORE, &noCore);
        QApplication app(argc, argv);
        QMessageBox box(QMessageBox::Critical, "Quarlset", QString::fromLocal8Bit(text.c_str()),
                        QMessageBox::Ok);
        box.exec();
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char** argv) {
    struct sigaction action {};
    action.sa_handler = OnQuit;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);

    brindle::LauncherPlatform platform;
    const char* tmp = std::getenv("TMPDIR");
    if (tmp != nullptr && *tmp != '\0') platform.temporaryFolder = tmp;
    platform.quitRequested = [] { return quitRequested != 0; };
    platform.showError = [&](const std::string& text) {
        std::cerr << "Quarlset: " << text << std::endl;
        if (DisplayAvailable()) ShowBox(argc, argv, text);
    };
    return brindle::RunLauncher(OwnPath(), platform);
}
