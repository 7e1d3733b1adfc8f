#pragma once

#include "Engine/render/GpuProgram.h"
#include "Engine/render/View.h"
#include "Engine/scene/Scene.h"

namespace zeph {

/// The least that the gallery's picture could cost: a clear, and the scene's own points, where they
/// stand and at their sizes, as blended GL points in one draw.
class PointFloor {
public:
    explicit PointFloor(const Scene& scene);

    int Count() const { return m_Count; }
    void Draw(const View& view) const;

private:
    Material m_Material;
    GpuProgram m_Program;
    GlObject m_Array{GlKind::VertexArray};
    GlObject m_Buffer{GlKind::Buffer};
    int m_Count = 0;
};

}  // namespace zeph
