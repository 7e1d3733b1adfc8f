#pragma once

#include "Engine/core/Event.h"
#include "Engine/scene/Pointer.h"
#include "Engine/ui/Image.h"

namespace zeph {

struct ButtonTints {
    Colour Normal = White;
    Colour Highlighted = White;
    Colour Pressed = White;
    /// Seconds from one tint to the next.
    float FadeDuration = 0;
};

class Button final : public PointerListener {
public:
    /// Raised when a pointer that pressed the button is released over it.
    Event<> Clicked;

    /// From now on `target` shows the button's state, beginning with the normal tint.
    void SetTintTransition(Image& target, const ButtonTints& tints);

    void OnPointerEnter() override { ++m_Hovering; }
    void OnPointerExit() override { --m_Hovering; }
    void OnPointerPress() override { ++m_Pressing; }
    void OnPointerRelease(bool over) override;

private:
    void OnFrame() override;
    Colour WantedTint() const;

    Handle<Image> m_Target;
    ButtonTints m_Tints;
    int m_Hovering = 0;
    int m_Pressing = 0;
    Colour m_FadeFrom;
    Colour m_FadeTo;
    float m_FadeTime = 0;
};

}  // namespace zeph
