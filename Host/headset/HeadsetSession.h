#pragma once

#include "Host/headset/Headset.h"

namespace zeph {

/// A pose in the scene's frame.
struct Location : Pose {
    /// Otherwise the position is the last one known, or a guess.
    bool PositionTracked = false;
};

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
    /// How often it has ceased to be, if only between two frames.
    int FocusLosses() const { return m_FocusLosses; }
    bool IsExiting() const { return m_State == XR_SESSION_STATE_EXITING; }

    /// The space that the scene stands in. Its origin is where the runtime has centred the user's
    /// eyes, and moves when they recentre.
    XrSpace Local() const { return m_Local.get(); }
    /// Puts the scene's floor on the room's. It stays where it is while the runtime knows none.
    void FindFloor(XrTime time);
    /// From the local space into the scene's frame.
    Pose InScene(XrPosef local) const;

    /// Nothing when the runtime cannot even guess.
    std::optional<Location> Locate(XrSpace space, XrTime time) const;
    std::optional<Pose> LocateHead(XrTime time) const { return Locate(m_Head.get(), time); }

private:
    static constexpr float StandingEyeHeight = 1.6f;

    OwnedSpace CreateSpace(XrReferenceSpaceType type) const;
    OwnedSpace CreateStage() const;
    void Enter(XrSessionState state);

    XrInstance m_Instance;
    XrOwned<XrSession, xrDestroySession> m_Session;
    OwnedSpace m_Local;
    /// Its origin is on the room's floor. Not every runtime has it.
    OwnedSpace m_Stage;
    OwnedSpace m_Head;
    /// Of the local space's origin, above the floor.
    float m_LocalHeight = StandingEyeHeight;
    XrSessionState m_State = XR_SESSION_STATE_UNKNOWN;
    bool m_Running = false;
    int m_FocusLosses = 0;
};

}  // namespace zeph
