#pragma once

#include <string_view>

namespace zeph {

/// Render queues draw in ascending order. These are their landmarks.
inline constexpr int BackgroundQueue = 0;
inline constexpr int OpaqueQueue = 2000;
inline constexpr int BlendedQueue = 3000;

/// GLSL, and the way it is drawn. Every shader tests depth, draws both faces, and writes a
/// premultiplied colour that is blended over what lies behind. Shaders are constants: they live as
/// long as the process.
struct Shader {
    std::string_view Name;
    /// Both stages, told apart by `#ifdef VERTEX`. The renderer's prelude declares the inputs.
    std::string_view Source;
    /// The render queue that its materials start with.
    int Queue = OpaqueQueue;
    bool WritesDepth = true;
    /// Each four vertices of the mesh stand for one square point, and only the first is read.
    bool PointSprites = false;
    /// Its meshes are many and small: those in a row that share a material make one draw. They must
    /// have the form of a `BatchGeometry`.
    bool Batched = false;

    /// The standard unlit shader: a material's base colour times its base texture.
    static const Shader Unlit;

    /// Lets `Find` find it.
    static void Register(const Shader& shader);
    /// Null when no shader of that name is registered.
    static const Shader* Find(std::string_view name);
    /// The shader of that name, else the standard unlit one.
    static const Shader& FindOrUnlit(std::string_view name);
    /// Throws when the standard unlit shader is not registered.
    static const Shader& FindUnlit();
};

}  // namespace zeph
