#pragma once

#include "Engine/scene/Scene.h"

#include <any>
#include <map>
#include <string>

namespace zeph {

/// What a scene may ask of the XR runtime, as plain state. A headset display keeps it true; without
/// one, it says that no display is active.
class XrState final : public Component {
public:
    /// The facility that stands for the runtime's display-refresh-rate extension, and its method.
    static constexpr std::string_view DisplayUtilities = "DisplayUtilities, OpenXR";
    static constexpr std::string_view RequestRefreshRate = "RequestDisplayRefreshRate";

    /// Times the eye size that the runtime recommends. It is read when the eye textures are made.
    float EyeTextureScale = 1;
    bool DisplayActive = false;
    std::string DeviceName;
    Extent EyeTextureSize{0};

    /// The scene's own, made on first use.
    static XrState& Of(Scene& scene);

    /// Offers an operation that only some runtimes have.
    template <class Signature>
    void AddFacility(std::string_view type, std::string_view method,
                     std::function<Signature> operation) {
        m_Facilities[Key(type, method)] = std::move(operation);
    }

    /// Null when there is no such operation, or it has another signature.
    template <class Signature>
    const std::function<Signature>* FindFacility(std::string_view type,
                                                 std::string_view method) const {
        const auto found = m_Facilities.find(Key(type, method));
        if (found == m_Facilities.end()) return nullptr;
        return std::any_cast<std::function<Signature>>(&found->second);
    }

private:
    using Key = std::pair<std::string, std::string>;

    std::map<Key, std::any> m_Facilities;
};

}  // namespace zeph
