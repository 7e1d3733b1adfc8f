#pragma once

#include "Runtime/charts/ZephTheme.h"

namespace zeph {

/// A theme's ramp in 256 steps, so that a texel costs one look-up.
class ColourTable {
public:
    /// Does nothing when the table is already that theme's.
    void Update(const ZephThemeDef& t) {
        if (std::exchange(m_LutTheme, &t) == &t) return;
        for (int i = 0; i <= Last; ++i) m_Lut[i] = ToBytes(ZephTheme::Ramp(t, float(i) / Last));
    }

    Colour32 At(float v) const { return m_Lut[int(Clamp01(v) * Last)]; }

private:
    static constexpr int Last = 255;

    std::array<Colour32, Last + 1> m_Lut{};
    const ZephThemeDef* m_LutTheme = nullptr;
};

}  // namespace zeph
