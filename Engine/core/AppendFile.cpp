/*
 * Opens, checks, writes and closes within one call, and reports success only if every step worked.
 */
#include "Engine/core/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeph {

bool AppendFile(const char* path, std::string_view text) noexcept {
    constexpr int Append = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
    const int file = open(path, Append | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (file < 0) return false;

    struct stat status {};
    // The type is checked on the open descriptor, before anything is written. A short write counts
    // as failure.
    const bool written = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                         write(file, text.data(), text.size()) == ssize_t(text.size());
    return close(file) == 0 && written;
}

}  // namespace zeph
