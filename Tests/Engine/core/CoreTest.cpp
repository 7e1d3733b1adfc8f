/*
 * Pins down the edge cases of the core helpers: directions along the vertical, values that are not
 * numbers, dead objects and odd kinds of file. The tests share only one constant, so they can run
 * in any order. Within those on handles, events and files, state builds up, and each expectation
 * depends on the calls above it.
 */
#include "Engine/core/AppendFile.h"
#include "Engine/core/Shared.h"
#include "support/Inspect.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace zeph {
namespace {

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

TEST(Maths, LookRotationAimsAnywhereWithoutRolling) {
    // The last three run along the vertical or almost so, where a cross product with UpAxis is
    // zero or tiny. Lengths other than one must work too.
    for (const Vec3 way :
         {Vec3(0, 0, 2), Vec3(1, 0, 0), Vec3(-1, 2, -3), UpAxis, -UpAxis, Vec3(1e-9f, 1, 0)}) {
        const Quat turn = LookRotation(way);
        EXPECT_THAT(turn * ForwardAxis, Near(glm::normalize(way)));
        EXPECT_NEAR((turn * RightAxis).y, 0, 1e-6);
        EXPECT_GE((turn * UpAxis).y, -1e-6);
    }
    EXPECT_THAT(LookRotation(RightAxis) * RightAxis, Near(-ForwardAxis))
        << "the frame is left-handed";
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
}

TEST(Maths, ARayEntersABoxOnlyFromOutside) {
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    // The second member is a full size, so the box spans z from 4 to 6: 4 ahead of the origin, and
    // 9 - 6 = 3 from behind.
    EXPECT_EQ(box.Raycast({{0, 0, 0}, ForwardAxis}), 4);
    EXPECT_EQ(box.Raycast({{0, 0, 9}, -ForwardAxis}), 3);
    EXPECT_FALSE(box.Raycast({{0, 0, 9}, ForwardAxis}));
    EXPECT_FALSE(box.Raycast({{1.5f, 0, 0}, ForwardAxis}));
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, {1, 0, 1}}));
    EXPECT_FALSE(box.Raycast({{0, 0, 5}, ForwardAxis}));
}

TEST(Colour, BytesAreClampedAndRoundTiesToEven) {
    // 0.5 * 255 = 127.5 goes up to 128 and 0.3 * 255 = 76.5 down to 76, the even neighbour each
    // time.
    EXPECT_EQ(ToBytes({0.5f, 0.3f, -0.2f, 1.7f}), (Colour32{128, 76, 0, 255}));
    EXPECT_EQ(ToBytes({NotANumber, 0, 0, 1}), (Colour32{0, 0, 0, 255}));
}

TEST(Colour, ParsesOnlySixHexDigits) {
    EXPECT_EQ(Colour::Parse("#e8C76a"), (Colour{232 / 255.0f, 199 / 255.0f, 106 / 255.0f, 1}));
    for (const char* bad : {"", "e8c76a0", "#e8c76", "#e8c76aa", "#e8c7xa", "#-8c76a"}) {
        EXPECT_FALSE(Colour::Parse(bad)) << bad;
    }
}

TEST(Handle, ThrowsWhenEmptyOrDead) {
    Handle<Mesh> handle;
    EXPECT_THROW(handle->Clear(), MissingObject);
    EXPECT_THROW(Shared<Mesh>()->Clear(), MissingObject);

    int calls = 0;
    auto mesh = Shared<Mesh>::Make("m");
    handle = *mesh;
    const auto handler = WhileAlive(*mesh, [&calls](Mesh&) { ++calls; });
    handler();
    EXPECT_EQ(handle->Name, "m");

    mesh = {};
    handler();
    EXPECT_THROW(handle->Clear(), MissingObject);
    EXPECT_EQ(calls, 1);
}

TEST(Event, ChangesDuringARaiseCountFromTheNextOne) {
    Event<> event;
    std::string calls;
    Subscription second{};
    event.Subscribe([&] {
        calls += 'a';
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });
    // The first raise gives "ab": b is still called though a has just removed it, and the new c
    // waits. The second gives "ac".
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, "abac");
}

TEST(FrameClock, IgnoresUnsoundDeltasAndKeepsMovingForYears) {
    FrameClock clock;
    for (const double delta : {-1.0, double(NotANumber), HUGE_VAL, 1e300}) {
        clock.Advance(delta);
        EXPECT_EQ(clock.Delta(), 0);
    }
    clock.Advance(1e8);
    // A float near 1e8 steps by 8 and would lose this millisecond; a double steps by about 1.5e-8.
    clock.Advance(0.001);
    EXPECT_NEAR(clock.Time() - 1e8, 0.001, 1e-7);
}

TEST(AppendFile, WritesToRegularFilesOnly) {
    const TemporaryFolder folder;
    const std::string log = folder / "log";
    EXPECT_TRUE(AppendFile(log.c_str(), "one\n"));
    EXPECT_TRUE(AppendFile(log.c_str(), "two\n"));

    std::filesystem::create_symlink(log, folder / "link");
    std::filesystem::create_symlink(folder / "elsewhere", folder / "dangling");
    ASSERT_EQ(mkfifo((folder / "unread").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder / "read").c_str(), 0600), 0);
    // With a reader present the pipe could be opened for writing, so the refusal has to come from
    // the kind of file. O_NONBLOCK keeps this open from waiting for a writer.
    const int reader = open((folder / "read").c_str(), O_RDONLY | O_NONBLOCK);
    for (const char* name : {"link", "dangling", "unread", "read", "missing/log", ""}) {
        EXPECT_FALSE(AppendFile((folder / name).c_str(), "three\n")) << name;
    }

    char byte = 0;
    EXPECT_EQ(read(reader, &byte, 1), 0);
    EXPECT_EQ(ReadFile(log), "one\ntwo\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
}

}  // namespace
}  // namespace zeph
