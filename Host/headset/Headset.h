#pragma once

#include "Host/headset/OpenXr.h"

#include <array>
#include <string>

namespace zeph {

/// The connection to an OpenXR runtime, and what it tells of its headset.
class Headset {
public:
    static constexpr XrViewConfigurationType Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
    static constexpr int Eyes = 2;

    /// Throws, with the reason, when there is no runtime or no headset.
    Headset();

    XrInstance Instance() const { return m_Instance.get(); }
    XrSystemId System() const { return m_System; }
    const std::string& Name() const { return m_Name; }
    bool HasRefreshRateExtension() const { return m_HasRefreshRateExtension; }

    /// The runtime's favourite comes first.
    const std::vector<XrEnvironmentBlendMode>& BlendModes() const { return m_BlendModes; }

    /// The recommended size times `scale`, within the runtime's limits.
    Extent EyeSize(int eye, float scale) const;

    /// A function of an extension.
    template <class Function>
    Function Find(const char* name) const {
        PFN_xrVoidFunction function = nullptr;
        XR_CHECK(xrGetInstanceProcAddr, Instance(), name, &function);
        return reinterpret_cast<Function>(function);
    }

private:
    void Connect();
    void FindSystem();

    XrOwned<XrInstance, xrDestroyInstance> m_Instance;
    XrSystemId m_System = XR_NULL_SYSTEM_ID;
    std::string m_Name;
    bool m_HasRefreshRateExtension = false;
    Extent m_LargestImage{0};
    std::vector<XrViewConfigurationView> m_Views;
    std::vector<XrEnvironmentBlendMode> m_BlendModes;
};

}  // namespace zeph
