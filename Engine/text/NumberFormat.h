#pragma once

#include <fmt/format.h>

#include <string_view>

namespace zeph {

/// A number for `fmt` to show with a fixed count of decimals, halves rounded away from zero, and
/// with the decimal separator of the current locale. (A plain `{:.2f}` always shows a point.)
struct Fixed {
    float Value;
    int Decimals;

    void AppendTo(fmt::memory_buffer& out) const;
};

/// Appends `form`, with each "{0:N}" in it replaced by `value` to N decimals.
void AppendNumberForm(fmt::memory_buffer& out, std::string_view form, float value);

}  // namespace zeph

template <>
struct fmt::formatter<zeph::Fixed> : formatter<string_view> {
    // NOLINTNEXTLINE(readability-identifier-naming): fmt fixes this name.
    auto format(zeph::Fixed number, format_context& context) const {
        memory_buffer digits;
        number.AppendTo(digits);
        return formatter<string_view>::format({digits.data(), digits.size()}, context);
    }
};
