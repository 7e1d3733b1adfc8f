/*
 * Looks up nodes and their parts in a scene, records console lines, prepares the process's locale,
 * fonts and temporary folders, and compares values within a tolerance. Vectors and colours are
 * first widened to four channels, so that one matcher and one way of printing colours serve them.
 */
#include "support/Inspect.h"

#include <clocale>
#include <filesystem>
#include <fstream>

namespace zeph {
namespace {

Vec4 Channels(Vec2 v) {
    // The channels that a vector lacks are zero on both sides, so they never add an error.
    return {v, 0, 0};
}

Vec4 Channels(Vec3 v) {
    return {v, 0};
}

template <class AnyColour>
Vec4 Channels(AnyColour c) {
    return {c.R, c.G, c.B, c.A};
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    // Each channel is held to the tolerance by itself, bounds included. With a tolerance of 2, a
    // channel of 102 matches 100 and 103 does not.
    const Vec4 error = glm::abs(Channels(arg) - Channels(expected));
    return glm::all(glm::lessThanEqual(error, Vec4(tolerance)));
}

}  // namespace

ConsoleLog::ConsoleLog()
    : m_Subscription(Console::Written.Subscribe([this](LogLevel level, std::string_view line) {
          // The level's number picks the list: 0 for Infos, 1 for Warnings, 2 for Errors. The
          // order here must follow LogLevel, and at() throws for a number beyond it.
          const std::array lists{&Infos, &Warnings, &Errors};
          lists.at(int(level))->emplace_back(line);
      })) {}

Node& Named(const Node& root, std::string_view name) {
    Handle<Node> found;
    root.Visit([&](const Node& node) {
        // The visit goes on after a hit, so this test is what keeps the first node found.
        if (!found) found = node.Find(name);
    });
    if (!found) throw std::runtime_error(fmt::format("no node is named {}", name));
    return *found;
}

Lines ChildNames(const Node& node) {
    Lines names;
    for (const auto& child : node.Children()) names.push_back(child->Name);
    return names;
}

Mesh& MeshOf(const Node& node) {
    return *node.Get<MeshRenderer>()->Mesh;
}

TextRenderer& TextOf(const Node& node) {
    return *node.Get<TextRenderer>();
}

void StepFrames(Scene& scene, int count, double delta) {
    for (int i = 0; i < count; ++i) scene.Step({delta});
}

Ray RayThrough(Vec3 from, Vec3 to) {
    return {from, glm::normalize(to - from)};
}

void UseCommaLocale() {
    // The C library reads LOCPATH when it loads a locale, so it has to be set before setlocale.
    setenv("LOCPATH", ZEPHRUNE_BUILD "/locales", 1);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) throw std::runtime_error("no comma locale");
}

void RemoveAllFonts() {
    // Being static, the folder outlasts this call and stays until the process exits, so the
    // configuration is still there when fontconfig reads it.
    static const TemporaryFolder folder;
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the variable names it.
    std::ofstream(folder / "fonts.conf") << "<fontconfig><cachedir>" << folder / ""
                                         << "</cachedir></fontconfig>";
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
}

TemporaryFolder::TemporaryFolder()
    : m_Path(std::filesystem::temp_directory_path() / "zephrune-XXXXXX") {
    // mkdtemp overwrites the X's in place, so m_Path holds the real name from here on.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_Path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ostringstream contents;
    // A file that cannot be opened gives an empty string, so a Process can be asked for its output
    // before the child has created the file.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void PrintTo(Colour colour, std::ostream* out) {
    PrintTo(Channels(colour), out);
}

void PrintTo(Colour32 colour, std::ostream* out) {
    PrintTo(Channels(colour), out);
}

testing::Matcher<Vec2> Near(Vec2 expected, float tolerance) {
    return IsNear(expected, tolerance);
}

testing::Matcher<Vec3> Near(Vec3 expected, float tolerance) {
    return IsNear(expected, tolerance);
}

testing::Matcher<Colour> Near(Colour expected, float tolerance) {
    return IsNear(expected, tolerance);
}

testing::Matcher<Colour32> Near(Colour32 expected, int tolerance) {
    return IsNear(expected, float(tolerance));
}

}  // namespace zeph
