#pragma once

#include "Engine/render/View.h"
#include "Engine/scene/Scene.h"

namespace zeph {

/// What it refers to lasts until `EndFrame`.
struct Frame {
    FrameInput Input;
    /// None when the scene is to be stepped but not drawn.
    std::span<const View> Views = {};
};

/// Where frames come from and pictures go: a window, a headset, or memory. A display keeps an
/// OpenGL context current for as long as it lives. When it cannot go on it throws, with a message
/// for the user.
class Display {
public:
    virtual ~Display() = default;

    /// False once the user, or the runtime, has asked to end.
    virtual bool IsOpen() const = 0;

    /// While nothing is wanted of it, it waits a moment and gives no frame.
    virtual std::optional<Frame> BeginFrame() = 0;
    /// Presents the frame that `BeginFrame` gave.
    virtual void EndFrame() = 0;
};

/// Without a headset, the user starts a few steps back, from where the whole gallery is in sight.
inline constexpr Pose FlatStart{.Position = {0, 1.6f, -1.6f}};
inline constexpr float FlatVerticalAngle = 70 * DegToRad;

}  // namespace zeph
