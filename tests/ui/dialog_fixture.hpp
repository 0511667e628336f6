#pragma once

#include "gfx/color.hpp"
#include "platform/image.hpp"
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
        Game->IgnoreEscapeKey = 0;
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

