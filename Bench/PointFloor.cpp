/*
 * Reduces a scene to one buffer of points and draws it in a single call. The constructor builds a
 * draw list, copies points out of its point-sprite meshes and uploads them once, so later changes
 * to the scene do not show. `Draw` sets its own blend and depth state before using the program and
 * array made at construction.
 */
#include "PointFloor.h"

#include "Engine/render/DrawList.h"
#include "Engine/render/RenderTarget.h"
#include "Runtime/charts/ZephShaders.h"

#include <cstddef>

namespace zeph {
namespace {

struct Point {
    Vec3 Position;
    Colour32 Tint;
    float Size;
};

std::vector<Point> PointsOf(const Scene& scene) {
    DrawList list;
    list.Build(scene.Root());
    std::vector<Point> points;
    for (const DrawItem& item : list.Items()) {
        if (!item.Material->GetShader().PointSprites) continue;
        const Mesh& mesh = *item.Mesh;
        // One point per four vertices: a mesh of 8 gives points from vertices 0 and 4.
        for (std::size_t i = 0; i < mesh.VertexCount(); i += 4) {
            points.push_back({item.World * Vec4(mesh.Positions().Values()[i], 1),
                              ToBytes(mesh.Colours().Values()[i]), mesh.Uvs(1).Values()[i].x});
        }
    }
    // The points are copies, as the list and the batch meshes it owns end here.
    return points;
}

void Describe(GLuint location, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Byte channels are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(
        location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Point),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

PointFloor::PointFloor(const Scene& scene)
    : m_Material(ZephShaders::Points), m_Program(ZephShaders::Points) {
    const std::vector<Point> points = PointsOf(scene);
    m_Count = int(points.size());
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(Point)), points.data(),
                 GL_STATIC_DRAW);
    Describe(0, 3, GL_FLOAT, offsetof(Point, Position));
    Describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Point, Tint));
    Describe(3, 1, GL_FLOAT, offsetof(Point, Size));
}

void PointFloor::Draw(const View& view) const {
    view.Target->Bind();
    // `glClear` obeys the depth mask, so with the mask off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_PROGRAM_POINT_SIZE);
    m_Program.Use(m_Material, glm::inverse(view.Eye.Matrix()), view.Projection(0.05f, 100));
    glBindVertexArray(m_Array);
    glDrawArrays(GL_POINTS, 0, m_Count);
}

}  // namespace zeph
