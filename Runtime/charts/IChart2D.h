#pragma once

#include <string_view>

namespace zeph {

class PanelHost;

/// A chart on a panel. It draws through its host and reads the data and the theme afresh each time.
/// Any of its calls may throw: the host logs that, and calls again at the next turn.
class IChart2D {
public:
    virtual ~IChart2D() = default;

    /// Names the panel's nodes, and the chart in the log.
    virtual std::string_view Key() const = 0;
    virtual std::string_view Title() const = 0;
    /// Whether it wants twenty redraws a second, rather than four.
    virtual bool Stream() const = 0;

    /// Makes the labels and texture layers, once.
    virtual void Init(PanelHost& h) = 0;
    /// Emits all the marks, beginning with `h.PaintFrame()`.
    virtual void Draw(PanelHost& h) = 0;
    /// Recolours the labels. The marks follow at the next `Draw`.
    virtual void Retheme(PanelHost& h) = 0;
};

}  // namespace zeph
