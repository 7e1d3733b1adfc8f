/*
 * Builds an OpenGL program from one shader source and feeds it a material's values. The
 * constructor compiles the source twice, as vertex and as fragment stage, links the two, and then
 * looks up the uniforms; a failed step throws before the next. `Use` relies on the locations found
 * then, and asks the material for each colour by the uniform's name.
 */
#include "Engine/render/GpuProgram.h"

#include "Prelude.glsl.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace zeph {
namespace {

/// `getStatus` and `getLog` are the pair of queries for a shader, or those for a program.
void RequireBuilt(const Shader& shader, GLuint object, GLenum step, PFNGLGETSHADERIVPROC getStatus,
                  PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint built = GL_FALSE;
    getStatus(object, step, &built);
    if (built == GL_TRUE) return;

    // A longer log is cut to 1023 characters and its closing zero.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(
        fmt::format("OpenGL rejects the shader {}: {}", shader.Name, log.data()));
}

GlObject Compile(const Shader& shader, GLenum stage) {
    const std::string source = fmt::format("#version 330 core\n#define {}\n{}\n#line 1\n{}",
                                           stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                                           glsl::Prelude, shader.Source);
    const char* text = source.c_str();
    GlObject object(GlKind::Shader, stage);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    RequireBuilt(shader, object, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    return object;
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader) {
    // OpenGL keeps an attached shader until the program lets go of it, so the temporary object may
    // end with this statement.
    glAttachShader(m_Program, Compile(shader, GL_VERTEX_SHADER));
    glAttachShader(m_Program, Compile(shader, GL_FRAGMENT_SHADER));
    glLinkProgram(m_Program);
    RequireBuilt(shader, m_Program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    FindUniforms();
}

void GpuProgram::FindUniforms() {
    // A uniform that the shader lacks gets -1, and the `glUniform` calls ignore that location.
    m_ToEye = glGetUniformLocation(m_Program, "toEye");
    m_ToClip = glGetUniformLocation(m_Program, "toClip");
    m_DepthBias = glGetUniformLocation(m_Program, "depthBias");

    // Every vec4 is a colour property of the material.
    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, i, name.size(), nullptr, &size, &type, name.data());
        if (type == GL_FLOAT_VEC4) {
            m_Colours.push_back({name.data(), glGetUniformLocation(m_Program, name.data())});
        }
    }
}

void GpuProgram::Use(const Material& material, const Mat4& toEye, const Mat4& toClip) const {
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_ToEye, 1, GL_FALSE, glm::value_ptr(toEye));
    glUniformMatrix4fv(m_ToClip, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform1f(m_DepthBias, material.DepthBias);
    for (const ColourUniform& uniform : m_Colours) {
        const Colour colour = material.GetColour(uniform.Name);
        glUniform4f(uniform.Location, colour.R, colour.G, colour.B, colour.A);
    }
}

}  // namespace zeph
