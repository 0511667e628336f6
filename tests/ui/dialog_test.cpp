#include "ui/dialog.hpp"

#include "common/errors.hpp"
#include "common/shadow.hpp"
#include "dialog_fixture.hpp"
#include "gfx/animation.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "gfx/sprite.hpp"
#include "resources/game_image.hpp"
#include "ui/label.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DrawOp;

class Dialog : public DialogFixture {
protected:
    // A caption-only dialog of a fixed w x h at (left, top), not centred.
    std::shared_ptr<TDialog> Placed(const int width, const int height, const int left, const int top) {
        auto dialog = std::make_shared<TDialog>();
        dialog->Init("", nullptr, width, height, left, top);
        dialog->Centre = 0;
        return dialog;
    }
};

TEST_F(Dialog, ClosingAtOnceGivesTheResultAndTheEscapeKeyBack) {
    TDialog dialog;
    dialog.Init("Saved", nullptr, 300, 151, 0, 0);
    dialog.Start();
    EXPECT_EQ(dialog.Active, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    EXPECT_EQ(dialog.Manage(), 1);
    EXPECT_EQ(dialog.CloseResult, 0);
    EXPECT_EQ(dialog.Close(1), 1);
    EXPECT_EQ(dialog.Active, 0);
    EXPECT_EQ(dialog.CloseResult, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(dialog.Manage(), 0);
    EXPECT_EQ(dialog.Draw(), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Dialog, TheEscapeFlagAfterTheDialogEnds) {
    struct Case {
        const char* name;
        int before;
        int reenable;
        bool startTwice;
        bool kill; // killed while open instead of closed
        int after;
    };
    const Case cases[] = {
        {"closed", 0, 1, false, false, 0},
        {"the owner had raised it", 1, 1, false, false, 1},
        {"started twice", 0, 1, true, false, 0},
        {"not re-enabled", 0, 0, false, false, 1},
        {"killed while open", 0, 1, false, true, 0},
        {"killed while open, not re-enabled", 0, 0, false, true, 1},
        {"started twice, then killed", 0, 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->IgnoreEscapeKey = c.before;
        TDialog dialog;
        dialog.Init("Sure?", nullptr, 0, 100, 0, 0);
        dialog.ReenableEscapeKey = c.reenable;
        dialog.Start();
        if (c.startTwice) {
            dialog.Start();
        }
        EXPECT_EQ(game->IgnoreEscapeKey, 1);
        c.kill ? dialog.Kill() : dialog.Close(1);
        EXPECT_EQ(dialog.Active, 0);
        EXPECT_EQ(game->IgnoreEscapeKey, c.after);
    }
}

TEST_F(Dialog, NestedDialogsHandTheEscapeFlagBackInTurn) {
    TDialog outer;
    outer.Init("Players", nullptr, 0, 100, 0, 0);
    TDialog inner;
    inner.Init("Delete?", nullptr, 0, 100, 0, 0);
    outer.Start();
    inner.Start();
    EXPECT_EQ(inner.OldIgnoreEscapeKey, 1);
    inner.Close(-1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    EXPECT_EQ(outer.Active, 1);
    outer.Close(1);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
}

TEST_F(Dialog, IsCentredOnTheScreenUnlessToldOtherwise) {
    TDialog dialog;
    dialog.Init("", nullptr, 300, 151, 7, 9);
    dialog.CalcAll();
    EXPECT_EQ(dialog.x, 250);
    EXPECT_EQ(dialog.y, 224);
    dialog.Centre = 0;
    dialog.x = 7;
    dialog.CalcAll();
    EXPECT_EQ(dialog.x, 7);
}

TEST_F(Dialog, AFreeWidthFollowsTheCaption) {
    TDialog dialog;
    dialog.Init(CaptionOfWidth(100), nullptr, 0, 90, 0, 0);
    BlockCaption(dialog);
    EXPECT_EQ(dialog.FixedWidth, 0);
    EXPECT_EQ(dialog.w, 140);
    EXPECT_EQ(dialog.h, 90);
    EXPECT_EQ(dialog.x, 330);
    EXPECT_EQ(dialog.Caption->X, 400.0f);
    EXPECT_EQ(dialog.Caption->Y, 275.0f); // the top border, not wrapped
}

TEST_F(Dialog, TheBackgroundPictureGivesTheSizeAndIsHeldByItsCorner) {
    TDialog dialog;
    const auto picture = Picture(400, 150);
    picture->MidHandle(true);
    dialog.Init(CaptionOfWidth(600), picture, 0, 0, 0, 0);
    BlockCaption(dialog);
    EXPECT_EQ(picture->HandleX(), 0.0f);
    EXPECT_EQ(picture->HandleY(), 0.0f);
    EXPECT_EQ(dialog.w, 400);
    EXPECT_EQ(dialog.h, 150);
    EXPECT_EQ(dialog.x, 200);
    EXPECT_EQ(dialog.y, 225);
    EXPECT_EQ(dialog.Caption->X, 400.0f);
    EXPECT_EQ(dialog.Caption->Y, 245.0f);
    EXPECT_EQ(dialog.Caption->WordWrap, 0); // a free width never wraps, however long the caption
}

TEST_F(Dialog, AFixedWidthWrapsACaptionThatDoesNotFit) {
    struct Case {
        const char* name;
        int width;
        int wordWrapWidth; // 0: SetWordWrap is not called
        int captionWidth;
        int wrap;
    };
    const Case cases[] = {
        {"wider than the width less the borders", 300, 0, 320, 260},
        {"fits within the borders", 300, 0, 260, 0},
        {"the wrap width rules, not the dialog's", 170, 200, 150, 0},
        {"wider than the wrap width", 170, 200, 250, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDialog dialog;
        dialog.Init(CaptionOfWidth(c.captionWidth), nullptr, c.width, 100, 0, 0);
        if (c.wordWrapWidth != 0) {
            dialog.SetWordWrap(c.wordWrapWidth);
        }
        BlockCaption(dialog);
        EXPECT_EQ(dialog.w, c.width);
        EXPECT_EQ(dialog.Caption->WordWrap, c.wrap);
    }
}

TEST_F(Dialog, AWrappedCaptionIsCentredDownTheDialog) {
    const auto dialog = Placed(100, 151, 0, 200);
    dialog->Caption->Text = "aaaaa bbbbb ccccc ddddd eeeee";
    BlockCaption(*dialog);
    ASSERT_EQ(dialog->Caption->WordWrap, 60);
    ASSERT_EQ(dialog->Caption->H, 60.0f);
    EXPECT_EQ(dialog->Caption->X, 50.0f);
    EXPECT_EQ(dialog->Caption->Y, 245.0f); // 200 + 75 - 30
}

TEST_F(Dialog, AnExplicitCaptionPlaceAndTheOffsetsWin) {
    const auto dialog = Placed(200, 100, 100, 100);
    dialog->CaptionOX = 30;
    dialog->CaptionOffsetX = 5;
    dialog->CaptionOffsetY = -4;
    BlockCaption(*dialog);
    EXPECT_EQ(dialog->Caption->X, 35.0f);
    EXPECT_EQ(dialog->Caption->Y, -4.0f);
    dialog->CaptionOX = 0;
    dialog->CaptionCentreVert = 1;
    dialog->CalcAll();
    EXPECT_EQ(dialog->Caption->X, 205.0f);
    EXPECT_EQ(dialog->Caption->Y, 140.0f); // 100 + 50 - 6 - 4
}

TEST_F(Dialog, DrawsItsBoxWithShadowAndTheHighlightEdge) {
    const auto dialog = Placed(200, 80, 100, 50);
    dialog->Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    dialog->Start();
    recorder->Clear();
    EXPECT_EQ(dialog->Draw(), 1);
    const auto& calls = Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0].op, DrawOp::Rect);
    EXPECT_EQ(calls[0].x, 103.0f);
    EXPECT_EQ(calls[0].y, 53.0f);
    EXPECT_EQ(calls[0].state.color, (platform::Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.4f);
    EXPECT_EQ(calls[1].op, DrawOp::Rect);
    EXPECT_EQ(calls[1].x, 100.0f);
    EXPECT_EQ(calls[1].width, 200.0f);
    EXPECT_EQ(calls[1].height, 80.0f);
    EXPECT_EQ(calls[1].state.color, (platform::Rgb{150, 150, 150}));
    EXPECT_EQ(calls[1].state.alpha, 1.0f);
    for (int i : {2, 3}) {
        EXPECT_EQ(calls[std::size_t(i)].op, DrawOp::Line);
        EXPECT_EQ(calls[std::size_t(i)].state.color, (platform::Rgb{255, 255, 255}));
        EXPECT_FLOAT_EQ(calls[std::size_t(i)].state.alpha, 0.5f);
    }
    using Ends = std::vector<platform::Point>;
    EXPECT_EQ(calls[2].points, (Ends{{100.0f, 50.0f}, {299.0f, 50.0f}}));
    EXPECT_EQ(calls[3].points, (Ends{{100.0f, 50.0f}, {100.0f, 129.0f}}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(Dialog, ABackgroundPictureIsDrawnByItsCornerWithoutHighlightWhenAsked) {
    TDialog dialog;
    dialog.Init("", Picture(400, 150), 0, 0, 0, 0);
    dialog.DrawHighlight = 0;
    dialog.Start();
    dialog.Draw();
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls()[0].op, DrawOp::Image);
    EXPECT_EQ(Calls()[0].x, 200.0f);
    EXPECT_EQ(Calls()[0].y, 225.0f);
    for (const auto& call : Calls()) {
        EXPECT_NE(call.op, DrawOp::Line);
    }
}

TEST_F(Dialog, SlidesInFromTheRightEdge) {
    struct Case {
        const char* name;
        int sine;
        float halfway;
    };
    const Case cases[] = {
        {"linear", 0, 300.0f},
        {"eased", 1, 600.0f * (1.0f - std::sin(3.14159265f / 4.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = Placed(400, 100, 200, 0);
        dialog->SetTransitions(500, 0, 0.0f, 0, 2, c.sine);
        dialog->Start();
        EXPECT_EQ(dialog->Transitioning, 1);
        EXPECT_FLOAT_EQ(dialog->OffsetX, 600.0f);
        for (int tick = 0; tick < 50; ++tick) {
            dialog->Manage();
        }
        EXPECT_NEAR(dialog->OffsetX, c.halfway, 0.01f);
        for (int tick = 0; tick < 50; ++tick) {
            dialog->Manage();
        }
        EXPECT_EQ(dialog->Transitioning, 0);
        EXPECT_EQ(dialog->OffsetX, 0.0f);
    }
}

TEST_F(Dialog, ARandomSlideBecomesOneOfTheFourEdges) {
    for (int i = 0; i < 20; ++i) {
        TDialog dialog;
        dialog.Init("", nullptr, 0, 100, 0, 0);
        dialog.Slide = 5;
        dialog.Start();
        EXPECT_GE(dialog.Slide, 1);
        EXPECT_LE(dialog.Slide, 4);
        dialog.SetSlide(5, 0);
        EXPECT_GE(dialog.Slide, 1);
        EXPECT_LE(dialog.Slide, 4);
        EXPECT_EQ(dialog.Caption->RoundCoords, 0);
    }
}

TEST_F(Dialog, AClosingTransitionFinishesTheDialogOnItsLastTick) {
    MakeChannelPool();
    const auto dialog = Placed(200, 100, 0, 0);
    dialog->ActivateSound = std::make_shared<TGameSound>();
    dialog->ActivateSound->name = "CHIME";
    dialog->SetTransitions(50, 100, 0.5f, 1, 0, 0);
    dialog->Start();
    for (int tick = 0; tick < 10; ++tick) {
        EXPECT_EQ(dialog->Manage(), 1);
    }
    ASSERT_EQ(dialog->Transitioning, 0);
    ASSERT_NE(dialog->FadeChannel, nullptr);
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"CHIME"}));
    EXPECT_EQ(dialog->Close(1), 0);
    EXPECT_EQ(dialog->Transitioning, 2);
    for (int tick = 0; tick < 10; ++tick) {
        dialog->Manage();
    }
    EXPECT_FLOAT_EQ(dialog->FadeChannel->OriginalVolume, 0.5f);
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->CloseResult, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    for (int tick = 0; tick < 9; ++tick) {
        dialog->Manage();
    }
    EXPECT_EQ(dialog->Manage(), 1);
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(dialog->CloseResult, 1);
    EXPECT_EQ(dialog->FadeChannel->OriginalVolume, 0.0f);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(dialog->Manage(), 0);
}

TEST_F(Dialog, TheHeaderPictureComesFromTheImageFolder) {
    WritePicture("banner", 60, 20, "data/graphics/");
    TDialog dialog;
    dialog.Init("", nullptr, 0, 100, 0, 0);
    dialog.HeaderLoad("banner", 400.0f, 100.0f);
    ASSERT_NE(dialog.Header, nullptr);
    EXPECT_EQ(dialog.Header->x, 400.0f);
    EXPECT_EQ(dialog.Header->image->midhandled, 1);
    EXPECT_EQ(FatalMessage([&] { dialog.HeaderLoad("nothing", 0.0f, 0.0f); }),
              "Error loading bitmap " + game->ImagePath + "nothing.png");
}

TEST_F(Dialog, KillDropsTheSharedParts) {
    TDialog dialog;
    dialog.Init("Bye", Picture(40, 40), 0, 0, 0, 0);
    dialog.Shadow = TShadow::Create(3.0f, 3.0f, 0.4f);
    dialog.SlideInSound = std::make_shared<TGameSound>();
    dialog.Kill();
    EXPECT_EQ(dialog.Background, nullptr);
    EXPECT_EQ(dialog.Shadow, nullptr);
    EXPECT_EQ(dialog.DialogColor, nullptr);
    EXPECT_EQ(dialog.SlideInSound, nullptr);
    ASSERT_NE(dialog.Caption, nullptr);
    EXPECT_EQ(dialog.Caption->Color, nullptr);
}

} // namespace
