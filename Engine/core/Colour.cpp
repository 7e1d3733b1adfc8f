/*
 * Parses the six hex digits as one number, then shifts out each channel: "#ff8000" gives 1,
 * 128/255 and 0.
 */
#include "Engine/core/Colour.h"

#include <charconv>

namespace zeph {

std::optional<Colour> Colour::Parse(std::string_view html) {
    if (html.size() != 7 || html.front() != '#') return std::nullopt;
    const char* end = html.data() + html.size();
    unsigned rgb = 0;
    // A bad digit stops the parse short of the end.
    if (std::from_chars(html.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
    const auto channel = [rgb](int shift) { return float(rgb >> shift & 0xFF) / 255; };
    return Colour{channel(16), channel(8), channel(0), 1};
}

}  // namespace zeph
