/*
 * Prints each line to its stream and flushes it before raising `Written`, so handlers run after
 * the output.
 */
#include "Engine/core/Console.h"

#include <cstdio>

namespace zeph {

void Console::Write(LogLevel level, std::string_view line) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    std::fprintf(stream, "%.*s\n", int(line.size()), line.data());
    std::fflush(stream);
    Written.Raise(level, line);
}

}  // namespace zeph
