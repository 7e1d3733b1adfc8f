#pragma once

#include "Runtime/charts/ColourTable.h"
#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// A waterfall of the spectrum: the newest column on the right, the lowest bin at the bottom.
class SpectrogramChart final : public IChart2D {
public:
    std::string_view Key() const override { return "spectrogram"; }
    std::string_view Title() const override { return "Spectrogram — Waterfall"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int TW = 256;
    static constexpr int THh = 128;

    Handle<Texture> m_Tex;
    /// The only record of the past, so old columns keep their colours when the theme changes.
    std::vector<Colour32> m_Px;
    ColourTable m_Colours;
    float m_LastT = 0;
    Handle<Label> m_L0, m_L1;
};

}  // namespace zeph
