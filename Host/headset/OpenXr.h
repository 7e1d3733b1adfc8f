#pragma once

#include "Engine/core/Maths.h"
#include "Engine/core/Owned.h"

#include <openxr/openxr.h>

#include <string>
#include <string_view>
#include <vector>

// What all the code that talks to the runtime shares.
namespace zeph {

std::string NameOf(XrResult result);

/// Throws, with a message for the user, unless `result` is a success.
void Check(XrResult result, std::string_view call);

/// Calls an OpenXR function and checks its result.
#define XR_CHECK(function, ...) ::zeph::Check(function(__VA_ARGS__), #function)

/// Destroying can fail only when the runtime is gone, and the object with it.
template <class XrHandle, auto Destroy>
using XrOwned = Owned<std::remove_pointer_t<XrHandle>, Destroy>;
using OwnedSpace = XrOwned<XrSpace, xrDestroySpace>;

/// A structure with nothing set but its type.
template <class T>
constexpr T Blank(XrStructureType type) {
    T value{};
    value.type = type;
    return value;
}

/// Asks `list(capacity, count, items)` first for the count and then for the items.
template <class T, class List>
std::vector<T> Enumerate(const T& blank, const List& list) {
    std::uint32_t count = 0;
    list(0, &count, nullptr);
    std::vector<T> items(count, blank);
    list(count, &count, items.data());
    items.resize(count);
    return items;
}

inline constexpr XrPosef XrOrigin{{0, 0, 0, 1}, {0, 0, 0}};

/// OpenXR's frame is right-handed, with z backward: the mirror image of the scene's.
inline Pose ToScene(const XrPosef& pose) {
    const auto& [q, p] = pose;
    return {{p.x, p.y, -p.z}, glm::normalize(Quat(q.w, -q.x, -q.y, q.z))};
}

}  // namespace zeph
