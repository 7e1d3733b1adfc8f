#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The spread of the newest samples of the first eight wave channels.
class BoxplotChart final : public IChart2D {
public:
    std::string_view Key() const override { return "boxplot"; }
    std::string_view Title() const override { return "Box Plot"; }
    bool Stream() const override { return false; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int Columns = 8;
    static constexpr int Window = 600;

    std::array<float, Window> m_Scratch{};
    std::array<Handle<Label>, Columns> m_Ch;
};

}  // namespace zeph
