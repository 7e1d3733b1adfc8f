/*
 * Keeps an OpenXR session in step with the runtime and turns the runtime's poces into the scene's
 * frame. Poll drains the event queue and hands changes of state to Enter, which begins or ends the
 * session and so decides what IsRunning says. Locate measures a space against the local one and
 * passes the pose through InScene, which adds the height that FindFloor corrects from the stage
 * space.
 */
#include "Host/headset/HeadsetSession.h"

#include "Host/headset/OpenGlBinding.h"

#include <algorithm>
#include <cstring>

namespace zeph {

HeadsetSession::HeadsetSession(const Headset& headset)
    : m_Instance(headset.Instance()),
      m_Session(CreateOpenGlSession(headset)),
      m_Local(CreateSpace(XR_REFERENCE_SPACE_TYPE_LOCAL)),
      m_Stage(CreateStage()),
      m_Head(CreateSpace(XR_REFERENCE_SPACE_TYPE_VIEW)) {}

OwnedSpace HeadsetSession::CreateSpace(XrReferenceSpaceType type) const {
    const XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr, type,
                                          XrOrigin};
    XrSpace space = XR_NULL_HANDLE;
    // *this converts to the session handle, so m_Session must be made before the spaces, as the
    // order of the members ensures.
    XR_CHECK(xrCreateReferenceSpace, *this, &info, &space);
    return OwnedSpace(space);
}

OwnedSpace HeadsetSession::CreateStage() const {
    const auto offered = Enumerate(XrReferenceSpaceType{}, [this](auto... list) {
        XR_CHECK(xrEnumerateReferenceSpaces, *this, list...);
    });
    if (std::ranges::count(offered, XR_REFERENCE_SPACE_TYPE_STAGE) == 0) return nullptr;
    return CreateSpace(XR_REFERENCE_SPACE_TYPE_STAGE);
}

void HeadsetSession::Poll() {
    for (;;) {
        auto event = Blank<XrEventDataBuffer>(XR_TYPE_EVENT_DATA_BUFFER);
        const XrResult result = xrPollEvent(m_Instance, &event);
        Check(result, "xrPollEvent");
        // XR_EVENT_UNAVAILABLE counts as a success, so Check lets it pass and the loop ends here.
        if (result == XR_EVENT_UNAVAILABLE) return;

        if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING) {
            Check(XR_ERROR_INSTANCE_LOST, {});
        }
        if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
            XrEventDataSessionStateChanged change;
            std::memcpy(&change, &event, sizeof change);
            Enter(change.state);
        }
    }
}

void HeadsetSession::Enter(XrSessionState state) {
    // Counted before m_State changes, since IsFocused reads the old state.
    if (IsFocused()) ++m_FocusLosses;
    m_State = state;
    if (state == XR_SESSION_STATE_READY) {
        auto info = Blank<XrSessionBeginInfo>(XR_TYPE_SESSION_BEGIN_INFO);
        info.primaryViewConfigurationType = Headset::Stereo;
        XR_CHECK(xrBeginSession, *this, &info);
        m_Running = true;
    } else if (state == XR_SESSION_STATE_STOPPING) {
        XR_CHECK(xrEndSession, *this);
        m_Running = false;
    } else if (state == XR_SESSION_STATE_LOSS_PENDING) {
        Check(XR_ERROR_SESSION_LOST, {});
    }
}

void HeadsetSession::FindFloor(XrTime time) {
    if (!m_Stage) return;
    // The stage's height already includes m_LocalHeight, so what it shows is the error. With 1.6
    // and a stage 1.5 below the local origin, it is found at 0.1 and the height becomes 1.5; a
    // second call then finds 0 and changes nothing.
    if (const auto stage = Locate(m_Stage.get(), time)) m_LocalHeight -= stage->Position.y;
}

Pose HeadsetSession::InScene(XrPosef local) const {
    local.position.y += m_LocalHeight;
    return ToScene(local);
}

std::optional<Location> HeadsetSession::Locate(XrSpace space, XrTime time) const {
    constexpr XrSpaceLocationFlags Valid =
        XR_SPACE_LOCATION_POSITION_VALID_BIT | XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    auto location = Blank<XrSpaceLocation>(XR_TYPE_SPACE_LOCATION);
    XR_CHECK(xrLocateSpace, space, Local(), time, &location);
    if ((location.locationFlags & Valid) != Valid) return std::nullopt;
    return Location{InScene(location.pose),
                    (location.locationFlags & XR_SPACE_LOCATION_POSITION_TRACKED_BIT) != 0};
}

}  // namespace zeph
