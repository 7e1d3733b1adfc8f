#pragma once

#include "Engine/core/Handle.h"

#include <string_view>

namespace zeph {

class PlinthHost;

/// A chart on a plinth. Any of its calls may throw: the gallery logs that, and calls again at the
/// next turn.
class IChart3D : public Tracked {
public:
    virtual ~IChart3D() = default;

    /// Names the plinth's node, and the chart in the log.
    virtual std::string_view Key() const = 0;
    virtual std::string_view Title() const = 0;

    /// Builds its meshes, then the edge frame, then its labels, once.
    virtual void Init(PlinthHost& h) = 0;
    /// Every frame, after the data has moved on.
    virtual void Tick(PlinthHost& h) = 0;
    /// After `Init`, and whenever the theme changes.
    virtual void Retheme(PlinthHost& h) = 0;
};

}  // namespace zeph
