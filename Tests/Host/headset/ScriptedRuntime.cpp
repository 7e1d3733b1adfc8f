#include "ScriptedRuntime.h"

#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

#include <algorithm>
#include <cstring>
#include <utility>

zeph::ScriptedRuntime& zeph::ScriptedRuntime::Get() {
    static ScriptedRuntime runtime;
    return runtime;
}

namespace {

zeph::ScriptedRuntime& s_Runtime = zeph::ScriptedRuntime::Get();

constexpr XrDuration Period = 10'000'000;
constexpr std::uint32_t RecommendedSide = 100;
constexpr std::uint32_t LargestHeight = 120;

/// Handles are addresses in here. Only the space of the head has one to itself.
std::array<char, 2> s_Objects;
constexpr int HeadSpace = 1;

template <class T>
XrResult Give(T* out, int object = 0) {
    *out = reinterpret_cast<T>(&s_Objects.at(object));
    return XR_SUCCESS;
}

template <class T>
XrResult List(const std::vector<T>& all, std::uint32_t capacity, std::uint32_t* count, T* items) {
    *count = all.size();
    if (capacity > 0) std::ranges::copy(all, items);
    return XR_SUCCESS;
}

/// Moves `flag` to `value`, which it must not have already.
XrResult Switch(bool& flag, bool value) {
    return std::exchange(flag, value) != value ? XR_SUCCESS : XR_ERROR_CALL_ORDER_INVALID;
}

XrResult NeedsAnyOpenGl(XrInstance, XrSystemId, XrGraphicsRequirementsOpenGLKHR*) {
    return XR_SUCCESS;
}

}  // namespace

// NOLINTBEGIN(readability-*): these are OpenXR's own functions.
// clang-format off
XrResult xrCreateInstance(const XrInstanceCreateInfo*, XrInstance* out) { return Give(out); }
XrResult xrCreateSession(XrInstance, const XrSessionCreateInfo*, XrSession* out) { return Give(out); }
XrResult xrCreateActionSet(XrInstance, const XrActionSetCreateInfo*, XrActionSet* out) { return Give(out); }
XrResult xrCreateAction(XrActionSet, const XrActionCreateInfo*, XrAction* out) { return Give(out); }
XrResult xrCreateActionSpace(XrSession, const XrActionSpaceCreateInfo*, XrSpace* out) { return Give(out); }
XrResult xrDestroyInstance(XrInstance) { return XR_SUCCESS; }
XrResult xrDestroySession(XrSession) { return XR_SUCCESS; }
XrResult xrDestroySpace(XrSpace) { return XR_SUCCESS; }
XrResult xrDestroySwapchain(XrSwapchain) { return XR_SUCCESS; }
XrResult xrDestroyActionSet(XrActionSet) { return XR_SUCCESS; }
XrResult xrStringToPath(XrInstance, const char*, XrPath*) { return XR_SUCCESS; }
XrResult xrSuggestInteractionProfileBindings(XrInstance, const XrInteractionProfileSuggestedBinding*) { return XR_SUCCESS; }
XrResult xrAttachSessionActionSets(XrSession, const XrSessionActionSetsAttachInfo*) { return XR_SUCCESS; }
XrResult xrSyncActions(XrSession, const XrActionsSyncInfo*) { return XR_SUCCESS; }
XrResult xrAcquireSwapchainImage(XrSwapchain, const XrSwapchainImageAcquireInfo*, uint32_t*) { return XR_SUCCESS; }
XrResult xrWaitSwapchainImage(XrSwapchain, const XrSwapchainImageWaitInfo*) { return XR_SUCCESS; }
XrResult xrReleaseSwapchainImage(XrSwapchain, const XrSwapchainImageReleaseInfo*) { return XR_SUCCESS; }
XrResult xrBeginSession(XrSession, const XrSessionBeginInfo*) { return Switch(s_Runtime.Running, true); }
XrResult xrEndSession(XrSession) { return Switch(s_Runtime.Running, false); }
XrResult xrBeginFrame(XrSession, const XrFrameBeginInfo*) { return Switch(s_Runtime.InFrame, true); }
// clang-format on

XrResult xrEnumerateInstanceExtensionProperties(const char*, uint32_t capacity, uint32_t* count,
                                                XrExtensionProperties* items) {
    return List({{XR_TYPE_EXTENSION_PROPERTIES, nullptr, XR_KHR_OPENGL_ENABLE_EXTENSION_NAME, 1}},
                capacity, count, items);
}

XrResult xrGetInstanceProcAddr(XrInstance, const char* name, PFN_xrVoidFunction* function) {
    *function = reinterpret_cast<PFN_xrVoidFunction>(NeedsAnyOpenGl);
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
    return List<int64_t>({GL_RGBA8, GL_SRGB8_ALPHA8}, capacity, count, items);
}

XrResult xrCreateReferenceSpace(XrSession, const XrReferenceSpaceCreateInfo* info, XrSpace* out) {
    if (info->referenceSpaceType == XR_REFERENCE_SPACE_TYPE_VIEW) return Give(out, HeadSpace);
    s_Runtime.Floor = *info;
    return Give(out);
}

XrResult xrCreateSwapchain(XrSession, const XrSwapchainCreateInfo* info, XrSwapchain* out) {
    GLuint& texture = s_Runtime.Textures.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(info->format), GLsizei(info->width), GLsizei(info->height),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return Give(out);
}

// Asked right after each swapchain is made.
XrResult xrEnumerateSwapchainImages(XrSwapchain, uint32_t capacity, uint32_t* count,
                                    XrSwapchainImageBaseHeader* items) {
    return List({{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, s_Runtime.Textures.back()}},
                capacity, count, reinterpret_cast<XrSwapchainImageOpenGLKHR*>(items));
}

XrResult xrPollEvent(XrInstance, XrEventDataBuffer* event) {
    if (s_Runtime.States.empty()) return XR_EVENT_UNAVAILABLE;
    const XrEventDataSessionStateChanged change{
        XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr, {}, s_Runtime.States.front(), 0};
    std::memcpy(event, &change, sizeof change);
    s_Runtime.States.pop_front();
    return XR_SUCCESS;
}

XrResult xrWaitFrame(XrSession, const XrFrameWaitInfo*, XrFrameState* state) {
    *state = {XR_TYPE_FRAME_STATE, nullptr, s_Runtime.Now += Period, Period,
              s_Runtime.ShouldRender};
    return s_Runtime.Running ? XR_SUCCESS : XR_ERROR_SESSION_NOT_RUNNING;
}

XrResult xrEndFrame(XrSession, const XrFrameEndInfo* info) {
    auto& frame = s_Runtime.Frames.emplace_back();
    frame.BlendMode = info->environmentBlendMode;
    for (const auto* layer : std::span(info->layers, info->layerCount)) {
        frame.LayerFlags.push_back(layer->layerFlags);
    }
    return Switch(s_Runtime.InFrame, false);
}

XrResult xrLocateViews(XrSession, const XrViewLocateInfo*, XrViewState* state, uint32_t capacity,
                       uint32_t* count, XrView* items) {
    const XrView eye{XR_TYPE_VIEW, nullptr, s_Runtime.Head, {-0.8f, 0.8f, 0.8f, -0.8f}};
    state->viewStateFlags = XR_VIEW_STATE_POSITION_VALID_BIT | XR_VIEW_STATE_ORIENTATION_VALID_BIT;
    return List({eye, eye}, capacity, count, items);
}

XrResult xrLocateSpace(XrSpace space, XrSpace, XrTime, XrSpaceLocation* location) {
    const bool isHead = reinterpret_cast<char*>(space) == &s_Objects[HeadSpace];
    location->pose = isHead ? s_Runtime.Head : s_Runtime.Hand;
    location->locationFlags = XR_SPACE_LOCATION_ORIENTATION_VALID_BIT;
    if (isHead || s_Runtime.HandsTracked) {
        location->locationFlags |= XR_SPACE_LOCATION_POSITION_VALID_BIT;
    }
    return XR_SUCCESS;
}

XrResult xrGetActionStateBoolean(XrSession, const XrActionStateGetInfo*,
                                 XrActionStateBoolean* state) {
    state->isActive = XR_TRUE;
    state->currentState = s_Runtime.Trigger;
    return XR_SUCCESS;
}
// NOLINTEND(readability-*)
