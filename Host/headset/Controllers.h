#pragma once

#include "Engine/scene/Pointer.h"
#include "Host/headset/HeadsetSession.h"

namespace zeph {

/// The two hand controllers as pointers: an aim and a trigger each.
class Controllers {
public:
    static constexpr int Hands = 2;
    /// The left hand's, then the right hand's. The mouse has 0.
    static constexpr std::array<int, Hands> PointerIds{1, 2};

    /// The session must outlive it.
    Controllers(XrInstance instance, const HeadsetSession& session);

    /// A controller has no aim when it has lost its tracking, or when its input has not been ours
    /// all the time since the last sample.
    std::array<PointerSample, Hands> Sample(XrTime time);

private:
    XrPath PathOf(const std::string& path) const;
    XrAction CreateAction(XrActionType type, std::string_view name, std::string_view label) const;
    void SuggestBindings() const;

    XrInstance m_Instance;
    const HeadsetSession& m_Session;
    std::array<XrPath, Hands> m_Hands{};
    /// It owns the actions.
    XrOwned<XrActionSet, xrDestroyActionSet> m_Set;
    XrAction m_Aim = XR_NULL_HANDLE;
    XrAction m_Select = XR_NULL_HANDLE;
    std::array<OwnedSpace, Hands> m_AimSpaces;

    /// Some controllers never track their position, and so cannot lose it.
    std::array<bool, Hands> m_TracksPosition{};
    int m_FocusLosses = 0;
};

}  // namespace zeph
