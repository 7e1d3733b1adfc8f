/*
 * Draws a scene in two halves. `Upload` turns it into a list of commands, each with its program,
 * mesh and texture on the GPU; `DrawView` then replays that list in order for each view, so
 * several views share one upload. Commands point into `m_List` and the caches, so they hold until
 * the next `Upload`.
 */
#include "Engine/render/Renderer.h"

#include "Engine/scene/Primitives.h"

#include <algorithm>

namespace zeph {
namespace {

/// Lines keep their apparent weight: one pixel wide for this many pixels to the radian.
constexpr float PixelsPerRadianPerLine = 600;

void SetFixedState(const View& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_PROGRAM_POINT_SIZE);
    // Sets a sheet's depth back just far enough for its own rearmost marks to pass.
    glPolygonOffset(0.25f, 16);

    // A target 2400 pixels high with a field 2 high gives 1200, so lines are 2 wide; 1200 pixels
    // would give a width of 1, which is raised to 1.5.
    const float pixelsPerRadian = float(view.Target->Size().y) / view.Field.Size().y;
    glLineWidth(std::max(1.5f, pixelsPerRadian / PixelsPerRadianPerLine));
}

void SetPassState(Pass pass, bool shaderWritesDepth) {
    const bool depthOnly = pass == Pass::SheetDepth;
    glColorMask(!depthOnly, !depthOnly, !depthOnly, !depthOnly);
    glDepthMask(depthOnly || (pass == Pass::Plain && shaderWritesDepth));
    (depthOnly ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
}

void Clear(const Camera& camera) {
    const Colour c = camera.Background;
    // `glClear` obeys the write masks, which the last draw of an earlier view may have turned off.
    SetPassState(Pass::Plain, true);
    glClearColor(c.R * c.A, c.G * c.A, c.B * c.A, c.A);
    glClear(GL_DEPTH_BUFFER_BIT |
            (camera.Clear == ClearMode::SolidColour ? GL_COLOR_BUFFER_BIT : 0));
}

/// Lays the unit quad on that side of a sheet which is further from the eye.
Mat4 OntoFarSide(const Bounds& sheet, const Mat4& toEye) {
    // Column 2 is the sheet's z axis and column 3 its origin, both in the eye's frame. With the
    // axis at (0, 0, 1) and the origin at (0, 0, 2) the dot product is 2: the axis points away
    // from the eye, so the far side is `Max().z`.
    const bool seenFromFront = glm::dot(Vec3(toEye[2]), Vec3(toEye[3])) > 0;
    const Vec3 centre{Vec2(sheet.Centre), seenFromFront ? sheet.Max().z : sheet.Min().z};
    return glm::scale(glm::translate(toEye, centre), sheet.Size);
}

}  // namespace

Renderer::Renderer() : m_Quad(MakePrimitiveMesh(Primitive::Quad)) {
    m_White.SetPixels({{ToBytes(White)}});
}

void Renderer::Draw(const Scene& scene, std::span<const View> views) {
    if (views.empty()) return;
    Upload(scene);
    const Camera& camera = scene.MainCamera ? *scene.MainCamera : m_DefaultCamera;
    for (const View& view : views) DrawView(camera, view);
}

void Renderer::Upload(const Scene& scene) {
    m_Meshes.DropDead();
    m_Textures.DropDead();
    m_List.Build(scene.Root());
    m_Commands.clear();
    for (const DrawItem& item : m_List.Items()) m_Commands.push_back(Upload(item));
}

Renderer::Command Renderer::Upload(const DrawItem& item) {
    const Shader& shader = item.Material->GetShader();
    const Mesh& mesh = item.Pass == Pass::SheetDepth ? *m_Quad : *item.Mesh;
    const Texture& texture = item.Material->BaseTexture ? *item.Material->BaseTexture : m_White;

    // The flag serves as the form, so a mesh drawn both ways has two copies.
    GpuMesh& gpuMesh = m_Meshes.CopyOf(mesh, shader.PointSprites);
    GpuTexture& gpuTexture = m_Textures.CopyOf(texture);
    m_Totals.UploadedBytes += gpuMesh.Sync(mesh, shader.PointSprites);
    m_Totals.UploadedBytes += gpuTexture.Sync(texture);
    // Map entries stay where they are when others are added, so these pointers survive the uploads
    // of later items.
    return {&item, &m_Programs.try_emplace(&shader, shader).first->second, &gpuMesh, &gpuTexture};
}

void Renderer::DrawView(const Camera& camera, const View& view) {
    view.Target->Bind();
    SetFixedState(view);
    Clear(camera);

    const Mat4 worldToEye = glm::inverse(view.Eye.Matrix());
    const Mat4 toClip = view.Projection(camera.Near, camera.Far);
    for (const Command& command : m_Commands) {
        const DrawItem& item = *command.Item;
        Mat4 toEye = worldToEye * item.World;
        // Tests the item's own bounds, so it must come before `toEye` changes to the quad's
        // matrix.
        if (!MayBeSeen(item.Mesh->Bounds, toClip * toEye)) continue;
        if (item.Pass == Pass::SheetDepth) toEye = OntoFarSide(item.Mesh->Bounds, toEye);

        SetPassState(item.Pass, item.Material->GetShader().WritesDepth);
        command.Program->Use(*item.Material, toEye, toClip);
        command.Texture->Bind();
        command.Mesh->Draw();
        ++m_Totals.DrawCalls;
    }
}

}  // namespace zeph
