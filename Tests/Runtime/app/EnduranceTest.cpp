/*
 * Runs the gallery through 4000 frames of random input and checks after each that nothing logged
 * an error and that node poses and changed vertices are still finite. Each pass moves three
 * pointers, sometimes calls the app or the global theme and rate directly, then steps the scene.
 * One generator with a fixed seed feeds these choices, so adding or dropping a draw changes the
 * steps that follow. At the end a layout reset must restore the poses noted after the start.
 */
#include "support/Gallery.h"

#include <random>

namespace zeph {
namespace {

bool IsFinite(Vec3 v) {
    // One NaN or infinity is enough to spoil the sum, even infinities of opposite sign, which add
    // up to NaN.
    return std::isfinite(v.x + v.y + v.z);
}

class Endurance : public GalleryTest {
protected:
    int Below(int limit) { return int(m_Random() % limit); }
    float Between(float low, float high) {
        return low + (high - low) * float(Below(10001)) / 10000;
    }
    Vec3 Somewhere(float reach) {
        return {Between(-reach, reach), Between(0, reach), Between(-reach, reach)};
    }

    double AnyDelta() {
        // The whole array is built before the pick, so a call takes three draws whichever entry
        // wins. The repeated 1/90 makes an ordinary frame twice as likely as a zero, short or very
        // long one.
        const std::array<double, 5> deltas{0, 1.0 / 90, 1.0 / 90, Between(0, 0.2f), Between(0, 30)};
        return deltas[Below(5)];
    }

    /// Now and then straight up or down.
    Pose AnyHead() {
        // The range passes ±Pi/2 on purpose: about a fifth of the draws are clamped to exactly
        // vertical.
        const float pitch = glm::clamp(Between(-2, 2), -Pi / 2, Pi / 2);
        return {Somewhere(2),
                glm::angleAxis(Between(-Pi, Pi), UpAxis) * glm::angleAxis(pitch, RightAxis)};
    }

    /// Most of the time a pointer stays on its target, so that presses turn into clicks.
    void MovePointer(PointerSample& pointer) {
        pointer.Pressed = Below(2) == 0;
        switch (Below(8)) {
            case 0:
                pointer.Aim = RayThrough(Eye, OnControlPanel({Between(0, 660), Between(80, 280)}));
                break;
            case 1: pointer.Aim = Ray{Somewhere(3), AnyHead().Forward()}; break;
            case 2: pointer.Aim.reset(); break;
            default: break;
        }
    }

    void ActDirectly() {
        // Six values of sixty act, so about one frame in ten.
        switch (Below(60)) {
            case 0: ZephTheme::Set(ZephTheme::Themes()[Below(6)].Key); break;
            case 1: ZephData::Rate = 0.25f * float(1 << Below(6)); break;
            case 2: m_App->SetMode(Below(2) == 0); break;
            case 3: m_App->ResetLayout(); break;
            case 4:
            case 5: m_App->ToggleFocus(Below(11)); break;
            default: break;
        }
    }

    /// The names of the nodes whose place, or changed vertices, are not finite.
    Lines Unsound() {
        Lines names;
        m_Scene.Root().Visit([&](const Node& node) {
            bool sound = IsFinite(node.LocalPose.Position) && IsFinite(node.LocalPose.Forward());
            if (const auto shown = node.Get<MeshRenderer>()) {
                const auto& positions = shown->Mesh->Positions();
                // Stores the present revision and compares the previous one, so unchanged meshes
                // are not scanned again. A node's entry starts at 0.
                if (std::exchange(m_Checked[&node], positions.Revision()) != positions.Revision()) {
                    sound = sound && std::ranges::all_of(positions.Values(), IsFinite);
                }
            }
            if (!sound) names.push_back(node.Name);
        });
        return names;
    }

    std::vector<Pose> PanelPoses() {
        std::vector<Pose> poses;
        for (const auto& panel : At("panels").Children()) poses.push_back(panel->LocalPose);
        return poses;
    }

private:
    std::mt19937 m_Random{20261};
    std::map<const Node*, std::uint64_t> m_Checked;
};

TEST_F(Endurance, ThousandsOfRandomStepsLeaveTheGallerySound) {
    m_Scene.Start();
    const std::vector<Pose> homes = PanelPoses();
    std::array<PointerSample, 3> pointers{{{.Id = 0}, {.Id = 1}, {.Id = 2}}};
    for (int step = 0; step < 4000; ++step) {
        for (PointerSample& pointer : pointers) MovePointer(pointer);
        ActDirectly();
        m_Scene.Step({AnyDelta(), AnyHead(), pointers});
        ASSERT_THAT(m_Log.Errors, IsEmpty()) << "step " << step;
        ASSERT_THAT(Unsound(), IsEmpty()) << "step " << step;
    }
    m_App->ToggleFocus(3);
    m_App->ResetLayout();
    EXPECT_EQ(PanelPoses(), homes);
}

}  // namespace
}  // namespace zeph
