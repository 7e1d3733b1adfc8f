/*
 * A number becomes text in two steps: it is rounded and written with a point, then copied on
 * character by character with the locale's separator in place of the point. Forms are scanned once
 * from the left, and the fields in them go through that same path.
 */
#include "Engine/text/NumberFormat.h"

#include <clocale>
#include <cmath>

namespace zeph {

void Fixed::AppendTo(fmt::memory_buffer& out) const {
    const double scale = std::pow(10.0, Decimals);
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(Value * scale) / scale + 0.0;
    fmt::memory_buffer digits;
    fmt::format_to(fmt::appender(digits), "{:.{}f}", rounded, Decimals);

    for (const char digit : digits) {
        if (digit == '.') {
            out.append(std::string_view(std::localeconv()->decimal_point));
        } else {
            out.push_back(digit);
        }
    }
}

void AppendNumberForm(fmt::memory_buffer& out, std::string_view form, float value) {
    while (!form.empty()) {
        // N is a single digit: "{0:2}" is a field, while "{0:12}" is copied as it stands.
        const bool isField = form.size() >= 5 && form.starts_with("{0:") && form[3] >= '0' &&
                             form[3] <= '9' && form[4] == '}';
        if (isField) {
            Fixed{value, form[3] - '0'}.AppendTo(out);
        } else {
            out.push_back(form.front());
        }
        form.remove_prefix(isField ? 5 : 1);
    }
}

}  // namespace zeph
