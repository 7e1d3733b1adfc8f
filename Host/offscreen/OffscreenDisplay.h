#pragma once

#include "Engine/render/Renderer.h"
#include "Host/Display.h"
#include "Host/offscreen/EglContext.h"

namespace zeph {

/// Gives frames of 1/90 s as fast as they are taken, and draws only when it is asked to.
class OffscreenDisplay final : public Display {
public:
    static constexpr double FrameTime = 1.0 / 90;

    Pose Head = FlatStart;

    explicit OffscreenDisplay(Extent size) : m_Target(size) {}

    bool IsOpen() const override { return true; }
    std::optional<Frame> BeginFrame() override { return Frame{{FrameTime, Head}}; }
    void EndFrame() override {}

    View GetView() {
        return {Head, CentredFieldOfView(FlatVerticalAngle, m_Target.Size()), &m_Target};
    }

    /// The scene as it stands, seen from `Head`.
    Picture Capture(const Scene& scene, Renderer& renderer) {
        renderer.Draw(scene, {{GetView()}});
        return m_Target.Read();
    }

private:
    EglContext m_Context;
    RenderTarget m_Target;
};

}  // namespace zeph
