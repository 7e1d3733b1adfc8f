/*
 * Turns OpenXR's result codes into readable names, and failures into exceptions.
 */
#include "Host/headset/OpenXr.h"

#include <fmt/format.h>
#include <openxr/openxr_reflection.h>

namespace zeph {
std::string NameOf(XrResult result) {
#define ZEPH_NAME_CASE(name, value) \
    case name: return #name;
    switch (result) { XR_LIST_ENUM_XrResult(ZEPH_NAME_CASE) }
#undef ZEPH_NAME_CASE
    // Reached by a code that the OpenXR headers in the build do not list.
    return fmt::format("result {}", int(result));
}

void Check(XrResult result, std::string_view call) {
    // Positive codes such as XR_EVENT_UNAVAILABLE are successes too, and pass.
    if (XR_SUCCEEDED(result)) return;
    if (result == XR_ERROR_INSTANCE_LOST || result == XR_ERROR_SESSION_LOST) {
        throw std::runtime_error(fmt::format(
            "the OpenXR runtime was lost ({}); start it again, or use --flat", NameOf(result)));
    }
    throw std::runtime_error(
        fmt::format("the OpenXR runtime refused {} ({})", call, NameOf(result)));
}

}  // namespace zeph
