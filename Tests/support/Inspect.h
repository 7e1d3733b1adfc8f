#pragma once

#include "Engine/core/Console.h"
#include "Engine/scene/Scene.h"
#include "Engine/text/TextRenderer.h"

#include <gmock/gmock.h>

// Ways to look into a scene and at the console, and to compare what is found.
namespace zeph {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using Lines = std::vector<std::string>;

/// What the console gets while it lives.
class ConsoleLog {
public:
    Lines Infos, Warnings, Errors;

    ConsoleLog();
    ~ConsoleLog() { Console::Written.Unsubscribe(m_Subscription); }

private:
    Subscription m_Subscription;
};

/// The first node of that name, at any depth. Throws when there is none.
Node& Named(const Node& root, std::string_view name);
Lines ChildNames(const Node& node);
Mesh& MeshOf(const Node& node);
TextRenderer& TextOf(const Node& node);

void StepFrames(Scene& scene, int count, double delta = 1.0 / 90);

/// A ray from `from` through `to`.
Ray RayThrough(Vec3 from, Vec3 to);

/// Gives this process numbers with a decimal comma.
void UseCommaLocale();
/// Leaves this process, and those that it starts, without any font.
void RemoveAllFonts();

/// A folder that is removed with it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    std::string operator/(std::string_view name) const { return m_Path + "/" + std::string(name); }

private:
    std::string m_Path;
};

std::string ReadFile(const std::string& path);

void PrintTo(Colour colour, std::ostream* out);
void PrintTo(Colour32 colour, std::ostream* out);

testing::Matcher<Vec2> Near(Vec2 expected, float tolerance = 0.01f);
testing::Matcher<Vec3> Near(Vec3 expected, float tolerance = 1e-5f);
testing::Matcher<Colour> Near(Colour expected, float tolerance = 1e-6f);
testing::Matcher<Colour32> Near(Colour32 expected, int tolerance);

}  // namespace zeph

namespace glm {

template <length_t Length, class T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& v, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm
