#pragma once

#include "Engine/core/Event.h"
#include "Engine/core/Failure.h"

#include <string_view>

namespace zeph {

enum class LogLevel { Info, Warning, Error };

/// Information goes to standard output, warnings and errors to standard error, a line at a time.
class Console {
public:
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    static inline Event<LogLevel, std::string_view> Written;

private:
    static void Write(LogLevel level, std::string_view line);
};

/// Runs `action`. If it throws, the console gets the error "<prefix><subject>: <failure>" and the
/// caller goes on.
template <class Action>
void Guarded(std::string_view prefix, std::string_view subject, Action&& action) {
    try {
        action();
    } catch (...) {
        Console::Error(std::string(prefix).append(subject) + ": " + DescribeFailure());
    }
}

}  // namespace zeph
