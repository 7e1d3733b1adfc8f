#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace zeph {

/// Discards standard error while it lives. Loaders and drivers print a screenful about what they
/// fail to find, where the user is better served by the one line that the program then writes.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        m_Saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_Saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStderr() {
        if (m_Saved < 0) return;
        dup2(m_Saved, STDERR_FILENO);
        close(m_Saved);
    }

    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int m_Saved = -1;
};

}  // namespace zeph
