#pragma once

#include "Engine/render/DrawList.h"
#include "Engine/render/GpuCache.h"
#include "Engine/render/GpuMesh.h"
#include "Engine/render/GpuProgram.h"
#include "Engine/render/GpuTexture.h"
#include "Engine/render/RenderTarget.h"
#include "Engine/render/View.h"
#include "Engine/scene/Scene.h"

namespace zeph {

/// Draws scenes with OpenGL 3.3. Its context must be current for as long as it lives.
class Renderer {
public:
    /// Running totals.
    struct Counters {
        std::size_t DrawCalls = 0;
        std::size_t UploadedBytes = 0;
    };

    Renderer();

    static RenderPipeline Pipeline() {
        return {std::string(RenderPipeline::Standard), RenderTarget::Samples};
    }

    /// Uploads what has changed, once, and draws each view with the main camera's settings.
    void Draw(const Scene& scene, std::span<const View> views);

    /// The first half of `Draw`: brings the GPU's copies up to date with the scene.
    void Upload(const Scene& scene);

    const Counters& Totals() const { return m_Totals; }

private:
    /// A draw item with all that it needs on the GPU.
    struct Command {
        const DrawItem* Item;
        const GpuProgram* Program;
        const GpuMesh* Mesh;
        const GpuTexture* Texture;
    };

    Command Upload(const DrawItem& item);
    void DrawView(const Camera& camera, const View& view);

    DrawList m_List;
    std::vector<Command> m_Commands;
    std::map<const Shader*, GpuProgram> m_Programs;
    GpuCache<Mesh, GpuMesh> m_Meshes;
    GpuCache<Texture, GpuTexture> m_Textures;
    Shared<Mesh> m_Quad;
    Texture m_White{{1, 1}, TexelFormat::Rgba8, TextureFilter::Point};
    /// For a scene that has no camera.
    Camera m_DefaultCamera;
    Counters m_Totals;
};

}  // namespace zeph
