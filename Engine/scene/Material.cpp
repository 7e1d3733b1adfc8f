/*
 * Holds a material's colours by property name, for `GpuProgram::Use` to look up under its
 * uniforms' names.
 */
#include "Engine/scene/Material.h"

namespace zeph {

Shared<Material> Material::Unlit(Colour baseColour) {
    auto material = Shared<Material>::Make(Shader::FindUnlit());
    material->SetColour(BaseColour, baseColour);
    return material;
}

void Material::SetColour(std::string_view property, Colour colour) {
    // The map compares its keys with a `string_view` directly, so a string is built just for a new
    // property.
    if (const auto found = m_Colours.find(property); found != m_Colours.end()) {
        found->second = colour;
    } else {
        m_Colours.emplace(property, colour);
    }
}

Colour Material::GetColour(std::string_view property) const {
    const auto found = m_Colours.find(property);
    return found != m_Colours.end() ? found->second : White;
}

}  // namespace zeph
