// The sky, the floors and the stars of VR mode, and the ring that shows in both modes.

#include "Engine/core/Random.h"
#include "Engine/scene/Primitives.h"
#include "Runtime/app/ZephApp.h"
#include "Runtime/charts/ZephShaders.h"

namespace zeph {
namespace {

Vec3 OnCircle(float radius, float angle, float y = 0) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Step `i` of `steps` as an angle in radians: 16 of 64 is a quarter turn. With `i` equal to
// `steps` it is a whole turn, which is how the loops below close their circles.
float StepOfTurn(int i, int steps) {
    return float(i) / float(steps) * TwoPi;
}

/// Rings a metre apart, and spokes from the first to the last; two points to a segment.
std::vector<Vec3> PolarSegments() {
    constexpr int Rings = 6;
    constexpr int Chords = 64;
    constexpr int Spokes = 24;
    std::vector<Vec3> ends;
    // Six rings of 64 chords and 24 spokes make 408 segments, hence 816 points.
    for (int r = 1; r <= Rings; ++r) {
        for (int j = 0; j < Chords; ++j) {
            ends.push_back(OnCircle(float(r), StepOfTurn(j, Chords)));
            ends.push_back(OnCircle(float(r), StepOfTurn(j + 1, Chords)));
        }
    }
    for (int s = 0; s < Spokes; ++s) {
        ends.push_back(OnCircle(1, StepOfTurn(s, Spokes)));
        ends.push_back(OnCircle(Rings, StepOfTurn(s, Spokes)));
    }
    return ends;
}

/// A disc of honeycomb; two points to a segment.
std::vector<Vec3> HexSegments() {
    constexpr float CellRadius = 0.62f;
    // The pitches follow from the cell radius: the columns lie √3 × 0.62 apart and the rows 1.5 ×
    // 0.62, so neighbouring cells meet edge to edge. A new radius needs new pitches.
    constexpr float ColumnPitch = 1.0738715f;
    constexpr float RowPitch = 0.93f;
    constexpr float Reach = 6.2f;
    const auto corner = [](int m) { return OnCircle(CellRadius, float(m) * (Pi / 3) + Pi / 6); };

    std::vector<Vec3> ends;
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            // Each row is shifted half a column from the one before. The index range from -6 to 6
            // covers every centre within Reach, so a larger Reach needs a wider range.
            const Vec3 centre{(0.5f * float(j) + float(i)) * ColumnPitch, 0, RowPitch * float(j)};
            // Cells are kept or dropped whole, by their centres: the one at i = 6, j = 0 lies 6.44
            // out and is dropped. Corners may therefore pass Reach by up to CellRadius.
            if (glm::length(centre) > Reach) continue;
            for (int k = 0; k < 6; ++k) {
                ends.insert(ends.end(), {centre + corner(k), centre + corner(k + 1)});
            }
        }
    }
    return ends;
}

}  // namespace

// Whatever hangs under m_EnvRoot is hidden with it outside VR, so the ring gets a node of its own
// beside it. The line material must exist before the floors, which share it.
void ZephApp::BuildEnv() {
    m_EnvRoot = GetNode().AddChild("env");

    m_Sky = AddPrimitive(*m_EnvRoot, "sky", Primitive::Sphere, {});
    m_Sky->LocalScale = Vec3(60);
    m_SkyMat = Shared<Material>::Make(Shader::FindOrUnlit(ZephShaders::Sky.Name));
    m_Sky->Get<MeshRenderer>()->Material = m_SkyMat;

    m_EnvLineMat = MeshKit::VertexMat(-2900);
    m_FloorPolar = BuildFloor(false);
    m_FloorHex = BuildFloor(true);
    BuildRing();
    BuildStars();
}

Node& ZephApp::BuildFloor(bool hex) {
    const Handle<MeshRenderer> floor =
        MeshKit::MeshChild(*m_EnvRoot, hex ? "floor-hex" : "floor-polar", m_EnvLineMat);
    Mesh& mesh = *floor->Mesh;
    mesh.Dynamic = false;
    mesh.SetPositions(hex ? HexSegments() : PolarSegments());
    // This grey lasts only until the first theme, when RetintFloor refills the vertex colours and
    // leaves the positions alone.
    mesh.FillColour({0.5f, 0.5f, 0.5f, 1});
    mesh.SetIndicesInOrder(Topology::Lines);
    mesh.RecalculateBounds();
    return floor->GetNode();
}

void ZephApp::RetintFloor(const Node& floor, Colour colour) {
    floor.Get<MeshRenderer>()->Mesh->FillColour(colour);
}

void ZephApp::BuildRing() {
    constexpr int Quads = 48;
    constexpr float Inner = 0.55f;
    constexpr float Outer = 0.6f;
    // The ring lies 5 mm above the node's origin, clear of the floor lines at height 0.
    const auto at = [](float radius, int i) {
        return OnCircle(radius, StepOfTurn(i, Quads), 0.005f);
    };

    Mesh& mesh = *MeshKit::MeshChild(GetNode().AddChild("ring"), "ringmesh", m_MarksMat).Mesh;
    MeshBuilder builder(mesh);
    for (int i = 0; i < Quads; ++i) {
        builder.RawQuad(at(Inner, i), at(Outer, i), at(Outer, i + 1), at(Inner, i + 1),
                        {0.9f, 0.78f, 0.42f, 0.5f});
    }
    builder.Apply();
    // Kept so that OnTheme can recolour the ring without building it again.
    m_RingMesh = mesh;
}

void ZephApp::BuildStars() {
    constexpr float DomeRadius = 34;
    Node& stars = m_EnvRoot->AddChild("stars");
    PointsMesh& points = m_StarPts.emplace(stars, "starpts", m_PointsMat, 900, 2.2f);

    // A fixed seed, so the stars fall in the same places on each run.
    Random::Seed(7);
    for (int i = 0; i < points.N; ++i) {
        const float around = TwoPi * Random::Value();
        // An even spread of heights is an even spread over the dome.
        const float fromTop = std::acos(0.85f * Random::Value());
        points.SetPoint(i, OnCircle(DomeRadius * std::sin(fromTop), around,
                                    DomeRadius * std::cos(fromTop) + 2));
        points.SetColor(i, White.WithAlpha(0.7f));
    }
    points.ApplyPositions();
    points.ApplyColors();
    // The mesh came with a plinth chart's bounds, by which the dome would be culled.
    points.Mesh->Bounds = {Vec3(0), Vec3(80)};
    m_Stars = stars;
}

}  // namespace zeph
