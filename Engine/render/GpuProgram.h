#pragma once

#include "Engine/render/GlObject.h"
#include "Engine/scene/Material.h"

#include <string>
#include <vector>

namespace zeph {

/// A shader, compiled and linked. One that does not compile throws, with the driver's complaint.
class GpuProgram {
public:
    explicit GpuProgram(const Shader& shader);

    /// Makes it current, with the material's values.
    void Use(const Material& material, const Mat4& toEye, const Mat4& toClip) const;

private:
    struct ColourUniform {
        std::string Name;
        GLint Location;
    };

    void FindUniforms();

    GlObject m_Program{GlKind::Program};
    GLint m_ToEye = -1;
    GLint m_ToClip = -1;
    GLint m_DepthBias = -1;
    std::vector<ColourUniform> m_Colours;
};

}  // namespace zeph
