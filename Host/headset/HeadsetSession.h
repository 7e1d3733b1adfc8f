#pragma once

#include "Host/headset/Headset.h"

namespace zeph {

/// A session through its whole life, and its spaces. It starts and stops as the runtime says, any
/// number of times.
class HeadsetSession {
public:
    /// Draws with the OpenGL context that is current. The headset must outlive it.
    explicit HeadsetSession(const Headset& headset);

    operator XrSession() const { return m_Session.get(); }

    /// Follows the runtime's events. Throws when the runtime is lost.
    void Poll();

    /// Whether frames are wanted.
    bool IsRunning() const { return m_Running; }
    /// Whether the user's input is ours.
    bool IsFocused() const { return m_State == XR_SESSION_STATE_FOCUSED; }
    bool IsExiting() const { return m_State == XR_SESSION_STATE_EXITING; }

    /// The space that the scene stands in. Its origin is on the floor.
    XrSpace Floor() const { return m_Floor.get(); }

    /// In the scene's frame. Nothing while tracking is lost.
    std::optional<Pose> Locate(XrSpace space, XrTime time) const;
    std::optional<Pose> LocateHead(XrTime time) const { return Locate(m_Head.get(), time); }

private:
    OwnedSpace CreateSpace(XrReferenceSpaceType type, float originHeight) const;
    OwnedSpace CreateFloor() const;
    void Enter(XrSessionState state);

    XrInstance m_Instance;
    XrOwned<XrSession, xrDestroySession> m_Session;
    OwnedSpace m_Floor;
    OwnedSpace m_Head;
    XrSessionState m_State = XR_SESSION_STATE_UNKNOWN;
    bool m_Running = false;
};

}  // namespace zeph
