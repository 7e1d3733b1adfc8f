/*
 * Connects to the OpenXR runtime and reads what the display needs to know of its headset.
 * `Connect` makes the instance, which `FindSystem` then uses to find a head-mounted system and
 * list its views and blend modes. Failures leave the constructor as exceptions whose text can be
 * shown to the user.
 */
#include "Host/headset/Headset.h"

#include "Host/MutedStderr.h"

#include <algorithm>
#include <stdexcept>

namespace zeph {
namespace {

constexpr const char* OpenGlExtension = "XR_KHR_opengl_enable";
constexpr const char* RefreshRateExtension = XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME;

}  // namespace

Headset::Headset() {
    // Standard error comes back when this goes out of scope, also when either call throws, so the
    // reason can still be printed.
    const MutedStderr muted;
    Connect();
    FindSystem();
}

void Headset::Connect() {
    const auto offered =
        Enumerate(Blank<XrExtensionProperties>(XR_TYPE_EXTENSION_PROPERTIES), [](auto... list) {
            if (XR_FAILED(xrEnumerateInstanceExtensionProperties(nullptr, list...))) {
                throw std::runtime_error(
                    "no OpenXR runtime could be loaded (XR_LOADER_DEBUG=error shows why)");
            }
        });
    const auto offers = [&offered](std::string_view name) {
        return std::ranges::any_of(offered,
                                   [name](const auto& e) { return e.extensionName == name; });
    };
    if (!offers(OpenGlExtension)) {
        throw std::runtime_error("the OpenXR runtime does not take OpenGL");
    }

    std::vector extensions{OpenGlExtension};
    // Asking for an extension that is not offered makes `xrCreateInstance` fail, so the optional
    // one is added only when it is there.
    m_HasRefreshRateExtension = offers(RefreshRateExtension);
    if (m_HasRefreshRateExtension) extensions.push_back(RefreshRateExtension);

    auto info = Blank<XrInstanceCreateInfo>(XR_TYPE_INSTANCE_CREATE_INFO);
    info.applicationInfo = {"Zephrune", 1, "", 0, XR_MAKE_VERSION(1, 0, 0)};
    info.enabledExtensionCount = extensions.size();
    info.enabledExtensionNames = extensions.data();
    XrInstance instance = XR_NULL_HANDLE;
    const XrResult created = xrCreateInstance(&info, &instance);
    if (XR_FAILED(created)) {
        throw std::runtime_error("the OpenXR runtime is not running (" + NameOf(created) + ")");
    }
    m_Instance.reset(instance);
}

void Headset::FindSystem() {
    auto wanted = Blank<XrSystemGetInfo>(XR_TYPE_SYSTEM_GET_INFO);
    wanted.formFactor = XR_FORM_FACTOR_HEAD_MOUNTED_DISPLAY;
    const XrResult found = xrGetSystem(Instance(), &wanted, &m_System);
    // Told apart from other failures because the user can mend it: the runtime supports headsets
    // but has none at hand.
    if (found == XR_ERROR_FORM_FACTOR_UNAVAILABLE) {
        throw std::runtime_error("no headset is connected");
    }
    Check(found, "xrGetSystem");

    auto properties = Blank<XrSystemProperties>(XR_TYPE_SYSTEM_PROPERTIES);
    XR_CHECK(xrGetSystemProperties, Instance(), m_System, &properties);
    m_Name = properties.systemName;
    m_LargestImage = {properties.graphicsProperties.maxSwapchainImageWidth,
                      properties.graphicsProperties.maxSwapchainImageHeight};

    m_Views = Enumerate(
        Blank<XrViewConfigurationView>(XR_TYPE_VIEW_CONFIGURATION_VIEW), [this](auto... list) {
            XR_CHECK(xrEnumerateViewConfigurationViews, Instance(), m_System, Stereo, list...);
        });
    m_BlendModes = Enumerate(XrEnvironmentBlendMode{}, [this](auto... list) {
        XR_CHECK(xrEnumerateEnvironmentBlendModes, Instance(), m_System, Stereo, list...);
    });
}

Extent Headset::EyeSize(int eye, float scale) const {
    const XrViewConfigurationView& view = m_Views.at(eye);
    const Vec2 recommended{view.recommendedImageRectWidth, view.recommendedImageRectHeight};
    // The system and the view each set a limit; the smaller one counts, for width and height
    // separately.
    const Extent largest =
        glm::min(m_LargestImage, Extent(view.maxImageRectWidth, view.maxImageRectHeight));
    // With 2000 x 2200 recommended, a scale of 1.5 gives 3000 x 3300, and a largest width of 2800
    // cuts that to 2800 x 3300. The lower bound keeps a tiny scale from giving an empty texture.
    return glm::clamp(Extent(glm::round(recommended * scale)), Extent(1), largest);
}

}  // namespace zeph
