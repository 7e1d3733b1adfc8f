#pragma once

#include "Engine/xr/ArSession.h"
#include "Engine/xr/XrState.h"
#include "Host/Display.h"
#include "Host/MutedStderr.h"
#include "Host/headset/Controllers.h"
#include "Host/headset/EyeSwapchain.h"
#include "Host/headset/OpenGlBinding.h"
#include "Host/window/GlfwWindow.h"

namespace zeph {

/// The gallery in an OpenXR headset. It must outlive the scene that it is attached to.
class HeadsetDisplay final : public Display {
public:
    /// Throws, with the reason, when there is no headset that it can use.
    HeadsetDisplay();
    ~HeadsetDisplay() override;

    /// Once, before the first frame: makes the eye textures at the scale that the scene has asked
    /// for, gives the scene the controllers' beams, and tells it what the runtime offers. When the
    /// textures cannot be made it throws, and the scene is still fit for another display.
    void Attach(Scene& scene);

    bool IsOpen() const override { return !m_Session.IsExiting(); }
    std::optional<Frame> BeginFrame() override;
    void EndFrame() override;

private:
    bool LocateEyes();
    bool RequestRefreshRate(float hz) const;
    bool WantsRoom() const;
    XrEnvironmentBlendMode ChooseBlendMode(bool showRoom) const;

    /// First, so that it lasts while the others are destroyed.
    std::optional<MutedStderr> m_Muted;
    Headset m_Headset;
    /// Never shown: it is there for its OpenGL context.
    GlfwWindow m_Window{{16, 16}, false, LeastOpenGl(m_Headset)};
    HeadsetSession m_Session{m_Headset};
    Controllers m_Controllers{m_Headset.Instance(), m_Session};
    std::array<std::optional<EyeSwapchain>, Headset::Eyes> m_Swapchains;

    Handle<XrState> m_State;
    Handle<ArSession> m_ArSession;

    bool m_Starting = true;
    /// When the current frame will be shown. Zero while the session is stopped.
    XrTime m_DisplayTime = 0;
    bool m_Drawing = false;
    std::array<XrView, Headset::Eyes> m_Eyes{};
    std::array<View, Headset::Eyes> m_Views;
    std::array<PointerSample, Controllers::Hands> m_Pointers;
};

}  // namespace zeph
