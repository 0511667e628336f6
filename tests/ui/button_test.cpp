/*
 * Drives a button through single logic ticks with pointer, presses and keys set by hand, then
 * checks its state, the sounds recorded in game->played and the draw calls held by the recorder.
 * The three fixtures build on each other: the first loads a plain button, the next adds the down
 * and disabled pictures, the last adds a caption. Input has to be set before Manage, which reads
 * it and takes what it uses, so tests with two buttons depend on the order of their Manage calls.
 * Most drawing tests set the state fields directly and then call Draw. Durations go in as
 * milliseconds and are checked in ticks: 200 ms come out as 40 ticks, so one tick is 5 ms.
 */
#include "ui/button.hpp"

#include "block_bitmap_font.hpp"
#include "common/errors.hpp"
#include "common/input.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/fake_font.hpp"
#include "platform/image.hpp"
#include "platform/key_table.hpp"
#include "resources/game_image.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/label.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawOp;
using Names = std::vector<std::string>;

// Builds a sound that carries just a name, which is enough for the checks on game->played and
// needs no sound file.
std::shared_ptr<TGameSound> NamedSound(const std::string& name) {
    auto sound = std::make_shared<TGameSound>();
    sound->name = name;
    return sound;
}

// Buttons of 100 x 40 from the menu folder with mouse-over, down and disabled pictures, placed at
// (100, 200), with the sounds "MO" and "CLICK"; no channel pool unless a test makes one.
class Button : public WidgetFixture {
protected:
    Button() {
        // The pictures have to be on disk before Make runs, because Load throws on a missing one.
        // The last two are not loaded here; tests that need them call LoadMouseClick or
        // LoadDisabled.
        for (const char* name : {"play", "playmo", "play_down", "play_disabled"}) {
            WritePicture(name, 100, 40);
        }
        button = Make();
    }

    std::shared_ptr<TButton> Make(const float x = 100.0f, const float y = 200.0f) const {
        auto made = std::make_shared<TButton>();
        // Has to precede Load, which picks the folder by this flag; with 0 the pictures would be
        // looked for under ImagePath and the load would fail.
        made->UseMenuPath = 1;
        made->Load("play", "playMO", "", "", 0, 0, 1);
        made->MoveTo(x, y);
        // The sounds are set after loading with empty sound names, so no file is read for them.
        // Sharing a name among all buttons keeps the expected lists in the tests short.
        made->SoundMouseOver = NamedSound("MO");
        made->SoundClick = NamedSound("CLICK");
        return made;
    }

    // One tick with the pointer at (x, y), pressing `press` (0 none) in it.
    static void Tick(TButton& button, const int x, const int y, const int press = 0) {
        // Pointer and press come before Manage, which evaluates both in the same call. A press
        // that the button does not take stays in game->Mouse->mh, and some tests check exactly
        // that.
        Point(x, y);
        if (press != 0) {
            Press(press);
        }
        button.Manage();
    }

    std::shared_ptr<TButton> button;
};

TEST_F(Button, LoadNamesTheButtonAfterItsPictureAndTakesItsSize) {
    EXPECT_EQ(button->name, "PLAY");
    EXPECT_EQ(button->w, 100);
    EXPECT_EQ(button->h, 40);
    // A zero handle means the picture is anchored at its top left corner, so x and y of the button
    // are the corner and not the centre.
    EXPECT_EQ(button->image->image->HandleX(), 0.0f);
    EXPECT_NE(button->ImageMouseOver, nullptr);
    EXPECT_EQ(button->GetPath(), game->MenuPath);
    // The folder is worked out from the flag at each call, so flipping it after loading changes
    // the path without reloading anything.
    button->UseMenuPath = 0;
    EXPECT_EQ(button->GetPath(), game->ImagePath);
}

TEST_F(Button, MissingPicturesAndSoundsAreFatal) {
    // Returns the message of the error, or an empty string if nothing was thrown, so a load that
    // wrongly succeeds fails the comparison. Other exception types pass through and fail the test
    // by themselves.
    const auto fatal = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const TRunTimeError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // A new button has UseMenuPath off, so the message names the image folder; the fixture's
    // button in the next check has it on and names the menu folder.
    EXPECT_EQ(fatal([] { TButton().Load("nothing", "", "", "", 0, 0, 1); }),
              "Error loading bitmap " + game->ImagePath + "nothing.png");
    EXPECT_EQ(fatal([this] { button->LoadDisabled("gone"); }),
              "Error loading bitmap " + game->MenuPath + "gone.png");
    // The picture "play" does exist in the menu folder, so loading gets past the pictures and the
    // missing sound is what stops it.
    EXPECT_EQ(fatal([] {
                  TButton silent;
                  silent.UseMenuPath = 1;
                  silent.Load("play", "", "", "silence", 0, 0, 1);
              }),
              "Error loading sample " + game->SoundPath + "silence.wav");
}

TEST_F(Button, SoundsLoadFromTheSoundFolderAndPlayOnOwnChannelsWithoutAPool) {
    // CreateSpecial leaves no chance to set UseMenuPath before loading, so the picture is also
    // needed in the general graphics folder.
    WritePicture("play", 100, 40, "data/graphics/");
    WriteSound("hover");
    WriteSound("press");
    const auto loaded = TButton::CreateSpecial("play", "", "hover", "press");
    // An assertion rather than an expectation, since the channels are compared with the played
    // ones below and two null pointers would match.
    ASSERT_NE(loaded->ChannelMouseOver, nullptr);
    ASSERT_NE(loaded->ChannelClick, nullptr);
    loaded->PlayMouseOver();
    loaded->PlayClick();
    ASSERT_EQ(game->played.size(), 2u);
    EXPECT_EQ(game->played[0].name, "HOVER");
    EXPECT_EQ(game->played[0].channel, loaded->ChannelMouseOver.get());
    EXPECT_EQ(game->played[1].name, "PRESS");
    EXPECT_EQ(game->played[1].channel, loaded->ChannelClick.get());

    // Gives Kill a repeat object to drop. Without this the null check on MouseRepeat below would
    // hold from the start and prove nothing.
    loaded->SetupMouseRepeat(400, 100);
    loaded->Kill();
    EXPECT_EQ(loaded->ChannelMouseOver, nullptr);
    EXPECT_EQ(loaded->ChannelClick, nullptr);
    EXPECT_EQ(loaded->MouseRepeat, nullptr);
    // Kill lets go of the channels and the repeat but keeps the sounds.
    EXPECT_NE(loaded->SoundClick, nullptr);
}

TEST_F(Button, WithAChannelPoolSoundsGoThroughThePoolAndNoChannelIsMade) {
    // The pool must exist before the button is made, which is why the test uses a new button and
    // not the fixture's, built earlier without a pool.
    MakeChannelPool();
    const auto pooled = Make();
    EXPECT_EQ(pooled->ChannelClick, nullptr);
    pooled->PlayClick();
    ASSERT_EQ(game->played.size(), 1u);
    bool fromPool = false;
    // Which pool channel gets picked is left open; the test asks just that the sound went out on
    // one of them.
    for (const auto& channel : game->Channels->Elements()) {
        fromPool = fromPool || channel->Channel.get() == game->played[0].channel;
    }
    EXPECT_TRUE(fromPool);
}

TEST_F(Button, ThePointerIsOverFromTheLeftAndTopEdgesUpToButNotOnTheRightAndBottom) {
    struct Case {
        int x;
        int y;
        float offset;
        int over;
    };
    // The area is half open: x from 100 up to 199 and y from 200 up to 239 are inside, 200 and 240
    // are not. An offset of 10 moves the area along, so (110, 210) becomes its first inside point
    // and (100, 200) falls outside.
    const Case cases[] = {
        {100, 200, 0, 1}, {199, 239, 0, 1}, {200, 220, 0, 0},  {150, 240, 0, 0},
        {99, 220, 0, 0},  {150, 199, 0, 0}, {110, 210, 10, 1}, {100, 200, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") offset " << c.offset);
        // A new button for each case, so a MouseOver left at 1 by the case before cannot hide a
        // miss.
        const auto fresh = Make();
        fresh->offx = c.offset;
        fresh->offy = c.offset;
        Tick(*fresh, c.x, c.y);
        EXPECT_EQ(fresh->MouseOver, c.over);
        EXPECT_EQ(fresh->x, 100.0f); // the offset is only borrowed
    }
}

TEST_F(Button, AMouseOverVetoCountsThePointerAsOutsideAndLeavesThePress) {
    int asked = 0;
    // The first call returns 1, and any such non-zero answer is a veto. The counter doubles as
    // proof of how often the button asked.
    button->MouseOverUserFunction = [&asked] { return ++asked; };
    Tick(*button, 10, 10);
    EXPECT_EQ(asked, 0); // only asked while the pointer is inside
    Tick(*button, 150, 220, 1);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(button->MouseOver, 0);
    EXPECT_EQ(button->Clicked, 0);
    // The press is still there for whatever is managed next, since a vetoed button behaves as if
    // the pointer were elsewhere.
    EXPECT_EQ(game->Mouse->mh, 1);
}

TEST_F(Button, AnyMouseButtonClicksAndThePressIsTaken) {
    for (const int mouseButton : {1, 2, 3}) {
        SCOPED_TRACE(mouseButton);
        const auto fresh = Make();
        Tick(*fresh, 150, 220, mouseButton);
        EXPECT_EQ(fresh->Clicked, 1);
        // Zero means the press was consumed, so a widget managed later in the same tick cannot
        // react to it too.
        EXPECT_EQ(game->Mouse->mh, 0);
        // Clicked lasts for one Manage call; a tick without a new press has to bring it back to 0,
        // or the owner would act twice on one click.
        NextTick();
        fresh->Manage();
        EXPECT_EQ(fresh->Clicked, 0);
    }
}

TEST_F(Button, OfTwoOverlappingButtonsTheFirstManagedTakesThePress) {
    // The second button covers x 150 to 249 and y 210 to 249, so the point (160, 220) lies in
    // both.
    const auto second = Make(150.0f, 210.0f);
    Point(160, 220);
    Press(1);
    button->Manage();
    second->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(second->Clicked, 0);
    // Only the press is exclusive. The pointer position is not consumed, so the lower button still
    // counts as hovered.
    EXPECT_EQ(second->MouseOver, 1);
}

TEST_F(Button, TheMouseOverSoundPlaysOncePerEntryAndTheClickSoundOncePerClick) {
    // Entering plays MO, staying plays nothing, leaving re-arms it, and the fourth tick enters and
    // clicks at once, giving MO and CLICK in that order.
    Tick(*button, 150, 220);
    Tick(*button, 151, 220);
    Tick(*button, 10, 10);
    Tick(*button, 150, 220, 1);
    Tick(*button, 150, 220, 1); // Clicked is still 1: no second sound
    EXPECT_EQ(game->Names(), (Names{"MO", "MO", "CLICK"}));
    EXPECT_EQ(button->ChannelMouseOver.get(), game->played[0].channel);

    game->played.clear();
    const auto quiet = Make();
    Point(150, 220);
    Press(1);
    // ManageNoSound mutes a single call: the click is still processed, and NoSound is back at 0
    // afterwards.
    quiet->ManageNoSound();
    EXPECT_EQ(quiet->Clicked, 1);
    EXPECT_EQ(quiet->NoSound, 0);
    quiet->NoSound = 1;
    // Leaves the button first, so that the next tick is a new entry with a new click and would
    // play both sounds if NoSound were ignored.
    Tick(*quiet, 10, 10);
    Tick(*quiet, 150, 220, 1);
    EXPECT_TRUE(game->played.empty());
}

TEST_F(Button, TheDownPictureShowsFortyTicksAndRefusesPressesMeanwhile) {
    struct Case {
        const char* name;
        int clickWhenDown;
        int stayDown;
        int pressTick;
        int accepted;
    };
    // The first press counts as tick 0. With 40 ticks of down picture, a press at tick 39 is still
    // refused and one at tick 40 is accepted. ClickWhenDown lifts the refusal, and StayDown keeps
    // it up even at tick 400.
    const Case cases[] = {
        {"last tick of the down picture", 0, 0, 39, 0},
        {"first tick after it", 0, 0, 40, 1},
        {"clicks when down", 1, 0, 2, 1},
        {"stays down", 0, 1, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto down = Make();
        down->LoadMouseClick("play_down", 200);
        EXPECT_FLOAT_EQ(down->MouseClickDuration, 40.0f);
        down->ClickWhenDown = c.clickWhenDown;
        down->StayDown = c.stayDown;
        game->played.clear();
        Tick(*down, 150, 220, 1);
        // Runs the ticks between the two presses without a press, so Clicked is back at 0 before
        // the second one. With pressTick 2 that is the single tick 1.
        for (int tick = 1; tick < c.pressTick; ++tick) {
            Tick(*down, 150, 220);
        }
        Tick(*down, 150, 220, 1);
        EXPECT_EQ(down->Clicked, c.accepted);
        // An accepted second press gives MO, CLICK, CLICK; a refused one leaves it at MO, CLICK.
        EXPECT_EQ(game->Names().size(), c.accepted != 0 ? 3u : 2u); // the entry and the first click
        EXPECT_EQ(game->Mouse->mh, 0);                              // a refused press is taken all the same
    }
}

TEST_F(Button, ClearClickEndsTheDownStateAtOnce) {
    button->LoadMouseClick("play_down", 200);
    button->StayDown = 1;
    Tick(*button, 150, 220, 1);
    // With StayDown set the down state would not run out by itself, so the next press being
    // accepted shows that ClearClick ended it.
    button->ClearClick();
    EXPECT_EQ(button->MouseClickCounter, 0.0f);
    Tick(*button, 150, 220, 1);
    EXPECT_EQ(button->Clicked, 1);
}

TEST_F(Button, EnterOrSpaceClicksAnOKButtonWhereverThePointerIs) {
    struct Case {
        const char* name;
        int key;
        int okButton;
        int useSpace;
        int clicked;
        int keyLeft;
    };
    // Keys are taken even when they do not click: Space on an OK button with OKButtonUseSpace off
    // gives no click, yet its hit is gone. A button that is not an OK button leaves the key for
    // others.
    const Case cases[] = {
        {"Enter", platform::key::Return, 1, 1, 1, 0},
        {"Space", platform::key::Space, 1, 1, 1, 0},
        {"Space refused, but taken", platform::key::Space, 1, 0, 0, 0},
        {"not an OK button", platform::key::Return, 0, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Key hits live in state shared by the whole test, so leftovers from an earlier case have
        // to go first.
        FlushKeys();
        const auto ok = Make();
        ok->OKButton = c.okButton;
        ok->OKButtonUseSpace = c.useSpace;
        ccPutKeyDown(c.key);
        Tick(*ok, 10, 10);
        EXPECT_EQ(ok->Clicked, c.clicked);
        // A click by key marks the button as hovered too, although the pointer is at (10, 10).
        EXPECT_EQ(ok->MouseOver, c.clicked);
        EXPECT_EQ(KeyHit(c.key), c.keyLeft);
    }
}

TEST_F(Button, TheFirstOKButtonManagedTakesTheKey) {
    const auto second = Make();
    button->OKButton = 1;
    second->OKButton = 1;
    ccPutKeyDown(platform::key::Return);
    Tick(*button, 10, 10);
    // Both are OK buttons and one hit was recorded; the first Manage reads it away, so the second
    // finds none.
    second->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(second->Clicked, 0);
}

TEST_F(Button, ADisabledButtonIsInertOnlyWithoutClickDisabled) {
    button->LoadDisabled("play_disabled");
    // ClickDisabled is on by default, so Disabled alone changes the look and leaves hovering and
    // clicking as they were.
    button->Disabled = 1;
    button->OKButton = 1;
    Tick(*button, 150, 220, 1);
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(button->MouseOver, 1);

    const auto inert = Make();
    inert->LoadDisabled("play_disabled");
    inert->Disabled = 1;
    inert->ClickDisabled = 0;
    inert->OKButton = 1;
    ccPutKeyDown(platform::key::Return);
    Tick(*inert, 150, 220, 1);
    EXPECT_EQ(inert->Clicked, 0);
    EXPECT_EQ(inert->MouseOver, 0);
    // An inert button must not swallow input: press and key are both still there for the next
    // reader.
    EXPECT_EQ(game->Mouse->mh, 1);
    EXPECT_EQ(KeyHit(platform::key::Return), 1);
}

TEST_F(Button, GrowsUnderThePointerAndShrinksAfterItLeaves) {
    button->ScaleOnMOMax = 1.15f;
    std::vector<float> grown;
    for (int tick = 0; tick < 6; ++tick) {
        Tick(*button, 150, 220);
        grown.push_back(button->ScaleOnMO);
    }
    // Growth takes six ticks. The fifth value is still below the maximum and the sixth equals it
    // exactly, so the last step is cut off at the maximum and does not overshoot.
    EXPECT_LT(grown[4], 1.15f);
    EXPECT_EQ(grown[5], 1.15f);
    int ticks = 0;
    // The limit of 100 keeps the test from hanging if the scale never got back to 1. Shrinking is
    // slower than growing: 16 ticks for the same 0.15.
    while (button->ScaleOnMO > 1.0f && ticks < 100) {
        Tick(*button, 10, 10);
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);
    EXPECT_EQ(button->ScaleOnMO, 1.0f);

    // Without a ScaleOnMOMax of its own a button keeps scale 1 under the pointer.
    const auto still = Make();
    Tick(*still, 150, 220);
    EXPECT_EQ(still->ScaleOnMO, 1.0f);
}

TEST_F(Button, AHeldPressRepeatsTheClickWithTheSecondClickSound) {
    // 400 ms until the first repeat are 80 ticks, then 100 ms or 20 ticks between repeats, hence
    // clicks at ticks 0, 80 and 100.
    button->SetupMouseRepeat(400, 100);
    button->SoundClick2 = NamedSound("CLICK2");
    std::vector<int> clickedTicks;
    Tick(*button, 150, 220, 1);
    for (int tick = 0; tick <= 100; ++tick) {
        if (tick > 0) {
            // Moves on to the next tick without releasing the mouse button, so the later clicks
            // come from holding and not from new presses.
            NextTick(); // still held
            button->Manage();
        }
        if (button->Clicked != 0) {
            clickedTicks.push_back(tick);
        }
    }
    EXPECT_EQ(clickedTicks, (std::vector<int>{0, 80, 100}));
    EXPECT_EQ(game->Names(), (Names{"MO", "CLICK", "CLICK2", "CLICK2"}));
}

TEST_F(Button, AFixedGlowStaysWhileOverAndFadesAfterTheLeaving) {
    button->SetFixedGlowOnMO(0.8f, 0.1f, 0);
    Tick(*button, 150, 220);
    Tick(*button, 150, 220);
    EXPECT_FLOAT_EQ(button->Glow, 0.8f);
    // The glow drops by 0.1 in each tick outside, the first one included: 0.8, 0.7, 0.6.
    Tick(*button, 10, 10);
    Tick(*button, 10, 10);
    EXPECT_FLOAT_EQ(button->Glow, 0.6f);
    button->Active = 0; // an inactive button's fixed glow still fades
    button->Manage();
    EXPECT_FLOAT_EQ(button->Glow, 0.5f);
}

// What Draw puts on the screen for each state.
class ButtonDrawing : public Button {
protected:
    // Loads the two remaining state pictures, so each state has an image of its own and a draw
    // call can be matched to its state by pointer.
    ButtonDrawing() {
        button->LoadMouseClick("play_down", 200);
        button->LoadDisabled("play_disabled");
    }

    const platform::Image* Drawn() const { return Calls().empty() ? nullptr : Calls().back().image; }
};

TEST_F(ButtonDrawing, DrawsTheOnePictureOfItsStateAtItsOffsetPlace) {
    struct Case {
        const char* name;
        int over;
        float down;
        int disabled;
        int active;
        int alwaysDraw;
        const platform::Image* picture;
    };
    // The "down" row sets all three states at once and still expects the down picture, so being
    // down outranks both disabled and mouse-over. An inactive button draws nothing and Draw
    // returns 0, unless AlwaysDraw is set.
    const Case cases[] = {
        {"normal", 0, 0, 0, 1, 0, button->image->image.get()},
        {"mouse-over", 1, 0, 0, 1, 0, button->ImageMouseOver->image.get()},
        {"down", 1, 5, 1, 1, 0, button->ImageMouseClick->image.get()},
        {"disabled", 0, 0, 1, 1, 0, button->ImageDisabled->image.get()},
        {"inactive", 1, 0, 0, 0, 0, nullptr},
        {"inactive, drawn anyway", 1, 0, 0, 0, 1, button->ImageMouseOver->image.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        // The state is written straight into the fields, without Manage, so the picture depends on
        // nothing but the values of the case.
        button->MouseOver = c.over;
        button->MouseClickCounter = c.down;
        button->Disabled = c.disabled;
        button->Active = c.active;
        button->AlwaysDraw = c.alwaysDraw;
        button->offx = 5.0f;
        button->Alpha = 0.5f;
        EXPECT_EQ(button->Draw(), c.picture ? 1 : 0);
        ASSERT_EQ(Calls().size(), c.picture ? 1u : 0u);
        if (c.picture) {
            const platform::DrawCall& call = Calls()[0];
            EXPECT_EQ(call.image, c.picture);
            EXPECT_EQ(call.x, 105.0f);
            EXPECT_EQ(call.y, 200.0f);
            EXPECT_EQ(call.state.blend, BlendMode::Alpha);
            EXPECT_EQ(call.state.alpha, 0.5f);
        }
        // Draw adds the offset and sets the alpha for its own call only; a leftover would shift
        // the button further with each frame or fade whatever is drawn next.
        EXPECT_EQ(button->x, 100.0f);
        EXPECT_EQ(platform::GetAlpha(), 1.0f);
    }
}

TEST_F(ButtonDrawing, TheShadowComesFirstAndTheGlowPassLast) {
    button->SetShadow(1, 3.0f, 4.0f, 0.5f);
    button->SetFixedGlowOnMO(0.4f, 0.1f, 0);
    // The fixed glow starts through Manage with the pointer inside, so this tick is needed before
    // there is a glow pass to see.
    Tick(*button, 150, 220);
    recorder->Clear();
    button->Draw();
    ASSERT_GE(Calls().size(), 3u);
    const platform::DrawCall& shadow = Calls()[0];
    EXPECT_EQ(shadow.image, button->ImageMouseOver->image.get());
    // The shadow is the same picture in black, moved by (3, 4) from (100, 200).
    EXPECT_EQ(shadow.x, 103.0f);
    EXPECT_EQ(shadow.y, 204.0f);
    EXPECT_EQ(shadow.state.color, (platform::Rgb{0, 0, 0}));
    EXPECT_EQ(Calls()[1].state.color, (platform::Rgb{}));
    const platform::DrawCall& glow = Calls().back();
    EXPECT_EQ(glow.image, button->ImageMouseOver->image.get());
    EXPECT_EQ(glow.state.blend, BlendMode::Light);
    // The glow strength becomes a grey level: 0.4 x 255 = 102 in each channel.
    EXPECT_EQ(glow.state.color, (platform::Rgb{102, 102, 102}));
    EXPECT_EQ(glow.x, 100.0f);
}

TEST_F(ButtonDrawing, AnAutoGlowPulsesOverTheMouseOverPictureOnlyWhenAskedTo) {
    struct Case {
        int over;
        int onMouseOver;
        bool glowPass;
    };
    // With the last setting at 0 the glow pass disappears under the pointer; with 1 it is drawn
    // there as well.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "over " << c.over << ", on mouse-over " << c.onMouseOver);
        recorder->Clear();
        button->SetAutoGlow(0.2f, 0.6f, 2.0f, c.onMouseOver);
        button->MouseOver = c.over;
        button->Draw();
        ASSERT_EQ(Calls().size(), c.glowPass ? 2u : 1u);
        EXPECT_EQ(Calls().back().state.blend, c.glowPass ? BlendMode::Light : BlendMode::Alpha);
    }
}

TEST_F(ButtonDrawing, AGrownButtonIsScaledAboutItsCentre) {
    button->ScaleOnMO = 1.1f;
    button->Draw();
    ASSERT_EQ(Calls().size(), 1u);
    const platform::DrawCall& call = Calls()[0];
    EXPECT_FLOAT_EQ(call.state.scaleX, 1.1f);
    // At scale 1.1 the 100 x 40 picture covers 110 x 44, so the corner moves left by half of the
    // extra 10 and up by half of the extra 4.
    EXPECT_FLOAT_EQ(call.x, 100.0f - 5.0f);
    EXPECT_FLOAT_EQ(call.y, 200.0f - 2.0f);
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
    EXPECT_EQ(button->ScaleX, 1.0f);
}

// A caption "Go" in an image font whose letters are 8 wide and 16 high, centred on the button at
// (150, 220), in the colour (10, 20, 30) with the inverse colour (200, 0, 0).
class ButtonCaption : public ButtonDrawing {
protected:
    ButtonCaption() {
        button->SetupCaption("Go", std::make_shared<platform::test::FakeFont>(),
                             TColor::Create(10, 20, 30, 1.0f), nullptr, nullptr,
                             TColor::Create(200, 0, 0, 1.0f));
    }

    // Finds the first text call, or null if no text was drawn. The pointer leads into the
    // recorder's own list, so use it before the recorder is cleared or draws again.
    const platform::DrawCall* Text() const {
        for (const platform::DrawCall& call : Calls()) {
            if (call.op == DrawOp::Text) {
                return &call;
            }
        }
        return nullptr;
    }
};

TEST_F(ButtonCaption, StandsCentredOnTheButtonAndMovesWithIt) {
    ASSERT_NE(button->Caption, nullptr);
    EXPECT_EQ(button->Caption->X, 150.0f);
    EXPECT_EQ(button->Caption->Y, 220.0f);
    EXPECT_EQ(button->Caption->Alignment, 1);
    EXPECT_EQ(button->Caption->CentreVertically, 1);
    button->MoveTo(0.0f, 0.0f);
    // The caption holds absolute coordinates, so each move of the button has to carry it along: 0
    // + 100 / 2 = 50.
    EXPECT_EQ(button->Caption->X, 50.0f);
    // Centres the button across the 800 pixel screen and takes 300 as its new y: x becomes 350, so
    // the caption lands at 350 + 50 = 400 and 300 + 20 = 320.
    button->CentreX(300);
    EXPECT_EQ(button->Caption->X, 400.0f);
    EXPECT_EQ(button->Caption->Y, 320.0f);
    button->Kill();
    EXPECT_EQ(button->Caption, nullptr);
}

TEST_F(ButtonCaption, IsDrawnOverThePictureInTheColourOfTheState) {
    struct Case {
        const char* name;
        int over;
        float down;
        int disabled;
        platform::Rgb color;
        float x;
        float y;
    };
    button->CaptionDisabledColor = TColor::Create(1, 2, 3, 1.0f);
    button->SetupCaptionDown(TColor::Create(0, 0, 255, 1.0f), 1.0f, 2.0f, 3.0f);
    // "Go" measures 16 x 16, so centred on (150, 220) it starts at (142, 212), and the offset of 5
    // makes x 147. The down shift of (2, 3) is added on top: (149, 215).
    const Case cases[] = {
        {"normal", 0, 0, 0, {10, 20, 30}, 147, 212},
        {"mouse-over", 1, 0, 0, {200, 0, 0}, 147, 212},
        {"disabled", 0, 0, 1, {1, 2, 3}, 147, 212},
        {"down, shifted", 0, 5, 0, {0, 0, 255}, 149, 215},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        button->MouseOver = c.over;
        button->MouseClickCounter = c.down;
        button->Disabled = c.disabled;
        button->offx = 5.0f;
        button->Draw();
        const platform::DrawCall* text = Text();
        ASSERT_NE(text, nullptr);
        // The text has to be the last call, or the picture would cover it.
        EXPECT_EQ(text, &Calls().back());
        EXPECT_EQ(text->text, "Go");
        EXPECT_EQ(text->state.color, c.color);
        EXPECT_EQ(text->x, c.x);
        EXPECT_EQ(text->y, c.y);
        EXPECT_EQ(platform::GetColor(), (platform::Rgb{}));
    }
}

TEST_F(ButtonCaption, AGrownOrScaledDownCaptionIsDrawnUnroundedAtThatScale) {
    button->SetupCaptionDown(nullptr, 2.0f, 0.0f, 0.0f);
    button->ScaleOnMO = 1.1f;
    button->MouseClickCounter = 5.0f;
    button->Draw();
    ASSERT_NE(Text(), nullptr);
    // The two scales multiply: 1.1 for the grown button times 2.0 for the down caption.
    EXPECT_FLOAT_EQ(Text()->state.scaleX, 2.2f);
    // The rounding setting of the label has to read 1 again after drawing, so a grown frame does
    // not change later ones.
    EXPECT_EQ(button->Caption->RoundCoords, 1);
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
}

TEST_F(ButtonCaption, ADownCaptionInASharedBitmapFontKeepsTheFontsScale) {
    const std::shared_ptr<TBitmapFont> font = ui::test::MakeBlockFont();
    // Starts from a factor other than 1, so that a Draw which simply resets the font to 1 would be
    // caught.
    font->ScaleFactor = 0.5;
    button->SetupCaption("Go", nullptr, TColor::Create(10, 20, 30, 1.0f), nullptr, font, nullptr);
    button->MouseClickCounter = 5.0f;
    struct Case {
        float grown;
        float downScale;
    };
    // Covers growth alone, the down scale alone and both together. The font belongs to others as
    // well, so its factor must come back exactly after each Draw, or their text would change size.
    for (const Case c : {Case{1.1f, 1.0f}, Case{1.0f, 2.0f}, Case{1.1f, 2.0f}}) {
        SCOPED_TRACE(testing::Message() << "grown " << c.grown << ", down scale " << c.downScale);
        button->ScaleOnMO = c.grown;
        button->CaptionDownScale = c.downScale;
        button->Draw();
        EXPECT_EQ(font->ScaleFactor, 0.5);
    }
}

} // namespace
