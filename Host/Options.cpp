/*
 * Walks the arguments once from left to right, options and their values sharing one iterator; the
 * first mistake throws.
 */
#include "Host/Options.h"

#include <charconv>

namespace zeph {
namespace {

std::int64_t ParseFrameCount(const std::string& text) {
    const char* end = text.data() + text.size();
    std::int64_t count = 0;
    // "12x" stops short of `end`. Empty text and a number too large for 64 bits leave `count` at
    // 0, so the second test refuses them.
    if (std::from_chars(text.data(), end, count).ptr != end || count < 1) {
        throw UsageError("--frames takes a whole number from 1 up, not '" + text + "'");
    }
    return count;
}

}  // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string option = *next++;
        // Moves the shared `next` on, so the loop does not take the value for an option. `--frames
        // --flat` therefore reads `--flat` as the count and fails.
        const auto value = [&]() -> std::string {
            if (next == arguments.end()) throw UsageError(option + " needs a value");
            return *next++;
        };

        if (option == "--flat") {
            options.Flat = true;
        } else if (option == "--help") {
            options.Help = true;
        } else if (option == "--frames") {
            options.Frames = ParseFrameCount(value());
        } else if (option == "--snapshot") {
            options.Snapshot = value();
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    return options;
}

}  // namespace zeph
