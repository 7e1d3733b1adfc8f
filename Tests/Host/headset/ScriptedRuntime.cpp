/*
 * Defines the OpenXR functions that the display calls, so that they are answered from the one
 * ScriptedRuntime object. Tests write its fields; the functions read them at each call and write
 * back what they were given, such as submitted frames and swapchain images. A handle is the
 * address of a Space, of a Swapchain, or of one shared dummy. Calls have to come in OpenXR's
 * order: requirements before the session, the right state before beginning or ending it, then
 * wait, begin and end for a frame and acquire, wait and release for an image. Poses are kept in
 * the scene's axes and converted on the way in and out.
 */
#include "ScriptedRuntime.h"

#include <epoxy/glx.h>

#define GLFW_INCLUDE_NONE
#define XR_USE_GRAPHICS_API_OPENGL
#include <GLFW/glfw3.h>
#include <dlfcn.h>
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <cstring>
#include <utility>

zeph::ScriptedRuntime& zeph::ScriptedRuntime::Get() {
    // Made on first use, so the reference below can be bound during static initialization,
    // whichever source file is initialized first.
    static ScriptedRuntime runtime;
    return runtime;
}

namespace {

using zeph::Pose;
using zeph::ScriptedRuntime;

ScriptedRuntime& s_Runtime = ScriptedRuntime::Get();

// In nanoseconds: a frame lasts 10 ms.
constexpr XrDuration Period = 10'000'000;
constexpr std::uint32_t RecommendedSide = 100;
// Only the height has a tight limit; the width may go up to 4096. So a display that scales the
// recommended size up is clamped in one direction.
constexpr std::uint32_t LargestHeight = 120;
// The room is defined as the stage space, so this pose is the identity. It is an object because a
// Space points to its origin.
constexpr Pose Stage;

// Origin and Flags are pointers, so a space that was made long ago follows what a test does to the
// head, the hand or the stage. Offset is fixed on creation and is relative to the origin.
struct Space {
    const Pose* Origin;
    const XrSpaceLocationFlags* Flags;
    Pose Offset;
};

// A deque does not move its elements when it grows at the end, which keeps the addresses given out
// as handles good.
std::deque<Space> s_Spaces;
/// Stands for every object that has no state.
char s_Anything;
// Set by GetRequirements and used up by xrCreateSession, so each session needs a query of its own.
bool s_RequirementsRead = false;
int s_MajorAsked = 0;
int s_MinorAsked = 0;

/// A handle is its object's address.
template <class XrHandle, class T = char>
XrResult Give(XrHandle* out, T& object = s_Anything) {
    *out = reinterpret_cast<XrHandle>(&object);
    return XR_SUCCESS;
}

// There is no check: the handle must be one that Give() made from a Space. The shared dummy would
// be read as something it is not.
const Space& Of(XrSpace space) {
    return *reinterpret_cast<Space*>(space);
}

ScriptedRuntime::Swapchain& Of(XrSwapchain swapchain) {
    return *reinterpret_cast<ScriptedRuntime::Swapchain*>(swapchain);
}

// Takes `inner`, given relative to `outer`, to the space that `outer` is given in. With `outer`
// unturned at (2, 1.1, -1), an inner position of (0, 0, 1) becomes (2, 1.1, 0).
Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.Position + outer.Rotation * inner.Position, outer.Rotation * inner.Rotation};
}

Pose InRoom(XrSpace space) {
    return Compose(*Of(space).Origin, Of(space).Offset);
}

/// A pose of the room, as seen from `base`.
XrSpaceLocation Locate(const Pose& pose, XrSpaceLocationFlags flags, XrSpace base) {
    // A location is only as good as both of its ends. With StageFlags at 0, nothing is valid
    // relative to the stage.
    flags &= *Of(base).Flags;
    const zeph::Quat back = glm::inverse(InRoom(base).Rotation);
    // The first argument is the inverse of the base's pose. For an unturned base at (2, 1.1, -1),
    // a pose at (2, 1.6, -1) comes out at (0, 0.5, 0).
    auto [p, q] = Compose({back * -InRoom(base).Position, back}, pose);
    // Only the position is spoilt. The rotation stays right even when its bit is missing.
    if (!(flags & XR_SPACE_LOCATION_POSITION_VALID_BIT)) p = zeph::Vec3(99);
    // OpenXR's z axis points the other way from the scene's. Mirroring z negates z in a position,
    // and x and y in a quaternion: (0, 1.6, 2) becomes (0, 1.6, -2).
    return {XR_TYPE_SPACE_LOCATION, nullptr, flags, {{-q.x, -q.y, q.z, q.w}, {p.x, p.y, -p.z}}};
}

// OpenXR's two-call pattern: a capacity of 0 asks for the count alone, and the second call brings
// the array. A capacity above 0 must be enough for the whole list, since all of it is copied.
template <class T>
XrResult List(const std::vector<T>& all, std::uint32_t capacity, std::uint32_t* count, T* items) {
    *count = all.size();
    if (capacity > 0) std::ranges::copy(all, items);
    return XR_SUCCESS;
}

/// Moves `flag` to `value`, which it must not have already.
XrResult Switch(bool& flag, bool value) {
    // The flag gets the value even when the call is refused. A second xrBeginFrame without an end
    // finds InFrame already true and fails.
    return std::exchange(flag, value) != value ? XR_SUCCESS : XR_ERROR_CALL_ORDER_INVALID;
}

/// Takes the next step with a swapchain's image, if it is `due`.
XrResult Advance(int& count, bool due) {
    // A bool adds 1 or 0, so a refused call leaves the count as it was.
    count += due;
    return due ? XR_SUCCESS : XR_ERROR_CALL_ORDER_INVALID;
}

XrResult GetRequirements(XrInstance, XrSystemId, XrGraphicsRequirementsOpenGLKHR* needs) {
    s_RequirementsRead = true;
    needs->minApiVersionSupported = s_Runtime.LeastOpenGl;
    needs->maxApiVersionSupported = XR_MAKE_VERSION(9, 0, 0);
    return XR_SUCCESS;
}

}  // namespace

// NOLINTBEGIN(readability-*): these are GLFW's and OpenXR's own functions.
void glfwWindowHint(int hint, int value) {
    // Takes the place of GLFW's function to learn which OpenGL version the display asks for, which
    // xrCreateSession then judges.
    if (hint == GLFW_CONTEXT_VERSION_MAJOR) s_MajorAsked = value;
    if (hint == GLFW_CONTEXT_VERSION_MINOR) s_MinorAsked = value;
    // RTLD_NEXT finds the definition after this one, which is GLFW's. An ordinary lookup could
    // find this function again and recurse without end.
    reinterpret_cast<decltype(&glfwWindowHint)>(dlsym(RTLD_NEXT, __func__))(hint, value);
}

// clang-format off
XrResult xrCreateInstance(const XrInstanceCreateInfo*, XrInstance* out) { return Give(out); }
XrResult xrCreateActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* out) { return Give(out); }
XrResult xrCreateAction(XrActionSet, const XrActionCreateInfo*, XrAction* out) { return Give(out); }
// Destroying frees nothing: spaces and swapchains stay in their deques, and the textures can still
// be read.
XrResult xrDestroyInstance(XrInstance) { return XR_SUCCESS; }
XrResult xrDestroySession(XrSession) { return XR_SUCCESS; }
XrResult xrDestroySpace(XrSpace) { return XR_SUCCESS; }
XrResult xrDestroySwapchain(XrSwapchain) { return XR_SUCCESS; }
XrResult xrDestroyActionSet(XrActionSet) { return XR_SUCCESS; }
XrResult xrStringToPath(XrInstance, const char*, XrPath*) { return XR_SUCCESS; }
XrResult xrSuggestInteractionProfileBindings(XrInstance, const XrInteractionProfileSuggestedBinding*) { return XR_SUCCESS; }
XrResult xrAttachSessionActionSets(XrSession, const XrSessionActionSetsAttachInfo*) { return XR_SUCCESS; }
XrResult xrBeginFrame(XrSession, const XrFrameBeginInfo*) { return Switch(s_Runtime.InFrame, true); }
// clang-format on

XrResult xrCreateSession(XrInstance, const XrSessionCreateInfo*, XrSession* out) {
    if (!std::exchange(s_RequirementsRead, false)) {
        return XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING;
    }
    // The major version sits in the highest bits, so packed versions compare as numbers: 3.3 is
    // less than 4.3 and is refused.
    const bool suffices = XR_MAKE_VERSION(s_MajorAsked, s_MinorAsked, 0) >= s_Runtime.LeastOpenGl;
    return suffices ? Give(out) : XR_ERROR_GRAPHICS_DEVICE_INVALID;
}

XrResult xrBeginSession(XrSession, const XrSessionBeginInfo*) {
    // State is that of the last event polled, so the caller must have read READY, not merely be
    // due to get it.
    if (s_Runtime.State != XR_SESSION_STATE_READY) return XR_ERROR_SESSION_NOT_READY;
    return Switch(s_Runtime.Running, true);
}

XrResult xrEndSession(XrSession) {
    if (s_Runtime.State != XR_SESSION_STATE_STOPPING) return XR_ERROR_SESSION_NOT_STOPPING;
    return Switch(s_Runtime.Running, false);
}

XrResult xrEnumerateInstanceExtensionProperties(const char*, uint32_t capacity, uint32_t* count,
                                                XrExtensionProperties* items) {
    // OpenGL is the only extension on offer, so a display has to manage without optional ones such
    // as refresh rates.
    return List({{XR_TYPE_EXTENSION_PROPERTIES, nullptr, XR_KHR_OPENGL_ENABLE_EXTENSION_NAME, 1}},
                capacity, count, items);
}

XrResult xrGetInstanceProcAddr(XrInstance, const char* name, PFN_xrVoidFunction* function) {
    *function = reinterpret_cast<PFN_xrVoidFunction>(GetRequirements);
    // The pointer is set even for a function that is not supported. Callers have to go by the
    // result, not by whether the pointer is null.
    return std::strstr(name, "Requirements") ? XR_SUCCESS : XR_ERROR_FUNCTION_UNSUPPORTED;
}

XrResult xrGetSystem(XrInstance, const XrSystemGetInfo*, XrSystemId*) {
    return s_Runtime.HasHeadset ? XR_SUCCESS : XR_ERROR_FORM_FACTOR_UNAVAILABLE;
}

XrResult xrGetSystemProperties(XrInstance, XrSystemId, XrSystemProperties* properties) {
    properties->graphicsProperties = {4096, 4096, 16};
    return XR_SUCCESS;
}

XrResult xrEnumerateViewConfigurationViews(XrInstance, XrSystemId, XrViewConfigurationType,
                                           uint32_t capacity, uint32_t* count,
                                           XrViewConfigurationView* items) {
    const XrViewConfigurationView eye{XR_TYPE_VIEW_CONFIGURATION_VIEW,
                                      nullptr,
                                      RecommendedSide,
                                      4096,
                                      RecommendedSide,
                                      LargestHeight,
                                      1,
                                      1};
    return List({eye, eye}, capacity, count, items);
}

XrResult xrEnumerateEnvironmentBlendModes(XrInstance, XrSystemId, XrViewConfigurationType,
                                          uint32_t capacity, uint32_t* count,
                                          XrEnvironmentBlendMode* items) {
    return List(s_Runtime.BlendModes, capacity, count, items);
}

XrResult xrEnumerateReferenceSpaces(XrSession, uint32_t capacity, uint32_t* count,
                                    XrReferenceSpaceType* items) {
    return List(s_Runtime.Spaces, capacity, count, items);
}

XrResult xrEnumerateSwapchainFormats(XrSession, uint32_t capacity, uint32_t* count,
                                     int64_t* items) {
    // The linear format comes first, so a caller that needs sRGB has to search the list.
    return List<int64_t>({GL_RGBA8, GL_SRGB8_ALPHA8}, capacity, count, items);
}

XrResult xrCreateReferenceSpace(XrSession, const XrReferenceSpaceCreateInfo* info, XrSpace* out) {
    const XrReferenceSpaceType type = info->referenceSpaceType;
    if (std::ranges::count(s_Runtime.Spaces, type) == 0) {
        return XR_ERROR_REFERENCE_SPACE_UNSUPPORTED;
    }
    // A local space unless the type says otherwise. The local and view spaces are always tracked;
    // only the stage can lose its flags.
    Space space{&s_Runtime.Local, &ScriptedRuntime::Tracked,
                zeph::ToScene(info->poseInReferenceSpace)};
    if (type == XR_REFERENCE_SPACE_TYPE_VIEW) space.Origin = &s_Runtime.Head;
    if (type == XR_REFERENCE_SPACE_TYPE_STAGE)
        space = {&Stage, &s_Runtime.StageFlags, space.Offset};
    return Give(out, s_Spaces.emplace_back(space));
}

XrResult xrCreateActionSpace(XrSession, const XrActionSpaceCreateInfo* info, XrSpace* out) {
    // Whichever action or hand is asked for, the space hangs on the one Hand pose.
    return Give(out, s_Spaces.emplace_back(Space{&s_Runtime.Hand, &s_Runtime.HandFlags,
                                                 zeph::ToScene(info->poseInActionSpace)}));
}

XrResult xrCreateSwapchain(XrSession, const XrSwapchainCreateInfo* info, XrSwapchain* out) {
    // Swapchains are never removed from the deque, so destroyed ones count towards the limit as
    // well.
    if (s_Runtime.Swapchains.size() == s_Runtime.MostSwapchains) return XR_ERROR_OUT_OF_MEMORY;
    auto& swapchain = s_Runtime.Swapchains.emplace_back();
    // A new image holds visible rubbish instead of zeros, so a test can tell when the display
    // relied on it being empty.
    const std::vector<std::uint32_t> leftovers(info->width * info->height, 0x80ff00ff);
    for (GLuint& texture : swapchain.Images) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(info->format), GLsizei(info->width),
                     GLsizei(info->height), 0, GL_RGBA, GL_UNSIGNED_BYTE, leftovers.data());
    }
    return Give(out, swapchain);
}

XrResult xrEnumerateSwapchainImages(XrSwapchain swapchain, uint32_t capacity, uint32_t* count,
                                    XrSwapchainImageBaseHeader* items) {
    std::vector<XrSwapchainImageOpenGLKHR> images;
    for (const GLuint texture : Of(swapchain).Images) {
        images.push_back({XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, texture});
    }
    // The caller's array really holds the OpenGL structure, passed under its base type. Each item
    // is overwritten whole, type and next included.
    return List(images, capacity, count, reinterpret_cast<XrSwapchainImageOpenGLKHR*>(items));
}

XrResult xrAcquireSwapchainImage(XrSwapchain swapchain, const XrSwapchainImageAcquireInfo*,
                                 uint32_t* index) {
    auto& chain = Of(swapchain);
    *index = chain.Acquired % chain.Images.size();
    // The images go round in turn: 0, 1, 2, 0. Three may be out at once; a fourth is refused until
    // one is released.
    return Advance(chain.Acquired, chain.Acquired - chain.Released < std::ssize(chain.Images));
}

XrResult xrWaitSwapchainImage(XrSwapchain swapchain, const XrSwapchainImageWaitInfo*) {
    auto& chain = Of(swapchain);
    // An image must have been acquired, and the one waited for before it released. After one
    // acquire the counts are 1, 0, 0 and a wait succeeds; at 1, 1, 0 another is refused.
    return Advance(chain.Waited, chain.Waited < chain.Acquired && chain.Waited == chain.Released);
}

XrResult xrReleaseSwapchainImage(XrSwapchain swapchain, const XrSwapchainImageReleaseInfo*) {
    auto& chain = Of(swapchain);
    return Advance(chain.Released, chain.Released < chain.Waited);
}

XrResult xrPollEvent(XrInstance, XrEventDataBuffer* event) {
    if (s_Runtime.States.empty()) return XR_EVENT_UNAVAILABLE;
    // The state changes when its event is read, one event a call. What the other functions accept
    // therefore matches what the caller has been told.
    s_Runtime.State = s_Runtime.States.front();
    const XrEventDataSessionStateChanged change{
        XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr, {}, s_Runtime.State, 0};
    std::memcpy(event, &change, sizeof change);
    s_Runtime.States.pop_front();
    return XR_SUCCESS;
}

XrResult xrWaitFrame(XrSession, const XrFrameWaitInfo*, XrFrameState* state) {
    *state = {XR_TYPE_FRAME_STATE, nullptr, s_Runtime.Now += Period, Period,
              s_Runtime.ShouldRender};
    // The clock has moved on by a period and the state is filled in even when the session is not
    // running.
    return s_Runtime.Running ? XR_SUCCESS : XR_ERROR_SESSION_NOT_RUNNING;
}

XrResult xrEndFrame(XrSession, const XrFrameEndInfo* info) {
    // This refusal comes before the frame is recorded or closed, so InFrame stays true.
    if (std::ranges::count(s_Runtime.BlendModes, info->environmentBlendMode) == 0) {
        return XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED;
    }
    auto& frame = s_Runtime.Frames.emplace_back();
    frame.BlendMode = info->environmentBlendMode;
    // With nothing to show there are no layers and LayerFlags stays empty. Each layer is taken to
    // be a projection with at least one view.
    for (const auto* layer : std::span(info->layers, info->layerCount)) {
        frame.LayerFlags.push_back(layer->layerFlags);
        const auto& left = reinterpret_cast<const XrCompositionLayerProjection*>(layer)->views[0];
        // Taken back to the room, so a test can compare it with Head whichever space the layer was
        // given in.
        frame.LeftEye = Compose(InRoom(layer->space), zeph::ToScene(left.pose));
    }
    return Switch(s_Runtime.InFrame, false);
}

XrResult xrLocateViews(XrSession, const XrViewLocateInfo* info, XrViewState* state,
                       uint32_t capacity, uint32_t* count, XrView* items) {
    if (info->displayTime <= 0) return XR_ERROR_TIME_INVALID;
    const XrSpaceLocation head = Locate(s_Runtime.Head, ScriptedRuntime::Tracked, info->space);
    // Both eyes are at the head itself, with no distance between them. The angles are in radians
    // and symmetric, about 46 degrees to each side.
    const XrView eye{XR_TYPE_VIEW, nullptr, head.pose, {-0.8f, 0.8f, 0.8f, -0.8f}};
    // The view state uses the same bit values as a space location, so the flags carry over
    // unchanged.
    state->viewStateFlags = head.locationFlags;
    return List({eye, eye}, capacity, count, items);
}

XrResult xrLocateSpace(XrSpace space, XrSpace base, XrTime time, XrSpaceLocation* location) {
    // Checked first, because Of() would follow a null handle.
    if (!space || !base) return XR_ERROR_HANDLE_INVALID;
    if (time <= 0) return XR_ERROR_TIME_INVALID;
    *location = Locate(InRoom(space), *Of(space).Flags, base);
    return XR_SUCCESS;
}

XrResult xrSyncActions(XrSession, const XrActionsSyncInfo*) {
    // XR_SESSION_NOT_FOCUSED is one of OpenXR's success codes, so a caller that looks only for
    // errors does not notice it.
    return s_Runtime.State == XR_SESSION_STATE_FOCUSED ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

XrResult xrGetActionStateBoolean(XrSession, const XrActionStateGetInfo*,
                                 XrActionStateBoolean* state) {
    state->isActive = s_Runtime.HasControllers && s_Runtime.State == XR_SESSION_STATE_FOCUSED;
    // A held trigger reads as up when the action is inactive. Only isActive tells that apart from
    // a real release.
    state->currentState = state->isActive && s_Runtime.Trigger;
    return XR_SUCCESS;
}
// NOLINTEND(readability-*)
