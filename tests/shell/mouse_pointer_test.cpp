/*
 * Exercises the mouse record in three settings: alone, inside a game on a fake display, and
 * loading its picture from a temporary resource folder. On the fake display, Show fixes the window
 * and letterbox, PointAt places the desktop pointer by mapping a window pixel outwards, and
 * UpdateCoords or Draw maps it back into x and y. Show has to come before PointAt, which reads the
 * window position and letterbox that Show stored. Drawing goes to a recording backend, so the
 * tests compare the order, place and state of draw calls, not pixels.
 */
#include "shell/mouse_pointer.hpp"

#include "common/error_hooks.hpp"
#include "common/numbers.hpp"
#include "common/window.hpp"
#include "gfx/particle.hpp"
#include "gfx/particle_list.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "platform/image_file.hpp"
#include "platform/polled_input.hpp"
#include "platform/recording_backend.hpp"
#include "platform/window_link.hpp"
#include "platform/window_queries.hpp"
#include "resources/game_image.hpp"
#include "shell/fake_display.hpp"
#include "shell/game_fixture.hpp"
#include "shell/vantorel_game.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

using platform::DrawOp;

// A record with a held left button and one press of the right button.
class MousePointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mouse.b1 = 1;
        mouse.h2 = 1;
        // The totals are separate fields, so they have to be summed again after buttons are set by
        // hand; here mb and mh both become 1.
        mouse.CalcButtonTotals();
    }
    TMousePointer mouse;
};

// Where a fake display shows the game: the window's top-left on the desktop (counted downwards), the
// desktop's height, and the letterbox that places the logical screen inside the window.
struct ShownDisplay {
    platform::DesktopPoint windowTopLeft;
    int desktopHeight = 1080;
    bool fullScreen = false;
    platform::WindowLink letterbox;
};

// The game's mouse record on a fake display: the desktop pointer is wherever PointAt puts it, the
// client origin is brought up to date as the display does it, and drawing is recorded.
class MouseRecord : public GameFixture {
protected:
    MouseRecord() {
        platform::ResetDrawState();
        auto backend = std::make_unique<platform::RecordingBackend>();
        // The raw pointer is taken before ownership moves to the draw layer, and may be used only
        // while that backend stays installed.
        recorder = backend.get();
        platform::SetDrawBackend(std::move(backend));
        // The lambda reads the member at each call, so a test can move or remove the pointer later
        // without wiring again.
        WireCursorPos([this] { return cursor; });
        Show(ShownDisplay{{320, 200}, 1080, false, {}});
    }
    ~MouseRecord() override {
        // The wired function captures this fixture, so it must be unwired before the fixture is
        // gone.
        WireCursorPos(nullptr);
        platform::SetWindowLink({});
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
    }

    void Show(const ShownDisplay& shown) {
        display = shown;
        Game->Window.FullScreen = shown.fullScreen ? 1 : 0;
        Game->Window.DesktopHeight = shown.desktopHeight;
        platform::SetWindowLink(shown.letterbox);
        // The origin comes from the same window position and desktop height that PointAt uses, so
        // the mapping out to the desktop and the mapping back agree.
        fake.display->origin =
            platform::OriginOfWindow(shown.windowTopLeft, shown.desktopHeight, shown.fullScreen);
    }

    // Puts the desktop pointer over the given pixel of the window, reported as the platform reports it.
    void PointAt(const float windowX, const float windowY) {
        // The letterbox is undone first: with an offset of 240 and a scale of 1.8, window x 960
        // becomes (960 - 240) / 1.8 = 400. The second step then adds the window's place on the
        // desktop.
        const platform::LogicalPoint logical = platform::WindowToLogical(windowX, windowY);
        const platform::DesktopPoint desktop =
            platform::CursorFromLogical(logical, display.windowTopLeft, display.desktopHeight);
        // A null cursor stands for having no desktop pointer, so a point is made here even after a
        // test has cleared it.
        cursor = std::make_shared<TPoint>();
        cursor->Set(desktop.x, desktop.y);
    }

    // Keeps only the kind of each call, in drawing order, so that a whole frame can be compared
    // with a short list.
    std::vector<DrawOp> Ops() const {
        std::vector<DrawOp> ops;
        for (const platform::DrawCall& call : recorder->Calls()) {
            ops.push_back(call.op);
        }
        return ops;
    }

    // Refers to the record owned by the game object, so the base fixture must have made Game
    // before this member is initialised.
    TMousePointer& mouse = *Game->Screens.Mouse;
    FakeDisplayInUse fake;
    ShownDisplay display;
    std::shared_ptr<TPoint> cursor;
    platform::RecordingBackend* recorder = nullptr;
};

// A resource folder with the pointer picture in its graphics folder.
class PointerLoad : public GameFixture {
protected:
    PointerLoad() {
        std::filesystem::create_directories(folder.Path("data/graphics"));
        const std::vector<std::uint8_t> png = platform::EncodePng(platform::Pixmap(12, 20), 1);
        // The length is passed along with the pointer because PNG data contain zero bytes, which
        // would end a plain C string early.
        folder.Write("data/graphics/pointer.png", {reinterpret_cast<const char*>(png.data()), png.size()});
        Game->Folders.DataPrefix = folder.Root() + "/";
        Game->Folders.ImagePath = Game->Folders.DataPrefix + "data/graphics/";
        errorState().ccErrorPath = Game->Folders.DataPrefix;
        platform::ResetDrawState();
    }
    // One test switches on automatic centring of image handles; resetting the draw state keeps
    // that from reaching later tests.
    ~PointerLoad() override { platform::ResetDrawState(); }

    ErrorHooks hooks;
    TempFolder folder;
};

} // namespace

TEST(MousePointer, StartsActiveWithoutPictureAndWithAnEmptyTrail) {
    const TMousePointer mouse;
    ASSERT_NE(mouse.ParticleList, nullptr);
    EXPECT_TRUE(mouse.ParticleList->IsEmpty());
    EXPECT_EQ(mouse.Active, 1);
    EXPECT_EQ(mouse.Image, nullptr);
    EXPECT_EQ(mouse.Ext, ".png");
    EXPECT_FLOAT_EQ(mouse.Image2Scale, 1.0f);
    EXPECT_EQ(mouse.SparkleLength, 15);
    EXPECT_FALSE(mouse.ParticleFunc);
    EXPECT_FALSE(mouse.UserDraw);
}

TEST(MousePointer, TheGameObjectMakesItsMouseRecord) {
    const TVantorelGame game;
    ASSERT_NE(game.Screens.Mouse, nullptr);
    EXPECT_EQ(game.Screens.Mouse->x, 0);
}

TEST_F(MousePointerTest, TotalsAreTheSumsOfTheButtons) {
    EXPECT_EQ(mouse.GetMb(), 1);
    EXPECT_EQ(mouse.mh, 1);
    mouse.b3 = 1;
    mouse.h1 = 2;
    // Now b1 + b3 = 1 + 1 gives mb 2, and h1 + h2 = 2 + 1 gives mh 3: presses are counted, so one
    // button can add more than 1.
    mouse.CalcButtonTotals();
    EXPECT_EQ(mouse.mb, 2);
    EXPECT_EQ(mouse.mh, 3);
}

TEST_F(MousePointerTest, GetMhTakesThePressOnlyWhenAskedTo) {
    // An argument of 0 only looks at the total. With 1 the total is returned and the presses are
    // cleared, h2 included, so the same call made again gives 0.
    EXPECT_EQ(mouse.GetMh(0), 1);
    EXPECT_EQ(mouse.GetMh(1), 1);
    EXPECT_EQ(mouse.GetMh(1), 0);
    EXPECT_EQ(mouse.h2, 0);
    EXPECT_EQ(mouse.GetMb(), 1); // the held button stays held
}

TEST_F(MousePointerTest, ClearButtonsReleasesEverything) {
    mouse.Active = 0;
    mouse.On();
    // Drops held buttons and waiting presses together with their totals, but leaves Active as On
    // set it.
    mouse.ClearButtons();
    EXPECT_EQ(mouse.Active, 1);
    EXPECT_EQ(mouse.b1, 0);
    EXPECT_EQ(mouse.mb, 0);
    EXPECT_EQ(mouse.h2, 0);
    EXPECT_EQ(mouse.mh, 0);
}

TEST_F(MousePointerTest, UpdateTakesPositionHeldButtonsAndPressesFromThePolledMouse) {
    using platform::EventKind;
    platform::EnablePolledInput();
    // Presses left from earlier input would be added to the counts below, so they are dropped
    // before the events are fed.
    platform::PolledFlushMouse();
    for (const platform::Event& event :
         {platform::Event{EventKind::MouseDown, 3, 5, 6}, platform::Event{EventKind::MouseDown, 1, 7, 8},
          platform::Event{EventKind::MouseUp, 1, 9, 10},
          platform::Event{EventKind::MouseMove, 0, 640, 480}}) {
        platform::FeedPolledInput(event);
    }
    // Button 1 went down and up again before this call, so it is no longer held but its press
    // still counts: b1 is 0 and h1 is 1. Button 3 is both held and pressed, which makes mb 1 and
    // mh 2. The position is that of the last event, the move.
    mouse.Update();
    platform::DisablePolledInput();
    EXPECT_EQ(mouse.x, 640);
    EXPECT_EQ(mouse.y, 480);
    EXPECT_EQ(std::vector<int>({mouse.b1, mouse.b2, mouse.b3, mouse.mb}), std::vector<int>({0, 0, 1, 1}));
    EXPECT_EQ(std::vector<int>({mouse.h1, mouse.h2, mouse.h3, mouse.mh}), std::vector<int>({1, 0, 1, 2}));
}

TEST_F(MouseRecord, PositionIsLogicalThroughTheLetterboxAndLeavesTheScreenOutsideIt) {
    // 1920 x 1080 full screen: the logical screen scaled by 1.8 between black bars 240 pixels wide.
    const ShownDisplay letterboxed{{0, 0}, 1080, true, {nullptr, 240.0f, 0.0f, 1.8f}};
    const ShownDisplay window{{320, 200}, 1080, false, {}};
    // The logical screen of 800 x 600 becomes 1440 x 1080 at scale 1.8, which leaves (1920 - 1440)
    // / 2 = 240 on either side. Window x 1679 gives 1439 / 1.8 = 799.4, so 799. Window x 100 lies
    // in the left bar and gives -140 / 1.8 = -77.8, so -78: the result is neither clamped to the
    // screen nor cut towards zero.
    const struct {
        ShownDisplay display;
        float windowX;
        float windowY;
        int x;
        int y;
    } cases[] = {
        {letterboxed, 240, 0, 0, 0},       {letterboxed, 1679, 1079, 799, 599},
        {letterboxed, 960, 540, 400, 300}, {letterboxed, 100, 540, -78, 300},
        {window, 10, 20, 10, 20},          {window, -15, 650, -15, 650},
    };
    for (const auto& c : cases) {
        Show(c.display);
        PointAt(c.windowX, c.windowY);
        mouse.UpdateCoords();
        EXPECT_EQ(mouse.x, c.x) << c.windowX << "," << c.windowY;
        EXPECT_EQ(mouse.y, c.y) << c.windowX << "," << c.windowY;
    }
}

TEST_F(MouseRecord, WithoutADesktopPointerThePositionStays) {
    mouse.x = 12;
    mouse.y = 34;
    cursor = nullptr;
    mouse.UpdateCoords();
    EXPECT_EQ(mouse.x, 12);
    EXPECT_EQ(mouse.y, 34);
    // The display is not even asked for its origin: without a pointer there is nothing to convert,
    // and x and y keep their old values.
    EXPECT_EQ(fake.display->originQueries, 0);
}

// In a window Draw refreshes the position itself, even for a record that is off, so x goes from 5
// to 50. In full screen it keeps the stored 5. Being off suppresses only the drawing, and without
// a picture an active pointer is drawn as a single plot.
TEST_F(MouseRecord, DrawTakesTheDesktopPointerOnlyInAWindowAlsoWhileOff) {
    const struct {
        bool fullScreen;
        int active;
        int x; // after Draw, from a record at 5 and a pointer over window pixel 50
        std::vector<DrawOp> ops;
    } cases[] = {
        {false, 1, 50, {DrawOp::Plot}},
        {false, 0, 50, {}},
        {true, 1, 5, {DrawOp::Plot}},
        {true, 0, 5, {}},
    };
    for (const auto& c : cases) {
        Show(ShownDisplay{{0, 0}, 1080, c.fullScreen, {}});
        // The recorder gathers calls across cases, so it is emptied to let each case see its own
        // drawing alone.
        recorder->Clear();
        mouse.x = 5;
        mouse.Active = c.active;
        PointAt(50, 60);
        mouse.Draw();
        EXPECT_EQ(mouse.x, c.x) << c.fullScreen << c.active;
        EXPECT_EQ(Ops(), c.ops) << c.fullScreen << c.active;
    }
}

TEST_F(MouseRecord, DrawsBothPicturesAtThePointerThenTheUserHook) {
    // Full screen keeps Draw from replacing the position set below with that of the desktop
    // pointer.
    Game->Window.FullScreen = 1;
    mouse.x = 100;
    mouse.y = 200;
    mouse.Image = platform::Image::CreateBlank(16, 16);
    mouse.Image2 = platform::Image::CreateBlank(8, 8, 2);
    mouse.Image2Frame = 1;
    mouse.Image2xoff = -3;
    mouse.Image2yoff = 4;
    mouse.Image2Scale = 2.0f;
    mouse.Rotation = 30;
    std::vector<int> userDraws;
    mouse.UserDraw = [&](const int x, const int y) {
        // The number of calls recorded so far shows when the hook runs: 2 means that both pictures
        // were already drawn.
        userDraws = {x, y, int(recorder->Calls().size())};
        return 0;
    };
    mouse.Draw();

    const std::vector<platform::DrawCall>& calls = recorder->Calls();
    ASSERT_EQ(calls.size(), 2u);
    const platform::DrawCall& under = calls[0];
    EXPECT_EQ(under.image, mouse.Image2.get());
    EXPECT_EQ(under.frame, 1);
    // Image2 is drawn first, hence underneath, at the pointer plus its own offsets: 100 - 3 = 97
    // and 200 + 4 = 204. Its scale of 2 must not carry over to the pointer picture, while the
    // rotation applies to both and is back at 0 after Draw.
    EXPECT_EQ(under.x, 97.0f);
    EXPECT_EQ(under.y, 204.0f);
    EXPECT_EQ(under.state.scaleX, 2.0f);
    const platform::DrawCall& pointer = calls[1];
    EXPECT_EQ(pointer.image, mouse.Image.get());
    EXPECT_EQ(pointer.x, 100.0f);
    EXPECT_EQ(pointer.y, 200.0f);
    EXPECT_EQ(pointer.state.scaleX, 1.0f);
    for (const platform::DrawCall& call : calls) {
        EXPECT_EQ(call.state.blend, platform::BlendMode::Alpha);
        EXPECT_EQ(call.state.rotation, 30.0f);
    }
    EXPECT_EQ(platform::GetRotation(), 0.0f);
    EXPECT_EQ(userDraws, std::vector<int>({100, 200, 2}));
}

TEST_F(MouseRecord, ManageRunsTheTrailHookOnlyWhileOn) {
    int runs = 0;
    EXPECT_EQ(mouse.Manage(), 1) << "no hook";
    // The hook returns 1 and later 2, yet Manage gives 1 both times: its result follows Active,
    // not the hook. The call made while off does not run the hook, so runs ends at 2.
    mouse.ParticleFunc = [&runs] { return ++runs; };
    EXPECT_EQ(mouse.Manage(), 1);
    mouse.Off();
    EXPECT_EQ(mouse.Active, 0);
    EXPECT_EQ(mouse.Manage(), 0);
    mouse.On();
    EXPECT_EQ(mouse.Manage(), 1);
    EXPECT_EQ(runs, 2);
}

TEST_F(MouseRecord, TrailRunsAfterItsHookAndIsDrawnUnderThePointerUntilOff) {
    Game->Window.FullScreen = 1;
    mouse.x = 100;
    mouse.y = 200;
    mouse.w = 32;
    mouse.h = 32;
    mouse.Image = platform::Image::CreateBlank(16, 16);
    const std::shared_ptr<TGameImage> spark =
        TGameImage::CreateFromImage(platform::Image::CreateBlank(8, 8), "SPARK", 1);
    mouse.ParticleFunc = [&] {
        const std::size_t sparks = mouse.ParticleList->Count();
        mouse.ParticleList->AddNew(mouse.x, mouse.y, spark, 1.0f, 0, 0, 1000.0f, 0, 0, 0, 1.0f, 0, 0, 0);
        // The spark joins the list at once, so the same Manage call already moves it.
        EXPECT_EQ(mouse.ParticleList->Count(), sparks + 1);
        return 0;
    };
    mouse.Manage();
    mouse.Manage();
    ASSERT_EQ(mouse.ParticleList->Count(), 2u);
    // Each tick moves a spark by 1. The first is made at 100 and moved twice, giving 102; the
    // second is made in the second tick and moved once, giving 101.
    EXPECT_EQ(mouse.ParticleList->First()->x, 102.0f) << "moved in both ticks, after the hook made it";
    EXPECT_EQ(mouse.ParticleList->Last()->x, 101.0f);

    mouse.Draw();
    EXPECT_EQ(Ops(), std::vector<DrawOp>({DrawOp::Image, DrawOp::Image, DrawOp::Image}));
    // Two sparks come first and the pointer picture last, which puts the trail underneath. Off
    // then empties the list, so a later On does not bring old sparks back.
    EXPECT_EQ(recorder->Calls()[0].image, spark->image.get());
    EXPECT_EQ(recorder->Calls()[2].image, mouse.Image.get());

    mouse.Off();
    EXPECT_TRUE(mouse.ParticleList->IsEmpty());
    recorder->Clear();
    mouse.Draw();
    EXPECT_TRUE(Ops().empty());
}

TEST_F(PointerLoad, LoadsThePictureWithItsTopLeftAsTheHotSpot) {
    // Automatic centring would put the handle of a 12 x 20 picture in its middle; the zeros below
    // show that Load sets the top-left corner regardless.
    platform::SetAutoMidHandle(true);
    TMousePointer mouse;
    mouse.Load("pointer");
    ASSERT_NE(mouse.Image, nullptr);
    EXPECT_EQ(mouse.Image->HandleX(), 0.0f);
    EXPECT_EQ(mouse.Image->HandleY(), 0.0f);
    EXPECT_EQ(mouse.w, 12);
    EXPECT_EQ(mouse.h, 20);
}

TEST_F(PointerLoad, MissingPictureIsFatal) {
    errorState().ccGraphicalErrors = 0;
    TMousePointer mouse;
    // Only pointer.png exists in the folder, so changing the extension is enough to make the load
    // fail. The expected path is ImagePath, the name and Ext joined together.
    mouse.Ext = ".jpg";
    try {
        mouse.Load("pointer");
        FAIL() << "no error raised";
    } catch (const TRunTimeError& error) {
        EXPECT_EQ(error.what(), "Error loading bitmap " + Game->Folders.ImagePath + "pointer.jpg");
    }
}
