// Drives the whole gallery offscreen in frames of 1/90 s, and prints a "name value" line for each
// figure. The gallery's own console lines go to standard error.

#include "AllocationCount.h"
#include "Host/GalleryScene.h"
#include "Host/offscreen/OffscreenDisplay.h"
#include "PointFloor.h"
#include "Runtime/app/ZephApp.h"
#include "Runtime/data/ZephData.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace zeph {
namespace {

constexpr int FramesPerSecond = 90;

template <class Work>
double Microseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values.at((values.size() - 1) * percent / 100);
}

/// Counted from when the kernel made the process, which it knows to a clock tick.
double MillisecondsSinceLaunch() {
    constexpr int FieldsBeforeStartTime = 21;
    std::ifstream stat("/proc/self/stat");
    std::string field;
    for (int i = 0; i <= FieldsBeforeStartTime; ++i) stat >> field;
    const double launched = std::stod(field) / double(sysconf(_SC_CLK_TCK));

    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - launched) * 1000;
}

class Bench {
public:
    /// Returns the lines.
    std::string Run() {
        Step();
        Draw();
        const double startup = MillisecondsSinceLaunch();

        for (int i = 0; i < 5 * FramesPerSecond; ++i) Step();
        m_Scene.Find<ZephApp>()->SetMode(true);
        MeasureUpdates("");
        MeasureDrawing();
        ZephData::Rate = 8;
        MeasureUpdates("_8x");
        ZephData::Rate = 1;
        MeasureThemeChange();

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Print("startup_ms", startup);
        Print("peak_rss_mb", double(usage.ru_maxrss) / 1024);
        return m_Figures;
    }

private:
    void Print(std::string_view name, double value, int decimals = 0) {
        m_Figures += fmt::format("{} {:.{}f}\n", name, value, decimals);
    }
    /// With two pointers, as in a headset: one on a panel and one on the control panel.
    void Step() {
        const Vec3 hand{0, 1.2f, 0};
        const std::array<PointerSample, 2> pointers{
            {{1, Ray{hand, glm::normalize(Vec3(-1, 1.35f, 2.4f) - hand)}},
             {2, Ray{hand, glm::normalize(Vec3(0, 0.95f, 1.15f) - hand)}}}};
        m_Scene.Step({OffscreenDisplay::FrameTime, m_Display.Head, pointers});
    }

    void Draw() {
        m_Renderer.Draw(m_Scene, {&m_View, 1});
        Finish();
    }

    void Finish() const {
        m_View.Target->Resolve();
        glFinish();
    }

    void MeasureUpdates(const std::string& suffix) {
        std::vector<double> times(60 * FramesPerSecond);
        for (double& time : times) time = Microseconds([this] { Step(); });
        Print("update" + suffix + "_p50_us", Percentile(times, 50));
        Print("update" + suffix + "_p99_us", Percentile(times, 99));
    }

    void MeasureDrawing() {
        // The span in which the fast and the slow panels' cadences meet once.
        constexpr int Frames = 115;
        const PointFloor floor(m_Scene);
        const auto drawFloor = [&] {
            floor.Draw(m_View);
            Finish();
        };
        Draw();
        drawFloor();

        // The two take turns, so that whatever else the machine is doing slows both alike.
        std::vector<double> drawTimes(Frames);
        std::vector<double> floorTimes(Frames);
        const Renderer::Counters before = m_Renderer.Totals();
        const std::size_t allocationsBefore = AllocationCount();
        for (int i = 0; i < Frames; ++i) {
            Step();
            drawTimes[i] = Microseconds([this] { Draw(); });
            floorTimes[i] = Microseconds(drawFloor);
        }
        const std::size_t allocations = AllocationCount() - allocationsBefore;
        const Renderer::Counters after = m_Renderer.Totals();

        Print("allocations_per_frame", double(allocations) / Frames, 3);
        Print("draw_ms", Percentile(drawTimes, 50) / 1000, 1);
        Print("floor_ms", Percentile(floorTimes, 50) / 1000, 1);
        Print("floor_points", floor.Count());
        Print("draw_over_floor", Percentile(drawTimes, 50) / Percentile(floorTimes, 50), 2);
        Print("draw_calls", double(after.DrawCalls - before.DrawCalls) / Frames);
        Print("upload_kb_per_frame",
              double(after.UploadedBytes - before.UploadedBytes) / 1000 / Frames);
    }

    /// The change itself, the step that follows, and the upload of all that it recoloured.
    void MeasureThemeChange() {
        std::vector<double> times;
        const auto themes = ZephTheme::Themes();
        for (std::size_t i = 1; i <= 2 * themes.size(); ++i) {
            times.push_back(Microseconds([&] {
                ZephTheme::Set(themes[i % themes.size()].Key);
                Step();
                m_Renderer.Upload(m_Scene);
            }));
            Draw();
        }
        Print("theme_change_us", Percentile(times, 50));
    }

    OffscreenDisplay m_Display{{1600, 900}};
    View m_View = m_Display.GetView();
    Renderer m_Renderer;
    GalleryScene m_Scene;
    std::string m_Figures;
};

}  // namespace
}  // namespace zeph

int main() {
    try {
        const int output = dup(STDOUT_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
        dprintf(output, "%s", zeph::Bench().Run().c_str());
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zephrune-bench: %s\n", failure.what());
        return 1;
    }
}
