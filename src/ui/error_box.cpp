/*
 * Shows a message and blocks until the player answers. ccDialogOK picks the system alert or its
 * own box, wraps the text once, then redraws the frame in a loop that polls for input.
 * vlUseDialogOKForErrors routes error messages into the same function through a hook.
 */
#include "ui/error_box.hpp"

#include "common/drawing.hpp"
#include "common/errors.hpp"
#include "common/input.hpp"
#include "common/screen_size.hpp"
#include "common/strings.hpp"
#include "common/text_drawing.hpp"
#include "common/word_wrap.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/font.hpp"
#include "ui/image_fonts.hpp"

#include <vector>

namespace {

constexpr int kMargin = 10;
constexpr float kShadowOffset = 4.0f;
constexpr int kErrorBoxWidth = 600;
constexpr int kErrorBoxHeight = 100;
const std::string kPrompt = "<press any key>";

struct TBoxFrame {
    int left;
    int top;
    int width;
    int height;
};

void DrawFrame(const TBoxFrame& box, const std::vector<std::string>& lines) {
    const float left = float(box.left);
    const float top = float(box.top);
    const float width = float(box.width);
    const float height = float(box.height);
    platform::SetColor(0, 0, 0);
    // The shadow goes first, so the box covers all but a 4-pixel strip at the right and bottom.
    ccDrawRect(left + kShadowOffset, top + kShadowOffset, width, height);
    platform::SetColor(150, 150, 150);
    ccDrawRect(left, top, width, height);
    platform::SetColor(220, 220, 200);
    ccDrawRectOutline(box.left, box.top, box.width, box.height);
    platform::SetColor(0, 220, 220);
    textDrawingState().ccShadowTextDepthX = 1.0f;
    textDrawingState().ccShadowTextDepthY = 1.0f;
    const float centre = float(ScreenWidth / 2);
    ccShadowTextWrapped(centre, top + float(kMargin), lines, 1, 0);
    platform::SetColor(0, 220, 0);
    // The prompt is placed up from the bottom edge: with a height of 100 and a text height of 18
    // it starts 72 below the top.
    ccShadowText(centre, top + height - float(platform::TextHeight() + kMargin), kPrompt, 1);
    ccFlip();
}

// A key hit settles it without asking the mouse; the flush after the loop clears both.
bool Answered() {
    return ccAnyKeyPressed() != 0 || ccMouseHit() != 0;
}

} // namespace

int ccDialogOK(const std::string& text, const int width, const int height) {
    const std::function<bool()>& windowShown = ccDialogOKWindowShown();
    if (!windowShown || !windowShown() || !FontCalibri16) {
        ccShowAlert(text);
        return 0;
    }
    // Centring takes half the spare space: a 600-wide box on a 1024-wide screen starts at 212. A
    // box larger than the screen gets a negative corner.
    const TBoxFrame box{(ScreenWidth - width) / 2, (ScreenHeight - height) / 2, width, height};
    ccRestoreSolidMode();
    // The drawing layer has no font of its own: the box writes in the game's smallest image font.
    platform::SetImageFont(FontCalibri16);
    // Wrapping measures with the current font, so it follows SetImageFont. The margin comes off
    // both sides: a width of 600 leaves 580 for text.
    const std::vector<std::string> lines =
        ccWordWrapArray(ccSplitStringIntoLines(text), width - 2 * kMargin, nullptr, 1.0f);
    ccFlushAll();
    while (!Answered()) {
        DrawFrame(box, lines);
    }
    // The last frame ended in the prompt's green; white is set so that later drawing does not
    // inherit it.
    platform::SetColor(255, 255, 255);
    ccFlushAll();
    return 0;
}

void vlUseDialogOKForErrors() {
    errorState().ccErrorBoxHook = [](const std::string& message) {
        ccDialogOK(message, kErrorBoxWidth, kErrorBoxHeight);
    };
}
