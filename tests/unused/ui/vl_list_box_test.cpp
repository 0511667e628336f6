/*
 * Drives the scrolling list box with fake mouse clicks, then reads back its fields, the sounds the
 * game recorded and the draw calls the recorder kept. The fixture builds one box that each test
 * then reshapes. ClickSlot sends input through Manage, and DrawnTexts picks the texts out of what
 * Draw emitted. Calling Manage without a press lets time pass for the double-click check.
 */
#include "unused/ui/vl_list_box.hpp"

#include "gfx/box.hpp"
#include "gfx/color.hpp"
#include "platform/fake_font.hpp"
#include "ui/font_style.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The save-file dialog's list box, made with (10, 5, 0, 1, 500): rows of 26 pixels (a font 16 high) in a
// box at (100, 100) of 200 x 208, five entries shown as entries 0 to 4, and a click sound.
class ScrollingListBox : public WidgetFixture {
protected:
    ScrollingListBox() {
        WriteSound("click");
        list = VLListBox::Create(10, 5, 0, 1, 500);
        list->SetCoords(100.0f, 100.0f, 200.0f, 208.0f);
        list->SetupFont(std::make_shared<platform::test::FakeFont>(), TColor::Create(255, 255, 255, 1.0f),
                        nullptr);
        list->Strings = {"one", "two", "three", "four", "five"};
        list->EndList = 4;
        list->ClickSound = TGameSound::Create(game->SoundPath + "click.wav", 0);
    }

    // A left click on row slot j in a tick of its own.
    void ClickSlot(const int slot) {
        // The 13 is half a row: slot 2 is clicked at y = 100 + 52 + 13 = 165, the middle of its
        // row.
        Point(150, 100 + slot * 26 + 13);
        Press(1);
        list->Manage();
        // Without this the idle calls to Manage in the tests would still see the button down.
        game->Mouse->ClearButtons();
    }
    Texts DrawnTexts() const {
        Texts texts;
        for (const platform::DrawCall& call : Calls()) {
            if (call.op == platform::DrawOp::Text) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    std::shared_ptr<VLListBox> list;
};

TEST_F(ScrollingListBox, QuickClicksOnOneEntrySelectThenDoubleClickEachTime) {
    EXPECT_EQ(list->LineHeight, 26);
    EXPECT_FLOAT_EQ(list->DoubleClickTime, 100.0f);
    ClickSlot(2);
    EXPECT_EQ(list->Index, 2);
    EXPECT_EQ(list->Value, "three");
    EXPECT_EQ(list->DoubleClicked, -1);
    ASSERT_EQ(game->played.size(), 1u);
    EXPECT_EQ(game->played[0].channel, list->ClickChannel.get());
    EXPECT_EQ(game->Mouse->mh, 0);
    // Each further quick click counts as a double click, not just every second one. DoubleClicked
    // is reset by hand so that the second pass cannot succeed on the first pass's value.
    for (int click = 0; click < 2; ++click) {
        ClickSlot(2);
        EXPECT_EQ(list->DoubleClicked, 2);
        list->DoubleClicked = -1;
    }
    EXPECT_EQ(game->played.size(), 1u);
    // 100 idle ticks use up the DoubleClickTime of 100, so the next click on the same entry
    // selects again and plays a second sound.
    for (int tick = 0; tick < 100; ++tick) {
        list->Manage();
    }
    ClickSlot(2);
    EXPECT_EQ(list->DoubleClicked, -1);
    EXPECT_EQ(game->played.size(), 2u);
}

TEST_F(ScrollingListBox, TheWindowScrollsTheEntriesAndTheHighlight) {
    list->StartList = 2;
    list->EndList = 4;
    // With the window starting at entry 2, slot 1 holds entry 2 + 1 = 3.
    ClickSlot(1);
    EXPECT_EQ(list->Index, 3);
    EXPECT_EQ(list->Value, "four");
    list->Draw();
    EXPECT_EQ(DrawnTexts(), (Texts{"three", "four", "five"}));
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].op, platform::DrawOp::Rect); // the highlight, under the texts
    EXPECT_EQ(Calls()[1].y, 126.0f);
    EXPECT_EQ(Calls()[2].x, 110.0f);
    EXPECT_EQ(Calls()[2].y, 105.0f);

    recorder->Clear();
    list->SetIndex(0); // scrolled out of the window: no highlight
    list->Draw();
    // The first call and the three texts remain; the highlight would have been a fifth call.
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(ScrollingListBox, NothingPastTheListIsReadShownOrSelected) {
    struct Case {
        const char* name;
        Texts strings;
        int start;
        int end;
        int slot;
        int index;
        Texts drawn;
    };
    // With a start of -1, slot 0 stands for entry -1 and selects nothing, while slot 2 stands for
    // -1 + 2 = 1. A window ending past the list draws nothing, yet a click on a real entry still
    // selects it.
    const Case cases[] = {
        {"an empty list", {}, 0, -1, 0, -1, {}},
        {"a new list box's window past the end", {"one", "two"}, 0, VLListBox::LastItemInList, 3, -1, {}},
        {"a window past the end, on an entry", {"one", "two"}, 0, 7, 1, 1, {}},
        {"a window before the start", {"one", "two"}, -1, 1, 0, -1, {"one", "two"}},
        {"the window's entry before the start", {"one", "two"}, -1, 1, 2, 1, {"one", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->Strings = c.strings;
        list->StartList = c.start;
        list->EndList = c.end;
        list->ClearIndex();
        game->played.clear();
        ClickSlot(c.slot);
        EXPECT_EQ(list->Index, c.index);
        EXPECT_EQ(game->played.size(), c.index == -1 ? 0u : 1u);
        EXPECT_EQ(game->Mouse->mh, 0);
        recorder->Clear();
        list->Draw();
        EXPECT_EQ(DrawnTexts(), c.drawn);
        // Keeps a click in the next case from counting as the second half of a double click.
        for (int tick = 0; tick < 100; ++tick) {
            list->Manage();
        }
    }
    // The last case left two strings, so 5 lies past the end.
    list->SetIndex(5);
    EXPECT_EQ(list->Value, "");
}

TEST_F(ScrollingListBox, KillDropsTheListAndTheChannel) {
    list->Kill();
    EXPECT_TRUE(list->Strings.empty());
    EXPECT_EQ(list->ClickChannel, nullptr);
    EXPECT_EQ(list->HighlightCol, nullptr);
    EXPECT_EQ(list->Box->Color, nullptr);
}

} // namespace
