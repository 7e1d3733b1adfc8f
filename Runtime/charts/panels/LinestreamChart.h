#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The last two seconds of all sixteen wave channels, two to a lane.
class LinestreamChart final : public IChart2D {
public:
    std::string_view Key() const override { return "linestream"; }
    std::string_view Title() const override { return "Multichannel Stream — 16 ch × 1 kHz"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    Handle<Label> m_Rate;
};

}  // namespace zeph
