#pragma once

#include "Runtime/charts/IChart3D.h"
#include "Runtime/charts/MeshKit.h"
#include "Runtime/charts/ZephTheme.h"

namespace zeph {

/// One plinth, and the tools its chart builds with. The gallery fills in the fields.
class PlinthHost final {
public:
    /// The top of the plinth. All that the chart builds hangs under it.
    Handle<Node> Content;
    /// The engine time of the current tick.
    float Time = 0;
    Shared<Material> MarksMat;
    Shared<Material> PointsMat;
    /// May be empty; the labels then keep their font's material.
    Shared<Material> TextMat;
    Handle<IChart3D> Chart;
    /// Empty until `EdgeFrame`.
    Handle<Mesh> FrameMesh;

    const ZephThemeDef& T() const { return ZephTheme::Current(); }

    /// A centred label. It keeps the plinth's orientation, and does not turn toward the viewer.
    zeph::Label& Label(std::string name, Vec3 local, float sizePx, Colour c, std::string_view text,
                       FontWeight weight);
    /// The chart's title, floating above its frame.
    zeph::Label& TitleLabel();

    /// Outlines the chart's volume.
    void EdgeFrame();
    /// Gives the frame, if there is one, the current theme's colour.
    void RetintFrame();
};

}  // namespace zeph
