#pragma once

#include "common/host_input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/color.hpp"
#include "platform/image.hpp"
#include "resources/image_bank.hpp"
#include "ui/block_bitmap_font.hpp"
#include "ui/dialog.hpp"
#include "ui/label.hpp"
#include "widget_fixture.hpp"

#include <memory>
#include <string>

// The dialogs' world: the widgets' world with the game's Escape flag down, the menu sounds, and captions
// in the block bitmap font (every character 10 pixels wide, one line 12 high).
class DialogFixture : public WidgetFixture {
protected:
    DialogFixture() {
        WriteSound("buttonmo");
        WriteSound("buttonclick");
        game->IgnoreEscapeKey = 0;
    }

    // The caption in the block font, white; the layout follows as it does for every caption change.
    void BlockCaption(TDialog& dialog) const {
        dialog.SetupCaption(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, blockFont);
    }

    // A blank picture of w x h, as the image bank would hold it.
    static std::shared_ptr<platform::Image> Picture(const int w, const int h) {
        return platform::Image::CreateBlank(w, h);
    }

    // A caption that measures `width` pixels in the block font.
    static std::string CaptionOfWidth(const int width) { return std::string(std::size_t(width / 10), 'x'); }

    std::shared_ptr<TBitmapFont> blockFont = ui::test::MakeBlockFont();
};

// The ready-made dialogs' world: the button pictures "OK", "Yes", "No", "Continue" and "NewGame" (80 x 40,
// with their "MO" pictures) and the image bank's dialog pictures "input" (300 x 120) and "inputlong"
// (400 x 150), and a millisecond clock that stands still until a test moves it.
class ReadyDialogFixture : public DialogFixture {
protected:
    ReadyDialogFixture() {
        for (const char* name : {"ok", "yes", "no", "continue", "newgame"}) {
            WritePicture(name, 80, 40);
            WritePicture(std::string(name) + "mo", 80, 40);
        }
        WritePicture("input", 300, 120, "data/graphics/");
        WritePicture("inputlong", 400, 150, "data/graphics/");
        images() = std::make_unique<TImageBank>();
        images()->SetPath(game->ImagePath);
        images()->Load("input", "", -1, 0);
        images()->Load("inputlong", "", -1, 0);
        WireGameClock([this] { return clockNow; });
    }
    ~ReadyDialogFixture() override {
        WireGameClock({});
        images() = std::move(savedImages_);
    }

    // One logic tick's key press.
    static void Key(const int key) { ccPutKeyDown(key); }
    // Nothing is left over for the owner: no key hit, no typed character, no mouse press.
    static bool InputDrained() {
        for (int key = 0; key < ccKeyCount; ++key) {
            if (inputState().Keys[std::size_t(key)] != 0) {
                return false;
            }
        }
        return HostInput()->MouseRecord()->mh == 0 && GetChar() == 0;
    }

    std::uint32_t clockNow = 1000; // the game's millisecond clock

private:
    std::unique_ptr<TImageBank> savedImages_ = std::move(images());
};
