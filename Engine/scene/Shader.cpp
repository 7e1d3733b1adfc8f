/*
 * Keeps a table of shaders by name, with the standard unlit one as the fallback. Nothing registers
 * itself here, not even that one, so registration has to come before lookup.
 */
#include "Engine/scene/Shader.h"

#include "Engine/core/Failure.h"
#include "Unlit.glsl.h"

#include <map>

namespace zeph {
namespace {

std::map<std::string_view, const Shader*>& Registry() {
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string_view, const Shader*> shaders;
    return shaders;
}

}  // namespace

constinit const Shader Shader::Unlit{.Name = "Standard/Unlit", .Source = glsl::Unlit};

void Shader::Register(const Shader& shader) {
    // Both the key and the pointer refer to the caller's shader, and a later one of equal name
    // replaces it.
    Registry()[shader.Name] = &shader;
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found != Registry().end() ? found->second : nullptr;
}

const Shader& Shader::FindOrUnlit(std::string_view name) {
    const Shader* shader = Find(name);
    return shader ? *shader : FindUnlit();
}

const Shader& Shader::FindUnlit() {
    const Shader* shader = Find(Unlit.Name);
    if (!shader) throw MissingObject(typeid(Shader));
    return *shader;
}

}  // namespace zeph
