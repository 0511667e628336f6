#include "ui/list_box.hpp"

#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/box.hpp"
#include "gfx/color.hpp"
#include "platform/fake_font.hpp"
#include "platform/key_table.hpp"
#include "resources/game_image.hpp"
#include "ui/font_style.hpp"
#include "ui/scroll_bar.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The player dialog's list box: made with (10, 5, 0, 1, 500), so a double-click window of 100 ticks, in a
// font 16 high, so rows of 26 pixels in a box at (100, 100) of 200 x 150 that shrinks to 130. Ten names, a
// click sound and the game's channel pool.
class ListBox : public WidgetFixture {
protected:
    ListBox() {
        WriteSound("click");
        MakeChannelPool();
        list = TListBox::Create(10, 5, 0, 1, 500);
        list->SetCoords(100.0f, 100.0f, 200.0f, 150.0f);
        list->SetupFont(std::make_shared<platform::test::FakeFont>(), TColor::Create(255, 255, 255, 1.0f),
                        nullptr, nullptr, nullptr);
        list->Strings = {"Ann", "Bob", "Cid", "Dot", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon"};
        list->SetClickSound(TGameSound::Create(game->SoundPath + "click.wav", 0));
    }

    // A left click at (x, y) in a tick of its own; the button is let go before the next tick.
    void ClickAt(const int x, const int y) {
        Point(x, y);
        Press(1);
        list->Manage();
        game->Mouse->ClearButtons();
    }
    // `ticks` logic ticks without input.
    void Idle(const int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            list->Manage();
        }
    }
    // The middle of the visible slot j.
    static int SlotY(const int j) { return 100 + j * 26 + 13; }

    std::unique_ptr<TListBox> list;
};

TEST_F(ListBox, CreateMeasuresRowsAndCutsTheBoxToWholeRows) {
    EXPECT_FLOAT_EQ(list->DoubleClickTime, 100.0f);
    EXPECT_EQ(list->LineHeight, 26);
    EXPECT_FLOAT_EQ(list->Box->H, 130.0f);
    EXPECT_EQ(list->DisplayLines, 5);
    EXPECT_EQ(list->ClickChannel, nullptr); // the pool plays its sounds

    list->Font->H = 17.5f; // rounds up before the gaps are added
    list->Gap = 6;
    list->Box->H = 100.0f;
    list->CalcLineHeight();
    EXPECT_EQ(list->LineHeight, 30);
    EXPECT_FLOAT_EQ(list->Box->H, 90.0f);
    EXPECT_EQ(list->DisplayLines, 3);
}

TEST_F(ListBox, AClickSelectsTheRowUnderThePointerAndUsesUpTheTicksHits) {
    struct Case {
        const char* name;
        int x;
        int y;
        int index;
    };
    const Case cases[] = {
        {"first row", 150, 101, 0},
        {"second row", 100, 139, 1},
        {"the line between two rows", 150, 126, -1},
        {"left of the box", 99, 139, -1},
        {"the box's right edge", 300, 139, -1},
        {"the last pixel inside", 299, 139, 1},
        {"below the box: rows are not clipped", 150, SlotY(9), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->ClearIndex();
        game->played.clear();
        Point(c.x, c.y);
        Press(1);
        list->Manage();
        EXPECT_EQ(list->Index, c.index);
        EXPECT_EQ(list->Value, c.index == -1 ? "" : list->Strings[std::size_t(c.index)]);
        EXPECT_EQ(game->played.size(), c.index == -1 ? 0u : 1u);
        EXPECT_EQ(game->Mouse->mh, 0);
        EXPECT_EQ(game->Mouse->h1, 0);
        Idle(100);
    }
}

TEST_F(ListBox, ASecondClickOnTheRowWithinTheWindowIsADoubleClick) {
    ClickAt(150, SlotY(1));
    Idle(98);
    ClickAt(150, SlotY(1)); // 99 ticks after the first: the last tick of the window
    EXPECT_EQ(list->DoubleClicked, 1);
    EXPECT_EQ(game->Names(), (Names{"CLICK"})); // a double-click is silent
    ClickAt(150, SlotY(1));                     // right after a double-click: an ordinary click
    EXPECT_EQ(game->Names().size(), 2u);
    EXPECT_EQ(list->GetDoubleClicked(), 1);
    EXPECT_EQ(list->DoubleClicked, -1);
    ClickAt(150, SlotY(1)); // no window was open while the double-click waited
    EXPECT_EQ(list->DoubleClicked, -1);

    Idle(1);
    ClickAt(150, SlotY(2)); // another row inside the window: an ordinary click that opens a new one
    EXPECT_EQ(list->DoubleClicked, -1);
    EXPECT_EQ(list->Index, 2);
    Idle(99);
    ClickAt(150, SlotY(2)); // 100 ticks after: too late
    EXPECT_EQ(list->DoubleClicked, -1);
    EXPECT_EQ(game->Names().size(), 5u);
}

TEST_F(ListBox, SelectionScrollsIntoViewWithinTheLimit) {
    list->Limit = 7;
    list->SetIndex(9);
    EXPECT_EQ(list->TopIndex, 3);
    EXPECT_EQ(list->GetTempLimit(), 10);
    EXPECT_EQ(list->GetIndexY(), 100 + 6 * 26);
    list->SetIndex(2);
    EXPECT_EQ(list->TopIndex, 2);
    EXPECT_EQ(list->Value, "Cid");
    list->SetIndex(-1);
    EXPECT_EQ(list->TopIndex, 2);
    EXPECT_EQ(list->Value, "");
    EXPECT_EQ(list->GetIndexY(), 0);

    ClickAt(150, SlotY(0)); // the first visible slot is row 2
    EXPECT_EQ(list->Index, 2);
    ClickAt(150, SlotY(7)); // past the limit: nothing
    EXPECT_EQ(list->Index, 2);
}

TEST_F(ListBox, SetTopIndexKeepsAFullPageInView) {
    list->Limit = 7;
    const std::pair<int, int> cases[] = {{-4, 0}, {2, 2}, {3, 3}, {8, 3}};
    for (const auto& [asked, top] : cases) {
        list->SetTopIndex(asked);
        EXPECT_EQ(list->TopIndex, top) << asked;
    }
}

TEST_F(ListBox, HeldArrowKeysMoveTheSelectionWithRepeatAndStopAtTheEnds) {
    list->Strings = {"Ann", "Bob", "Cid"};
    list->Limit = 2;
    std::vector<std::pair<int, int>> moves; // (tick, index) whenever the selection moved
    ccPutKeyDown(platform::key::Down);
    for (int tick = 0; tick < 130; ++tick) {
        const int before = list->Index;
        list->Manage();
        if (list->Index != before) {
            moves.emplace_back(tick, list->Index);
        }
    }
    // The press, then 400 ms (80 ticks) to the first repeat and 100 ms (20 ticks) to the next; the third
    // repeat finds the last row.
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{0, 0}, {80, 1}, {100, 2}}));
    EXPECT_EQ(game->Names().size(), 3u);
    EXPECT_EQ(list->TopIndex, 1);

    ccPutKeyUp(platform::key::Down);
    list->SetIndex(0);
    ccPutKeyDown(platform::key::Up);
    Idle(100);
    EXPECT_EQ(list->Index, 0);
    EXPECT_EQ(list->TopIndex, 0);
    EXPECT_EQ(game->Names().size(), 3u);
    ccPutKeyUp(platform::key::Up);

    list->ArrowKeysMoveHighlight = 0;
    ccPutKeyDown(platform::key::Down);
    list->Manage();
    EXPECT_EQ(list->Index, 0);
}

TEST_F(ListBox, ADownTapAfterTheOwnerReselectsTheFirstRowMovesAtOnce) {
    list->Strings = {"Ann", "Bob", "Cid"};
    list->SetIndex(1);
    ccPutKeyDown(platform::key::Down);
    Idle(100); // onto the last row and held there into the repeats
    ASSERT_EQ(list->Index, 2);
    ccPutKeyUp(platform::key::Down);
    Idle(1);
    list->SetIndex(0);
    ccPutKeyDown(platform::key::Down);
    list->Manage();
    EXPECT_EQ(list->Index, 1);
    ccPutKeyUp(platform::key::Down);
}

TEST_F(ListBox, AnEmptyListSelectsNothingAndDrawsOnlyItsBox) {
    list->Strings.clear();
    ClickAt(150, SlotY(0));
    ccPutKeyDown(platform::key::Down);
    list->Manage();
    EXPECT_EQ(list->Index, -1);
    EXPECT_EQ(game->Mouse->mh, 0);
    list->Draw();
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].op, platform::DrawOp::Rect);
    EXPECT_EQ(Calls()[0].height, 130.0f);
}

TEST_F(ListBox, DrawsTheHighlightUnderTheVisibleRowsInTheirColours) {
    list->Limit = 3;
    list->Font->InverseColor = TColor::Create(0, 0, 0, 1.0f);
    list->LockedColor = TColor::Create(90, 90, 90, 0.5f);
    list->LockedArray = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    list->HighlightTopBorder = 2;
    list->SetIndex(1);
    list->Draw();
    // The box, the highlight, then the three rows.
    ASSERT_EQ(Calls().size(), 5u);
    EXPECT_EQ(Calls()[1].op, platform::DrawOp::Rect);
    EXPECT_EQ(Calls()[1].y, 128.0f);
    EXPECT_EQ(Calls()[1].height, 24.0f);
    EXPECT_EQ(Calls()[1].state.color, (platform::Rgb{0, 0, 150}));
    const std::vector<std::pair<std::string, platform::Rgb>> rows = {
        {"Ann", {255, 255, 255}}, {"Bob", {0, 0, 0}}, {"Cid", {90, 90, 90}}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const platform::DrawCall& call = Calls()[2 + row];
        EXPECT_EQ(call.text, rows[row].first);
        EXPECT_EQ(call.x, 110.0f);
        EXPECT_EQ(call.y, 105.0f + float(row) * 26.0f);
        EXPECT_EQ(call.state.color, rows[row].second);
    }
    EXPECT_FLOAT_EQ(Calls()[4].state.alpha, 0.5f);
    EXPECT_EQ(platform::CurrentDrawState().color, (platform::Rgb{255, 255, 255}));
    EXPECT_FLOAT_EQ(platform::CurrentDrawState().alpha, 1.0f);
}

TEST_F(ListBox, CentredShadowedRowsAtAScale) {
    list->Centred = 1;
    list->Limit = 1;
    list->Scale = 2.0f;
    list->LineYOffset = 2;
    list->Font->Shadow = TShadow::Create(1.0f, 1.0f, 0.5f);
    list->Draw();
    ASSERT_EQ(Calls().size(), 3u);       // the box, the shadow pass and the text
    EXPECT_EQ(Calls()[0].width, 200.0f); // the box itself is never scaled
    EXPECT_EQ(Calls()[2].text, "Ann");
    // Anchored at 100 + (5 + 2) x 2; the centring keeps the doubled text's middle where the plain one's is.
    EXPECT_EQ(Calls()[2].y, 114.0f - 8.0f);
    EXPECT_FLOAT_EQ(Calls()[2].state.scaleX, 2.0f);
    EXPECT_EQ(Calls()[2].x, 100.0f + 200.0f - 24.0f); // centred on 300 by its scaled width of 48
    EXPECT_FLOAT_EQ(platform::CurrentDrawState().scaleX, 1.0f);
}

TEST_F(ListBox, AScrollBarDecidesTheFirstRowAndFollowsTheSelection) {
    WritePicture("knob", 20, 30, "data/graphics/");
    list->Limit = 5;
    list->ScrollBar = TScrollBar::Create(TGameImage::Create(game->ImagePath + "knob.png", -1, 0), 130, 5.0,
                                         300.0f, 100.0f, 1);
    list->SetIndex(7);
    EXPECT_EQ(list->TopIndex, 3);
    EXPECT_EQ(list->ScrollBar->SliderPosition, 60);
    EXPECT_EQ(list->ScrollBar->Value, 3);
    list->ScrollBar->ValuePrecise = 1.0;
    list->ScrollBar->ValueRound();
    list->Manage();
    EXPECT_EQ(list->TopIndex, 1);
}

TEST_F(ListBox, WithoutAChannelPoolTheClickPlaysOnItsOwnChannelUntilKilled) {
    game->Channels = nullptr;
    const auto own = TListBox::Create(10, 5, 0, 1, 500);
    ASSERT_NE(own->ClickChannel, nullptr);
    own->ClickSound = list->ClickSound;
    own->PlayClick();
    ASSERT_EQ(game->played.size(), 1u);
    EXPECT_EQ(game->played[0].channel, own->ClickChannel.get());
    own->Kill();
    EXPECT_EQ(own->ClickChannel, nullptr);
    EXPECT_TRUE(own->Strings.empty());
    EXPECT_EQ(own->HighlightCol, nullptr);
}

} // namespace
