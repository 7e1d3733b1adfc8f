// The real program, from outside.

#include "Host/Display.h"
#include "Runtime/charts/ZephTheme.h"
#include "support/Pixels.h"
#include "support/VirtualScreen.h"

#include <png.h>

#include <csignal>
#include <fstream>

namespace zeph {
namespace {

Lines Program(Lines options) {
    options.insert(options.begin(), ZEPHRUNE_PROGRAM);
    return options;
}

Picture ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The format is compared before anything is converted, so a file without 8-bit RGBA gives an
    // empty picture, whose size then fails the test.
    if (!png_image_begin_read_from_file(&image, path.c_str()) || image.format != PNG_FORMAT_RGBA) {
        return {};
    }
    Picture picture{{image.width, image.height},
                    std::vector<Colour32>(std::size_t(image.width) * image.height)};
    // A row stride of 0 means rows packed without gaps, which is how the vector is laid out.
    png_image_finish_read(&image, nullptr, picture.Pixels.data(), 0, nullptr);
    return picture;
}

TEST(Program, AnswersBadOptionsWithItsUsage) {
    // Besides an unknown option and missing values, these are numbers that a lax parser would let
    // through: zero, a negative, trailing letters, nothing at all and one too large for any
    // integer type.
    for (const Lines& options : std::vector<Lines>{{"--fast"},
                                                   {"--frames"},
                                                   {"--snapshot"},
                                                   {"--frames", "0"},
                                                   {"--frames", "-3"},
                                                   {"--frames", "4x"},
                                                   {"--frames", ""},
                                                   {"--frames", "99999999999999999999"}}) {
        Process program(Program(options));
        // 2 is kept for a bad command line, apart from the 1 for things that fail while running.
        // The line break before "usage" means that a message comes first.
        EXPECT_EQ(program.Wait(), 2) << options.back();
        EXPECT_THAT(program.Errors(), HasSubstr("\nusage: zephrune"));
    }
    Process help(Program({"--help"}));
    EXPECT_EQ(help.Wait(), 0);
    EXPECT_THAT(help.Output(), StartsWith("usage: zephrune"));
}

TEST(Program, WritesASnapshotWithNoDisplayAndAnInvalidLocale) {
    const TemporaryFolder folder;
    // A bare name in the environment list takes that variable away, while NAME=value sets it.
    Process program(Program({"--snapshot", folder / "a.png", "--frames", "20"}),
                    {"DISPLAY", "LC_ALL=xx_YY.nothing"});
    ASSERT_EQ(program.Wait(), 0) << program.Errors();
    EXPECT_THAT(program.Output(), HasSubstr("gallery up: 11 panels, 5 plinths"));
    EXPECT_EQ(program.Errors(), "");

    const Picture picture = ReadPng(folder / "a.png");
    ASSERT_EQ(picture.Size, Extent(1920, 1080));
    // Nothing is drawn near the top, so the file must keep full transparency there; further down,
    // the 209 shows that partial alpha survives as well.
    EXPECT_EQ(picture.At({960, 10}).A, 0);
    EXPECT_EQ(picture.At({960, 400}).A, 209);
}

TEST(Program, CarriesOnWhenNoFileMayGrow) {
    // Under a file size limit of 0, a write that would grow a regular file raises SIGXFSZ, which
    // ends a process by default. /dev/null is a device, so the snapshot itself is not limited.
    Process program(
        {"prlimit", "--fsize=0", ZEPHRUNE_PROGRAM, "--frames", "1", "--snapshot", "/dev/null"});
    EXPECT_EQ(program.Wait(), 0);
}

TEST(Program, SaysInOneLineWhatIsWrongAndWhatToDo) {
    // A display that can be reached but offers no GLX, so a window fails for want of OpenGL and
    // not for want of a screen. Only the first case takes DISPLAY away.
    const VirtualScreen withoutOpenGl({64, 64}, {"-extension", "GLX"});
    for (const auto& [options, environment, advice] :
         std::vector<std::tuple<Lines, Lines, std::string>>{
             {{}, {"DISPLAY"}, "set DISPLAY"},
             {{}, {}, "install a graphics driver"},
             {{"--snapshot", "/dev/null"},
              {"__EGL_VENDOR_LIBRARY_FILENAMES=/none"},
              "install the packages"},
             {{"--snapshot", "/dev/null"},
              {"MESA_GL_VERSION_OVERRIDE=2.1"},
              "install the packages"},
             {{"--frames", "1", "--snapshot", "/no/such/folder.png"}, {}, "choose a path"},
             {{"--frames", "1", "--snapshot", "/dev/full"}, {}, "choose a path"}}) {
        // /dev/full can be opened but refuses each write, unlike the missing folder, which fails
        // at opening; both must lead to the same advice.
        Process program(Program(options), environment);
        EXPECT_EQ(program.Wait(), 1) << advice;
        // ElementsAre with a single matcher also demands that there is no second line.
        EXPECT_THAT(SplitLines(program.Errors()), ElementsAre(HasSubstr(advice)));
    }
}

// Runs the program on a virtual screen, drives it with xdotool and judges it by screenshots.
// Nothing waits a fixed time: each check polls until the picture passes or time runs out.
class InAWindow : public testing::Test {
protected:
    static constexpr Extent Size{1600, 900};

    /// Returns when the first picture is on the screen.
    void Start(const Lines& options = {"--flat"}) {
        // The path names no runtime, so OpenXR cannot start even on a machine that has one.
        // Calling this again replaces the program of the call before.
        m_Program.emplace(Program(options), Lines{"XR_RUNTIME_JSON=/none"});
        ASSERT_TRUE(m_Program->Prints("ZephPanel up"));
        // With --sync the search waits for the window to appear, and the first line is its id.
        m_Window = SplitLines(Do("search --sync --onlyvisible --name ^Zephrune$")).at(0);
        // At the corner of the screen, pixels of the window and of the screenshot are the same.
        // Key presses need the focus.
        Do(fmt::format("windowmove {0} 0 0 windowfocus {0}", m_Window));
        ASSERT_TRUE(
            Shows([](const Picture& seen) { return !PixelsLike(seen, BackingQuad).empty(); }));
    }

    static std::string Do(const std::string& words) { return VirtualScreen::Xdotool(words); }

    // Projects from the pose that the head starts in, not from where it is now, so the result
    // holds only until the view moves, and only for a window of this size.
    static Extent Pixel(Vec3 world) {
        return PixelOf(world, FlatStart, CentredFieldOfView(FlatVerticalAngle, Size), Size);
    }

    static void Click(Vec3 world) {
        Do(fmt::format("mousemove {} {} click 1", Pixel(world).x, Pixel(world).y));
    }

    bool Shows(const std::function<bool(const Picture&)>& test) {
        // Takes a new screenshot for each try, so `test` may be called many times.
        return Eventually([&] { return test(m_Screen.Screenshot()); });
    }

    /// Waits until the middle of the control panel's rim is at a pixel that passes `test`.
    bool ControlPanelIs(const std::function<bool(Vec2)>& test) {
        return Shows(
            [&](const Picture& seen) { return test(CentreOf(PixelsLike(seen, BackingQuad))); });
    }

    static constexpr Colour32 BackingQuad{13, 13, 23, 255};

    // Members are destroyed in reverse order, so the program ends before the screen that it draws
    // on.
    VirtualScreen m_Screen{Size};
    std::optional<Process> m_Program;
    std::string m_Window;
};

TEST_F(InAWindow, TheMouseChangesTheThemeEntersVrAndFocusesAPanel) {
    // No --flat here: the program has to choose a window by itself and say why.
    Start({});
    EXPECT_THAT(SplitLines(m_Program->Output()),
                Contains(HasSubstr("running in a window, as no OpenXR runtime")));
    EXPECT_THAT(m_Program->Errors(), Not(HasSubstr("Error")));
    EXPECT_EQ(m_Screen.Screenshot().At({800, 20}), ToBytes(Black));

    const Colour32 slice = ToBytes(ZephTheme::Themes()[1].Series[2]);
    const auto donutIsAhead = [&](const Picture& seen) {
        return PixelsLike(seen, slice, 0, {600, 330}, {900, 570}).size() > 1500;
    };
    Click(OnControlPanel(DaylightSwatch));
    ASSERT_TRUE(Shows([&](const Picture& seen) { return PixelsLike(seen, slice).size() > 100; }));

    Click(OnControlPanel(ModeButton));
    ASSERT_TRUE(Shows([](const Picture& seen) { return seen.At({800, 20}).R > 230; }));

    // Checked before the click, as the wait below would otherwise pass without the panel having
    // moved.
    EXPECT_FALSE(donutIsAhead(m_Screen.Screenshot()));
    Click(DonutPanel);
    ASSERT_TRUE(Shows(donutIsAhead));
    Click(Vec3(0, 1.6f, 0));
    ASSERT_TRUE(Shows(std::not_fn(donutIsAhead)));

    Do("key Escape");
    EXPECT_EQ(m_Program->Wait(), 0);
}

TEST_F(InAWindow, TellsHowToSeeWhyARuntimeDoesNotLoad) {
    const TemporaryFolder folder;
    // The manifest itself is valid, but the library that it names cannot be loaded.
    std::ofstream(folder / "runtime.json")
        << R"({"file_format_version": "1.0.0", "runtime": {"library_path": "libbroken.so"}})";
    const auto outputWith = [&](const std::string& debug) {
        Process program(Program({"--frames", "1"}),
                        {"XR_RUNTIME_JSON=" + folder / "runtime.json", debug});
        EXPECT_EQ(program.Wait(), 0);
        return program.Output() + program.Errors();
    };
    // By default the output names the variable to set, not the library; only with that variable
    // does the library's name appear.
    EXPECT_THAT(outputWith("XR_LOADER_DEBUG"),
                AllOf(HasSubstr("no OpenXR runtime could be loaded"),
                      HasSubstr("XR_LOADER_DEBUG=error"), Not(HasSubstr("libbroken.so"))));
    EXPECT_THAT(outputWith("XR_LOADER_DEBUG=error"), HasSubstr("libbroken.so"));
}

TEST_F(InAWindow, MouseAndKeysMoveTheHead) {
    Start();
    const Vec2 start = Pixel(OnControlPanel({330, 215}));
    // Button 3 is the right one. Dragging to the right turns the view that way, so the panel
    // slides left.
    Do("mousemove 800 100 mousedown 3 mousemove 900 100 mouseup 3");
    ASSERT_TRUE(ControlPanelIs([&](Vec2 at) { return at.x < start.x - 150; }));
    // Button 4 is the wheel turned up. The panel has to come back at least 20 pixels from the 150
    // it was moved.
    Do("mousemove 100 450 click --repeat 3 4");
    ASSERT_TRUE(ControlPanelIs([&](Vec2 at) { return at.x > start.x - 130; }));

    // A tap at a time, as a key that is held goes further on a busy machine.
    const float height = CentreOf(PixelsLike(m_Screen.Screenshot(), BackingQuad)).y;
    // Each try sends one more tap and then judges the screenshot taken before that tap, so the
    // taps add up until the panel is 15 pixels lower.
    EXPECT_TRUE(ControlPanelIs([&](Vec2 at) {
        Do("key e");
        return at.y > height + 15;
    }));
}

TEST_F(InAWindow, SurvivesATinyOrHiddenWindowAndEndsCleanlyWhenItIsClosed) {
    Start();
    Do(fmt::format("windowsize --sync {} 1 1", m_Window));
    // The size changes while the window is hidden, so the program has to pick it up once it is
    // shown again. Moving it back to the corner keeps window and screen pixels equal.
    Do(fmt::format(
        "windowunmap --sync {0} windowsize {0} 800 450 windowmap --sync {0} windowmove {0} 0 0",
        m_Window));
    // 800 by 450 is half of 1600 by 900 in both directions, so the same view puts each point at
    // half its pixel.
    const Vec2 expected = Pixel(OnControlPanel({330, 215})) / 2;
    ASSERT_TRUE(ControlPanelIs([&](Vec2 at) { return glm::distance(at, expected) < 12; }));

    VirtualScreen::AskToClose(std::stoul(m_Window));
    EXPECT_EQ(m_Program->Wait(), 0) << m_Program->Errors();
}

TEST_F(InAWindow, EndsCleanlyOnASignalOrAfterItsFrames) {
    for (const int number : {SIGINT, SIGTERM}) {
        // A process can take only one ending signal, so each gets a new program, started fully
        // before it is signalled.
        Start();
        m_Program->Signal(number);
        EXPECT_EQ(m_Program->Wait(), 0) << m_Program->Errors();
    }
    // From here on the program finds no fonts, and must still draw its three frames and end with
    // 0.
    RemoveAllFonts();
    EXPECT_EQ(Process(Program({"--flat", "--frames", "3"})).Wait(), 0);
}

}  // namespace
}  // namespace zeph
