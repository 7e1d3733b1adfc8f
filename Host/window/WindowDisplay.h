#pragma once

#include "Engine/render/RenderTarget.h"
#include "Host/window/DesktopHead.h"
#include "Host/window/GlfwWindow.h"

namespace zeph {

/// The gallery in a window. Mouse and keys stand in for the head, and the mouse is one pointer.
class WindowDisplay final : public Display {
public:
    WindowDisplay();

    bool IsOpen() const override;
    std::optional<Frame> BeginFrame() override;
    void EndFrame() override;

private:
    static WindowDisplay& Of(GLFWwindow* window);

    void OnCursor(Vec2 position);
    void OnButton(int button, bool down);
    void OnWheel(float notches);
    void Walk(float seconds);
    Ray CursorRay() const;
    void SamplePointer();

    GlfwWindow m_Window{{1600, 900}, true};
    std::optional<RenderTarget> m_Target;
    View m_View;
    double m_LastTime = 0;

    DesktopHead m_Head;
    /// In the window's own coordinates, from its top left corner.
    Vec2 m_Cursor{0};
    bool m_CursorInside = false;
    bool m_Pressed = false;
    bool m_Looking = false;
    std::vector<PointerSample> m_Samples;
};

}  // namespace zeph
