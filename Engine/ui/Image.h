#pragma once

#include "Engine/scene/MeshRenderer.h"
#include "Engine/ui/Sprite.h"

namespace zeph {

/// Fills its node's `UiRect` with a sprite: in nine slices if that has a border, else stretched.
class Image final : public MeshRenderer {
public:
    /// Whether it stops pointers.
    bool RayTarget = true;

    /// Without a sprite it is a plain rectangle.
    Image(Shared<Sprite> sprite, Colour colour);

    /// The sprite is multiplied by both the colour and the tint, which is a button's to set.
    void SetColour(Colour colour);
    void SetTint(Colour tint);
    Colour GetColour() const { return m_Colour; }
    Colour GetTint() const { return m_Tint; }

private:
    void OnCreate() override;

    Shared<Sprite> m_Sprite;
    Colour m_Colour;
    Colour m_Tint = White;
};

}  // namespace zeph
