/*
 * Gives a plinth's chart its labels and the wire box around its data. Labels and frame hang under
 * `Content`, so that node must be set before any of these calls, and `Chart` before `TitleLabel`.
 * Colours come from the current theme at the time of the call.
 */
#include "Runtime/charts/PlinthHost.h"

#include "Runtime/charts/ContentSpace.h"

namespace zeph {

zeph::Label& PlinthHost::Label(std::string name, Vec3 local, float sizePx, Colour c,
                               std::string_view text, FontWeight weight) {
    auto& label =
        MeshKit::Label(*Content, std::move(name), {0, 0}, sizePx, c, TextAlign::Centre, text,
                       /*pxSpace=*/false, weight);
    if (TextMat) label.Material = TextMat;
    // It floats in front of the panels, and would be lost against a chart of its own colour.
    label.SetHalo(true);
    // Replaces the flat position set by `MeshKit::Label`, which knows only its own fixed depth.
    label.GetNode().LocalPose.Position = local;
    return label;
}

zeph::Label& PlinthHost::TitleLabel() {
    return Label("t", {0, 0.8f, 0}, 42, T().Title, Chart->Title(), FontWeight::Bold);
}

void PlinthHost::EdgeFrame() {
    // The data square reaches 0.425 from the middle and the tallest volume 0.06 + 0.55 = 0.61, so
    // the box clears both.
    constexpr float Half = 0.43f;
    constexpr float Top = 0.66f;
    std::vector<Vec3> corners;
    for (const float y : {ContentSpace::Floor, Top}) {
        corners.insert(corners.end(),
                       {{-Half, y, -Half}, {Half, y, -Half}, {Half, y, Half}, {-Half, y, Half}});
    }
    // Corners 0 to 3 are the bottom and 4 to 7 the top, in the same order, so corner k stands
    // under k + 4.
    constexpr std::array Edges{0, 1, 1, 2, 2, 3, 3, 0,   // bottom
                               4, 5, 5, 6, 6, 7, 7, 4,   // top
                               0, 4, 1, 5, 2, 6, 3, 7};  // uprights

    FrameMesh = *MeshKit::MeshChild(*Content, "frame", MarksMat).Mesh;
    FrameMesh->Dynamic = false;
    FrameMesh->SetPositions(corners);
    FrameMesh->SetIndices(Edges, Topology::Lines);
    FrameMesh->RecalculateBounds();
    RetintFrame();
}

void PlinthHost::RetintFrame() {
    if (FrameMesh) FrameMesh->FillColour(T().PanelEdge);
}

}  // namespace zeph
