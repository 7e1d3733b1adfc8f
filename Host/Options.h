/*
 * Carries the parsed command line to the program, with the texts that explain it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace zeph {

// Inherits the constructors, so it takes a message; its own type lets a caller tell a wrong
// command line from other failures.
class UsageError : public std::invalid_argument {
    using invalid_argument::invalid_argument;
};

struct Options {
    static constexpr std::string_view Usage =
        "usage: zephrune [--flat] [--frames N] [--snapshot FILE] [--help]";
    static constexpr std::string_view Details = R"(
A live chart gallery, in an OpenXR headset or else in a window.

  --flat           use the window even when there is a headset
  --frames N       stop after N frames
  --snapshot FILE  with no window, step N frames (default 450) of 1/90 s and
                   write the last as a 1920 x 1080 RGBA PNG
  --help           show this text)";

    bool Flat = false;
    bool Help = false;
    // Empty when the option was not given; when `Parse` sets it, it is at least 1.
    std::optional<std::int64_t> Frames;
    std::optional<std::string> Snapshot;

    /// Takes the arguments after the program's name. Throws `UsageError`.
    static Options Parse(std::span<char* const> arguments);
};

}  // namespace zeph
