#include "Runtime/charts/ZephShaders.h"

#include "Points.glsl.h"
#include "Sky.glsl.h"
#include "VertexColor.glsl.h"

namespace zeph::ZephShaders {

constinit const Shader VertexColor{
    .Name = "Zephrune/VertexColor", .Source = glsl::VertexColor, .Queue = BlendedQueue};

// After the panels, so that a panel hides the points behind it and shows through those in front.
constinit const Shader Points{.Name = "Zephrune/Points",
                              .Source = glsl::Points,
                              .Queue = BlendedQueue + 20,
                              .PointSprites = true};

// The stars lie beyond the sky sphere, so the sky must leave the depth buffer alone.
constinit const Shader Sky{
    .Name = "Zephrune/Sky", .Source = glsl::Sky, .Queue = BackgroundQueue, .WritesDepth = false};

}  // namespace zeph::ZephShaders
