#pragma once

#include "Engine/core/Colour.h"
#include "Engine/scene/Component.h"

namespace zeph {

enum class ClearMode { SolidColour, DepthOnly };

/// Looks along its node's +z. The display decides the field of view, and where each eye is.
class Camera final : public Component {
public:
    ClearMode Clear = ClearMode::SolidColour;
    Colour Background = Transparent;
    float Near = 0.05f;
    float Far = 100;

    /// Whether a headset can show the room behind the picture.
    bool ClearsTransparent() const {
        return Clear == ClearMode::SolidColour && Background.A < 0.01f;
    }
};

}  // namespace zeph
