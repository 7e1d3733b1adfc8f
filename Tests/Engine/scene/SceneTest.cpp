/*
 * Checks the life cycle of components, the arithmetic of nested poses, the limits that a mesh
 * enforces and how pointers select nodes. Most tests build a scene, step it frame by frame and
 * compare a record of what was called. The order of that record matters as much as its contents.
 * The mesh test needs no scene, as a mesh guards its own arrays whenever they are set.
 */
#include "Engine/scene/Selectable.h"
#include "support/Inspect.h"

namespace zeph {
namespace {

// Writes its node's name and each callback into a list that the test owns. It holds the list by
// reference, so the list must be declared before the scene, whose teardown still writes to it.
class Witness final : public Component {
public:
    std::function<void()> EachFrame = [] {};

    explicit Witness(Lines& calls) : m_Calls(calls) {}

private:
    void Note(std::string_view what) {
        m_Calls.push_back(fmt::format("{} {}", GetNode().Name, what));
    }
    void OnCreate() override { Note("create"); }
    void OnStartup() override { Note("start"); }
    void OnTeardown() override { Note("teardown"); }
    void OnFrame() override {
        // Runs before the note, so a frame that throws leaves no "frame" entry.
        EachFrame();
        Note("frame");
    }

    Lines& m_Calls;
};

TEST(Scene, StartsAllBeforeAnyFrameAndTearsDownInReverse) {
    Lines calls;
    {
        Scene scene;
        scene.Root().AddChild("a").Add<Witness>(calls);
        scene.Root().AddChild("b").Add<Witness>(calls);
        // The scene is never started by hand here: stepping must do it, with both starts ahead of
        // the first frame. The block then ends the scene, so that the teardowns are in the list
        // when it is compared.
        StepFrames(scene, 2);
    }
    EXPECT_THAT(calls, ElementsAre("a create", "b create", "a start", "b start", "a frame",
                                   "b frame", "a frame", "b frame", "b teardown", "a teardown"));
}

TEST(Scene, GoesOnWhenAComponentThrowsOrDestroysItself) {
    Lines calls;
    const ConsoleLog log;
    Scene scene;
    scene.Root().AddChild("a").Add<Witness>(calls).EachFrame = [] {
        throw std::runtime_error("no");
    };
    const Handle<Witness> b = scene.Root().AddChild("b").Add<Witness>(calls);
    // The teardown is noted at once, yet this same call goes on to note "b frame", so the
    // component has to outlive its own callback.
    b->EachFrame = [b] { b->Destroy(); };
    scene.Start();
    calls.clear();

    StepFrames(scene, 2);
    EXPECT_FALSE(b);
    EXPECT_THAT(calls, ElementsAre("b teardown", "b frame"));
    // Two errors for two frames: a component that throws is called again in the next one.
    EXPECT_THAT(log.Errors, AllOf(SizeIs(2), Each("OnFrame of a: std::runtime_error: no")));
}

TEST(Node, WorldPosesPassThroughAMovedTurnedAndScaledParent) {
    Scene scene;
    Node& parent = scene.Root().AddChild("parent");
    parent.LocalPose = {{1, 2, 3}, LookRotation(RightAxis)};
    parent.LocalScale = Vec3(2);
    Node& child = parent.AddChild("child");
    child.LocalPose.Position = ForwardAxis;
    // One metre ahead, doubled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3), gives (3,
    // 2, 3).
    EXPECT_THAT(child.WorldPose().Position, Near(Vec3(3, 2, 3)));

    child.SetWorldPose({{-4, 5, 6}, LookRotation({0, 1, 1})});
    EXPECT_THAT(child.WorldPose().Position, Near(Vec3(-4, 5, 6)));
    EXPECT_THAT(child.WorldPose().Forward(), Near(glm::normalize(Vec3(0, 1, 1))));
    EXPECT_EQ(child.WorldScale(), Vec3(2));
}

TEST(Mesh, NeverHoldsWhatWouldBeUnsafeToDraw) {
    Mesh mesh("m");
    mesh.SetPositions(std::vector<Vec3>(70000));
    EXPECT_THROW(mesh.SetColours(std::vector<Colour>(3)), std::length_error);
    EXPECT_THROW(mesh.SetIndices({{0, 1, -1}}), std::out_of_range);
    // The vertex exists, but 16 bits end at 65535. With 32 bits the same index is accepted below,
    // while 70000 is one past the last vertex.
    EXPECT_THROW(mesh.SetIndices({{0, 1, 69999}}), std::out_of_range) << "too high for 16 bits";
    EXPECT_THROW(mesh.SetIndices({{0, 1, 70000}}, Topology::Triangles, IndexWidth::Bits32),
                 std::out_of_range);

    mesh.SetIndices({{0, 1, 69999}}, Topology::Triangles, IndexWidth::Bits32);
    mesh.FillColour(White);
    // Index 69999 would now point past three vertices, and the colours no longer match in number,
    // so both are dropped.
    mesh.SetPositions(std::vector<Vec3>(3));
    EXPECT_THAT(mesh.Indices().Values(), IsEmpty());
    EXPECT_THAT(mesh.Colours().Values(), IsEmpty());
}

TEST(Pointers, EachPressSelectsTheNearestActiveNodeOnce) {
    Scene scene;
    std::string selected;
    // The farther node is added first, so an answer that follows the order of adding would give F.
    for (const auto& [name, z] : {std::pair("F", 3.0f), std::pair("N", 2.0f)}) {
        Node& node = scene.Root().AddChild(name);
        node.LocalPose.Position.z = z;
        node.Add<BoxCollider>(Vec3(1, 1, 0.02f));
        node.Add<Selectable>().SelectEntered.Subscribe([&] { selected += node.Name; });
    }
    // Each call is one frame, and whether a pointer was down carries over from the call before.
    // These expectations therefore cannot be reordered.
    const auto frame = [&](const std::vector<PointerSample>& samples) {
        selected.clear();
        scene.Step({.Pointers = samples});
        return selected;
    };
    const Ray ahead;

    EXPECT_EQ(frame({{0, ahead, true}}), "N");
    EXPECT_EQ(frame({{0, ahead, true}}), "") << "held";
    EXPECT_EQ(frame({{0, ahead, true}, {1, ahead, true}}), "N") << "a second pointer";
    EXPECT_EQ(frame({{0, ahead, false}, {0, ahead, true}, {0, ahead, false}}), "N")
        << "a quick click";
    // The press happens while the ray points up at nothing; reaching a node with the button
    // already down is not a press.
    EXPECT_EQ(frame({{0, Ray{Vec3(0), UpAxis}, true}, {0, ahead, true}}), "") << "slid on";
    EXPECT_EQ(frame({{0, std::nullopt, false}, {0, ahead, true}}), "") << "found again while held";
    scene.Root().Find("N")->Active = false;
    // The release comes first because the pointer is still down from the line above, and only a
    // change from up to down selects.
    EXPECT_EQ(frame({{0, ahead, false}, {0, ahead, true}}), "F");
}

}  // namespace
}  // namespace zeph
