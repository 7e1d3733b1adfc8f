/*
 * Runs a program as a child process whose output goes to two files, and polls those files and its
 * status. Prints and Wait both go through Eventually, and HasEnded collects the exit status once
 * and keeps it for the other methods.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <thread>

namespace zeph {

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 90s;
    while (!condition()) {
        // The deadline is checked only after the condition has failed, so the condition is asked
        // at least once.
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Process::Process(const Lines& command, const Lines& environment) {
    Lines words{"env"};
    for (const std::string& entry : environment) {
        const bool unset = entry.find('=') == std::string::npos;
        // env wants its options before the assignments, so names to unset go right behind the
        // first word. {"A=1", "B"} becomes env --unset=B A=1, followed by the command.
        words.insert(unset ? words.begin() + 1 : words.end(), unset ? "--unset=" + entry : entry);
    }
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers lead into words, which must not change from here until execvp.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string out = m_Folder / "out";
    const std::string err = m_Folder / "err";

    m_Id = fork();
    if (m_Id < 0) throw std::runtime_error("cannot start " + command.at(0));
    if (m_Id > 0) return;
    // The kernel kills the child when the thread that forked it ends, even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open(out.c_str(), O_WRONLY | O_CREAT, 0600), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CREAT, 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stream buffers copied from
    // the parent.
    _exit(127);
}

Process::~Process() {
    Signal(SIGTERM);
    if (Wait() < 0) Signal(SIGKILL);
}

testing::AssertionResult Process::Prints(std::string_view text) {
    const auto printed = [&] { return Output().find(text) != std::string::npos; };
    // The second look at the output counts text that was printed just before the program ended.
    if (Eventually([&] { return printed() || HasEnded(); }) && printed()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it printed only:\n" << Output() << Errors();
}

void Process::Signal(int number) const {
    // Once the status has been collected, the system may give the same id to another process.
    if (!m_Status) kill(m_Id, number);
}

int Process::Wait() {
    return Eventually([this] { return HasEnded(); }) ? *m_Status : -1;
}

bool Process::HasEnded() {
    int status = 0;
    if (!m_Status && waitpid(m_Id, &status, WNOHANG) == m_Id) {
        // A program killed by SIGKILL, which is 9, gives 137.
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return m_Status.has_value();
}

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace zeph
