/*
 * Pointer callbacks only keep counts, so that several pointers can hover or press at once. Each
 * frame derives the wanted tint from the counts and fades the target towards it.
 */
#include "Engine/ui/Button.h"

#include "Engine/scene/Scene.h"

namespace zeph {

void Button::SetTintTransition(Image& target, const ButtonTints& tints) {
    m_Target = target;
    m_Tints = tints;
    m_FadeFrom = m_FadeTo = tints.Normal;
    target.SetTint(tints.Normal);
}

void Button::OnPointerRelease(bool over) {
    --m_Pressing;
    if (over) Clicked.Raise();
}

void Button::OnFrame() {
    if (!m_Target) return;
    if (const Colour wanted = WantedTint(); wanted != m_FadeTo) {
        // Starting from the tint now shown keeps a fade that turns back midway from jumping.
        m_FadeFrom = m_Target->GetTint();
        m_FadeTo = wanted;
        m_FadeTime = 0;
    }
    if (m_Target->GetTint() == m_FadeTo) return;

    m_FadeTime += GetScene().Clock().Delta();
    // With a duration of 0 this is false, so nothing is divided by zero.
    const bool fading = m_FadeTime < m_Tints.FadeDuration;
    m_Target->SetTint(fading ? Lerp(m_FadeFrom, m_FadeTo, m_FadeTime / m_Tints.FadeDuration)
                             : m_FadeTo);
}

Colour Button::WantedTint() const {
    if (m_Hovering == 0) return m_Tints.Normal;
    return m_Pressing > 0 ? m_Tints.Pressed : m_Tints.Highlighted;
}

}  // namespace zeph
