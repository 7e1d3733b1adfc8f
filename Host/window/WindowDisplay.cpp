/*
 * Shows the gallery in a GLFW window and turns mouse and keys into a head pose and pointer
 * samples. BeginFrame fits the target to the framebuffer, polls events, walks and takes a last
 * sample; the callbacks run while events are handled and change the same head, cursor and sample
 * list. EndFrame shows the target and empties the list for the next frame.
 */
#include "Host/window/WindowDisplay.h"

#include <GLFW/glfw3.h>

namespace zeph {
namespace {

constexpr float RadiansPerPixel = 0.003f;
constexpr float MetresPerSecond = 1.5f;
constexpr float MetresPerNotch = 0.25f;
/// A hitch must not throw the user across the room.
constexpr float LongestStride = 0.1f;
constexpr double IdleSeconds = 0.1;

}  // namespace

WindowDisplay& WindowDisplay::Of(GLFWwindow* window) {
    return *static_cast<WindowDisplay*>(glfwGetWindowUserPointer(window));
}

WindowDisplay::WindowDisplay() {
    glfwSwapInterval(1);
    // The callbacks capture nothing and find the object through this pointer, so it must stay at
    // its address.
    glfwSetWindowUserPointer(m_Window, this);
    glfwSetCursorPosCallback(m_Window, [](GLFWwindow* w, double x, double y) {
        Of(w).OnCursor({x, y});
    });
    glfwSetCursorEnterCallback(m_Window,
                               [](GLFWwindow* w, int inside) { Of(w).m_CursorInside = inside; });
    glfwSetMouseButtonCallback(m_Window, [](GLFWwindow* w, int button, int action, int) {
        Of(w).OnButton(button, action == GLFW_PRESS);
    });
    glfwSetScrollCallback(m_Window,
                          [](GLFWwindow* w, double, double y) { Of(w).OnWheel(float(y)); });
    glfwSetKeyCallback(m_Window, [](GLFWwindow* w, int key, int, int action, int) {
        if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) glfwSetWindowShouldClose(w, GLFW_TRUE);
    });
    // A tap that is shorter than a frame still takes one step.
    glfwSetInputMode(m_Window, GLFW_STICKY_KEYS, GLFW_TRUE);
    m_LastTime = glfwGetTime();
}

bool WindowDisplay::IsOpen() const {
    return !glfwWindowShouldClose(m_Window);
}

std::optional<Frame> WindowDisplay::BeginFrame() {
    Extent size{0};
    glfwGetFramebufferSize(m_Window, &size.x, &size.y);
    const double now = glfwGetTime();
    // m_LastTime moves on even when no frame follows, so a long spell minimised does not reach the
    // next frame as one huge delta.
    const double delta = now - std::exchange(m_LastTime, now);
    if (size.x < 1 || size.y < 1 || glfwGetWindowAttrib(m_Window, GLFW_ICONIFIED)) {
        glfwWaitEventsTimeout(IdleSeconds);
        return std::nullopt;
    }

    // The view's field must be current before events are polled, because OnWheel and SamplePointer
    // aim through it.
    if (!m_Target || m_Target->Size() != size) {
        m_View.Target = &m_Target.emplace(size);
        m_View.Field = CentredFieldOfView(FlatVerticalAngle, size);
    }
    glfwPollEvents();
    Walk(std::min(float(delta), LongestStride));
    SamplePointer();

    m_View.Eye = m_Head.GetPose();
    return Frame{{delta, m_View.Eye, m_Samples}, {&m_View, 1}};
}

void WindowDisplay::EndFrame() {
    // Needs a BeginFrame that returned a frame, as m_Target is empty before the first one.
    m_Target->ResolveToWindow();
    glfwSwapBuffers(m_Window);
    m_Samples.clear();
}

void WindowDisplay::OnCursor(Vec2 position) {
    if (m_Looking) m_Head.Turn((position - m_Cursor) * RadiansPerPixel);
    // Kept up to date even when not looking, so that pressing the right button does not make the
    // view jump.
    m_Cursor = position;
}

void WindowDisplay::OnButton(int button, bool down) {
    if (button == GLFW_MOUSE_BUTTON_RIGHT) m_Looking = down;
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;

    // Both sides of every edge reach the scene, so a click within one frame is not lost.
    SamplePointer();
    m_Pressed = down;
    SamplePointer();
}

void WindowDisplay::OnWheel(float notches) {
    m_Head.Move(CursorRay().Direction * (notches * MetresPerNotch));
}

void WindowDisplay::Walk(float seconds) {
    const auto held = [this](int key) { return float(glfwGetKey(m_Window, key) == GLFW_PRESS); };
    const auto either = [&held](int key, int other) { return std::max(held(key), held(other)); };
    const Vec3 way{either(GLFW_KEY_D, GLFW_KEY_RIGHT) - either(GLFW_KEY_A, GLFW_KEY_LEFT),
                   held(GLFW_KEY_E) - held(GLFW_KEY_Q),
                   either(GLFW_KEY_W, GLFW_KEY_UP) - either(GLFW_KEY_S, GLFW_KEY_DOWN)};
    // With no key held, or opposite keys cancelling, normalize would divide by zero. W with D
    // gives about (0.71, 0, 0.71), so a diagonal is no faster than a straight walk.
    if (way != Vec3(0)) m_Head.Walk(glm::normalize(way) * (MetresPerSecond * seconds));
}

Ray WindowDisplay::CursorRay() const {
    // On a scaled display the framebuffer has more pixels than the cursor counts.
    Extent size{0};
    glfwGetWindowSize(m_Window, &size.x, &size.y);
    // The half aims at the middle of a pixel: in a window 1600 wide, cursor 799.5 gives 0.5. The
    // cursor counts down from the top and the field up from the bottom, hence 1 - across.y below.
    const Vec2 across = (m_Cursor + 0.5f) / Vec2(glm::max(size, 1));
    const Vec2 ahead = m_View.Field.Min + m_View.Field.Size() * Vec2(across.x, 1 - across.y);
    const Pose head = m_Head.GetPose();
    return {head.Position, head.Rotation * glm::normalize(Vec3(ahead, 1))};
}

void WindowDisplay::SamplePointer() {
    PointerSample& sample = m_Samples.emplace_back(PointerSample{.Pressed = m_Pressed});
    if (m_CursorInside) sample.Aim = CursorRay();
}

}  // namespace zeph
