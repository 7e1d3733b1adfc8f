#pragma once

#include "Engine/scene/Shader.h"

/// The gallery's own shaders. It looks them up by name, and copes when one is not registered.
namespace zeph::ZephShaders {

/// Unlit vertex colours, blended by their alpha.
extern const Shader VertexColor;
/// Camera-facing squares in the vertex colour, as many pixels wide as the second uv channel says.
extern const Shader Points;
/// A gradient on the unit sphere, from the colour "_Bot" below to "_Top" above.
extern const Shader Sky;

}  // namespace zeph::ZephShaders
