#pragma once

#include "Engine/core/Shared.h"
#include "Engine/scene/Shader.h"
#include "Engine/scene/Texture.h"

#include <map>
#include <string>

namespace zeph {

/// A shader and the values it draws with.
class Material {
public:
    static constexpr std::string_view BaseColour = "_BaseColor";

    int RenderQueue;
    /// Without one, the shader samples white.
    Shared<Texture> BaseTexture;
    /// Metres by which its meshes count as nearer to the eye in the depth test.
    float DepthBias = 0;

    explicit Material(const Shader& shader) : RenderQueue(shader.Queue), m_Shader(&shader) {}

    /// A new material of the standard unlit shader.
    static Shared<Material> Unlit(Colour baseColour = White);

    const Shader& GetShader() const { return *m_Shader; }

    /// A property that the shader lacks has no effect, and one that was never set is white.
    void SetColour(std::string_view property, Colour colour);
    Colour GetColour(std::string_view property) const;

private:
    const Shader* m_Shader;
    std::map<std::string, Colour, std::less<>> m_Colours;
};

}  // namespace zeph
