// The real program in a real OpenXR runtime, with the validation layer on. Monado simulates the
// headset, and its compositor shows both eyes in a window.

#include "Host/offscreen/Png.h"
#include "Runtime/charts/ZephTheme.h"
#include "support/Pixels.h"
#include "support/VirtualScreen.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace zeph {
namespace {

// The eyes are shown side by side, 480 x 540 px for each.
constexpr Extent ScreenSize{960, 540};
// The service gets this port through its configuration file, and RemoteControl connects to it.
constexpr int Port = 4242;

std::string FromRig(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value) throw std::runtime_error("run these tests through Tools/headset-rig.sh");
    return value;
}

/// Moves the simulated head and hands. Poses are in the scene's frame.
class RemoteControl {
public:
    // Byte offsets of the devices within the packet. A pose starts at the offset itself, and the
    // trigger fields of a hand follow further on.
    static constexpr int Head = 104, LeftHand = 136, RightHand = 256;

    RemoteControl() {
        const sockaddr_in address{AF_INET, htons(Port), {htonl(INADDR_LOOPBACK)}, {}};
        const auto connects = [&] {
            return connect(m_Socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
                   0;
        };
        // The service may not listen yet, so the connection is tried repeatedly. It then sends its
        // current state, which fills the packet, so that fields no test touches go back as they
        // came.
        if (!Eventually(connects) ||
            recv(m_Socket, m_Packet.data(), m_Packet.size(), MSG_WAITALL) != std::ssize(m_Packet)) {
            throw std::runtime_error("Monado's remote control does not answer");
        }
    }
    ~RemoteControl() { close(m_Socket); }

    // The scene looks along positive z and OpenXR along negative z. Mirroring z negates the z of
    // the position and the x and y of the rotation.
    void Place(int device, Vec3 at, Vec3 lookingAt) {
        const Quat q = LookRotation(lookingAt - at);
        Send(device, std::array{-q.x, -q.y, q.z, q.w, at.x, at.y, -at.z});
    }

    // The trigger is both an analogue value and a click, and the two are sent one after the other.
    void Trigger(int hand, bool down) {
        Send(hand + 72, float(down));
        Send(hand + 112, down);
    }

private:
    template <class T>
    void Send(int offset, const T& value) {
        // One field changes, but the whole packet goes out, so the other devices stay where they
        // were last placed.
        std::memcpy(&m_Packet.at(offset), &value, sizeof value);
        // MSG_NOSIGNAL turns a closed connection into a failed assertion; a SIGPIPE would end the
        // test program.
        ASSERT_EQ(send(m_Socket, m_Packet.data(), m_Packet.size(), MSG_NOSIGNAL),
                  std::ssize(m_Packet));
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::array<char, 376> m_Packet{};
};

// Runs the service and the program as processes inside the rig's folder and watches the virtual
// screen. StartService() comes first and also connects the remote control; then StartProgram()
// runs the program, and the test waits for its output or for a picture. TearDown() ends the
// program and reads what the validation layer has printed.
class Monado : public testing::Test {
protected:
    void StartService(int hz) {
        const std::filesystem::path run = FromRig("ZEPHRUNE_RIG") + "/run";
        // A socket left by an earlier service would end the wait below before the new service is
        // ready.
        std::filesystem::remove(run / "monado_comp_ipc");
        std::filesystem::create_directories(run / "monado");
        // The stream is a temporary, so the file is closed and complete before the service starts
        // and reads it. The doubled braces are single ones after formatting.
        std::ofstream(run / "monado/config_v0.json") << fmt::format(
            R"({{"active":"remote","remote":{{"version":0,"port":{},"view_count":2}}}})", Port);

        // Without that capability it cannot take real-time priority, and starve the program.
        Start(m_Service, {"setpriv", "--bounding-set", "-sys_nice", "monado-service"},
              {"XRT_NO_STDIN=1", "XRT_COMPOSITOR_FORCE_XCB=1", "XRT_COMPOSITOR_SCALE_PERCENTAGE=50",
               fmt::format("XRT_COMPOSITOR_DEFAULT_FRAMERATE={}", hz)});
        ASSERT_TRUE(Eventually([&] { return exists(run / "monado_comp_ipc"); }))
            << m_Service->Errors();
        // The remote control connects in its constructor, so it can be made only once the service
        // is up.
        m_Remote.emplace();
    }

    // The validation layer reports as text in the program's output, where TearDown() looks for it.
    void StartProgram(Lines options = {}) {
        options.insert(options.begin(), "/app/zephrune");
        Start(m_Program, options,
              {"LD_LIBRARY_PATH=" + FromRig("ZEPHRUNE_RIG_LIBRARIES"),
               "XR_RUNTIME_JSON=/usr/share/openxr/1/openxr_monado.json",
               "XR_ENABLE_API_LAYERS=XR_APILAYER_LUNARG_core_validation",
               "XR_CORE_VALIDATION_EXPORT_TYPE=text"});
    }

    static void Recentre() {
        std::optional<Process> control;
        Start(control, {"monado-ctl", "-c"}, {});
        ASSERT_EQ(control->Wait(), 0) << control->Errors();
    }

    /// Waits until the compositor's picture passes `test`, and leaves it in the build folder.
    bool Shows(const std::string& name, const std::function<bool(const Picture&)>& test) {
        // The picture is stored before the test runs, so a test may ignore its argument and use
        // InEye(), which reads m_Seen.
        const bool shown = Eventually([&] { return test(m_Seen = m_Screen.Screenshot()); });
        WritePng(fmt::format("{}/headset-{}.png", ZEPHRUNE_BUILD, name), m_Seen);
        return shown;
    }

    // Eye 0 is the left half of the screen and eye 1 the right. The positions returned are those
    // of the whole screen, so a comparison between the eyes has to subtract 480 from the right
    // one.
    std::vector<Extent> InEye(int eye, Colour32 colour) const {
        const int width = ScreenSize.x / 2;
        return PixelsLike(m_Seen, colour, 1, {eye * width, 0}, {(eye + 1) * width, ScreenSize.y});
    }

    void TearDown() override {
        if (!m_Program) return;
        m_Program->Signal(SIGTERM);
        m_Program->Wait();
        // The first condition proves that the layer was loaded. Without it, a run with no layer at
        // all would pass for one with no errors.
        EXPECT_THAT(m_Program->Output() + m_Program->Errors(),
                    AllOf(HasSubstr("Core Validation Layer is initialized"),
                          Not(HasSubstr("VALID_ERROR")), Not(HasSubstr("VALID_WARN"))));
    }

    // Members are destroyed in reverse order, so the program goes first, then the remote control
    // and the service, and the screen they draw on last.
    VirtualScreen m_Screen{ScreenSize};
    std::optional<Process> m_Service;
    std::optional<RemoteControl> m_Remote;
    std::optional<Process> m_Program;
    Picture m_Seen;

private:
    static void Start(std::optional<Process>& process, Lines command, Lines environment) {
        // Both processes see the rig's folder as their root, so the run folder that StartService()
        // fills is /run to them.
        command.insert(command.begin(), {"chroot", FromRig("ZEPHRUNE_RIG")});
        environment.insert(environment.end(),
                           {"XDG_RUNTIME_DIR=/run", "XDG_CONFIG_HOME=/run", "LC_ALL=C"});
        process.emplace(command, environment);
    }
};

const ZephThemeDef& Gold = ZephTheme::Themes()[0];
const ZephThemeDef& Daylight = ZephTheme::Themes()[1];
// The colour behind the control panel, by which the tests find the panel in a picture.
const Colour32 BackingQuad = ToBytes({0.05f, 0.05f, 0.09f, 1});

TEST_F(Monado, ReportsTheHeadsetAndGets90Hz) {
    StartService(90);
    StartProgram({"--frames", "5"});
    EXPECT_EQ(m_Program->Wait(), 0);
    EXPECT_THAT(
        m_Program->Output(),
        AllOf(HasSubstr("[Zephrune] display refresh rate 90 Hz requested\n"),
              // 480 x 540 is recommended.
              testing::ContainsRegex("XR active: Monado.*, eye 648x729, renderScale 1.35\n"),
              HasSubstr("-> OK (clears transparent)\n"),
              HasSubstr("AR session: present, state Unsupported\n"),
              HasSubstr("MSAA sample count: 4\n")));
    EXPECT_EQ(m_Program->Errors(), "");
}

TEST_F(Monado, SaysWhy90HzIsRefusedAndStopsCleanlyOnASignal) {
    StartService(60);
    StartProgram();
    ASSERT_TRUE(m_Program->Prints("XR active"));
    EXPECT_THAT(m_Program->Output(),
                AllOf(HasSubstr("refused 90 Hz (XR_ERROR_DISPLAY_REFRESH_RATE_UNSUPPORTED"),
                      HasSubstr("no refresh-rate API found")));
    // There is no --frames here, so the program runs until the signal, and a clean stop still has
    // to give exit code 0.
    m_Program->Signal(SIGTERM);
    EXPECT_EQ(m_Program->Wait(), 0);
}

TEST_F(Monado, ShowsTheGalleryInStereoInItsOwnColours) {
    StartService(90);
    // The head is placed before the program starts, level and facing along z.
    m_Remote->Place(RemoteControl::Head, {0, 1.2f, 0.55f}, {0, 1.2f, 2});
    StartProgram();
    // An exact colour is found only if nothing on the way has lightened or darkened it.
    ASSERT_TRUE(Shows("stereo", [&](const Picture&) {
        return InEye(0, BackingQuad).size() > 500 && InEye(1, BackingQuad).size() > 500 &&
               InEye(0, ToBytes(Gold.Series[2])).size() > 50;
    }));

    // The control panel is near and straight ahead, so each eye sees it toward the nose.
    const float left = CentreOf(InEye(0, BackingQuad)).x;
    // Taking off half the screen gives the position within the right eye's own picture, so that
    // the two can be compared.
    const float right = CentreOf(InEye(1, BackingQuad)).x - ScreenSize.x / 2.0f;
    EXPECT_GT(left - right, 15);
    EXPECT_GT(CentreOf(InEye(0, BackingQuad)).y, ScreenSize.y / 2) << "it is below the eyes";
    EXPECT_LT(CentreOf(InEye(0, ToBytes(Gold.Series[4]))).x, left) << "the donut is on the left";
}

TEST_F(Monado, ControllersChangeTheThemeEnterVrAndFocusAPanel) {
    constexpr Vec3 Hand{0.15f, 1.2f, 0.3f};
    const Colour32 beam = ToBytes({0.55f, 0.75f, 1, 1});
    StartService(90);
    m_Remote->Place(RemoteControl::Head, {0, 1.6f, 0}, {0, 1.2f, 2});
    // Both hands start behind the head and point away from the gallery, so that no beam is in the
    // picture.
    m_Remote->Place(RemoteControl::LeftHand, {0, 1, -1}, {0, 1, -2});
    m_Remote->Place(RemoteControl::RightHand, {0, 1, -1}, {0, 1, -2});
    StartProgram();
    ASSERT_TRUE(Shows("start", [&](const Picture&) { return !InEye(0, BackingQuad).empty(); }));

    // After each change of the trigger the hand moves, so the picture says when it has been seen.
    const auto move = [&](int hand, Vec3 from, Vec3 target) {
        const Vec2 before = CentreOf(InEye(0, beam));
        m_Remote->Place(hand, from, target);
        ASSERT_TRUE(Shows("aim", [&](const Picture&) {
            const auto pixels = InEye(0, beam);
            // As a negated less-than this also holds when the distance is not a number, which an
            // ordinary comparison would reject.
            return !pixels.empty() && !(glm::distance(CentreOf(pixels), before) < 3);
        }));
    };
    // Aims, presses, moves the hand, releases and moves it back. The target stays the same, so the
    // press and the release hit the same spot. At the end the hand is put away and the beam has to
    // vanish, which gives the next click a picture without one.
    const auto click = [&](int hand, Vec3 target) {
        move(hand, Hand, target);
        m_Remote->Trigger(hand, true);
        move(hand, Hand - RightAxis * 0.3f, target);
        m_Remote->Trigger(hand, false);
        move(hand, Hand, target);
        m_Remote->Place(hand, {0, 1, -1}, {0, 1, -2});
        ASSERT_TRUE(Shows("aim", [&](const Picture&) { return InEye(0, beam).empty(); }));
    };
    // The pixel is at the top middle of the left eye, where the sky shows once the program is in
    // VR.
    const auto skyIsBright = [](const Picture& seen) { return seen.At({240, 20}).R > 200; };
    const auto donut = [&] { return InEye(0, ToBytes(Daylight.Series[4])).size(); };

    click(RemoteControl::RightHand, OnControlPanel(DaylightSwatch));
    ASSERT_TRUE(Shows("theme", [&](const Picture&) { return donut() > 20; }));
    // The theme alone must not bring up the sky; that takes the mode button below.
    EXPECT_FALSE(skyIsBright(m_Seen));

    click(RemoteControl::LeftHand, OnControlPanel(ModeButton));
    ASSERT_TRUE(Shows("vr", skyIsBright));

    // The donut leaves the upper row for the middle of the view.
    const auto donutIsAhead = [&](const Picture&) {
        return donut() > 100 && CentreOf(InEye(0, ToBytes(Daylight.Series[4]))).y > 200;
    };
    // Makes sure that the condition does not hold before the click, or the wait after it would
    // prove nothing.
    EXPECT_FALSE(donutIsAhead(m_Seen));
    click(RemoteControl::RightHand, DonutPanel);
    EXPECT_TRUE(Shows("focus", donutIsAhead));
}

TEST_F(Monado, ARecentreBringsTheGalleryAheadOfASeatedUser) {
    const auto controlPanel = [&] { return InEye(0, BackingQuad); };
    StartService(90);
    StartProgram();
    ASSERT_TRUE(m_Program->Prints("XR active"));
    m_Remote->Place(RemoteControl::Head, {0, 1.1f, 0}, {0, 1.1f, 1});
    // From a seat the control panel is only just below the eyes.
    const auto isAhead = [&](const Picture&) {
        return glm::distance(CentreOf(controlPanel()), Vec2(249, 317)) < 10;
    };
    ASSERT_TRUE(Shows("seated", isAhead));

    // The user moves away and faces the other way, so the gallery is out of view until the
    // recentre.
    m_Remote->Place(RemoteControl::Head, {1, 1.1f, -2}, {1, 1.1f, -3});
    ASSERT_TRUE(Shows("turned", [&](const Picture&) { return controlPanel().empty(); }));
    Recentre();
    // The panel has to return to the same spot in the picture although the head stays where it was
    // put.
    EXPECT_TRUE(Shows("recentred", isAhead));
}

TEST_F(Monado, ASecondSignalEndsTheProgramWhenTheRuntimeHangs) {
    StartService(90);
    StartProgram();
    ASSERT_TRUE(Shows("start", [&](const Picture&) { return !InEye(0, BackingQuad).empty(); }));
    // A stopped service keeps its connections open but no longer answers, so the program's calls
    // into the runtime hang.
    m_Service->Signal(SIGSTOP);
    m_Program->Signal(SIGINT);
    // Two different signals are sent because a second one of the same kind can merge with the
    // first while that is pending. Either may be delivered last, so both exit codes are accepted.
    m_Program->Signal(SIGTERM);
    EXPECT_THAT(m_Program->Wait(), testing::AnyOf(128 + SIGINT, 128 + SIGTERM));
    // The service has to run again so that it can be ended in the ordinary way afterwards.
    m_Service->Signal(SIGCONT);
}

TEST_F(Monado, EndsWithOneLineWhenTheRuntimeIsKilled) {
    StartService(90);
    StartProgram();
    ASSERT_TRUE(Shows("start", [&](const Picture&) { return !InEye(0, BackingQuad).empty(); }));
    m_Service->Signal(SIGKILL);
    EXPECT_EQ(m_Program->Wait(), 1);
    // The runtime's own library has its say about the call that failed, and about no other.
    const Lines errors = SplitLines(m_Program->Errors());
    ASSERT_THAT(errors, SizeIs(AllOf(testing::Ge(1), testing::Le(8))));
    // The program adds exactly one line of its own, and by the next check it is the last one.
    EXPECT_THAT(errors, Contains(StartsWith("zephrune:")).Times(1));
    EXPECT_THAT(errors.back(), StartsWith("zephrune: the OpenXR runtime was lost"));
}

TEST_F(Monado, RunsFlatWhenTheRuntimeIsNotRunning) {
    // StartService() is left out on purpose, so the program finds the runtime installed but no
    // service behind it.
    StartProgram({"--frames", "2"});
    EXPECT_EQ(m_Program->Wait(), 0);
    EXPECT_THAT(m_Program->Output(),
                HasSubstr("running in a window, as the OpenXR runtime is not running"));
    EXPECT_EQ(m_Program->Errors(), "");
}

}  // namespace
}  // namespace zeph
