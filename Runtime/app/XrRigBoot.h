#pragma once

#include "Engine/scene/Component.h"

namespace zeph {

/// Asks the headset for sharper eye textures and 90 Hz, and reports on the console what it finds.
/// It shares nothing with the other components, and nothing that it misses stops them.
class XrRigBoot final : public Component {
public:
    static constexpr float EyeScale = 1.35f;

private:
    void OnCreate() override;
    void OnStartup() override;
    Routine CoReportWhenReady();
};

}  // namespace zeph
