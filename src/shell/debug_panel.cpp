/*
 * Draws the debug panel and restarts its probes. DebugPrint dims a backing sized from a fixed line
 * count, then borrows the debug font and shadow, counts the frame and writes either the frame rate
 * alone or the list that PanelLines builds. The values are read from the game object anew at each
 * call. The line constants and PanelLines must agree, because the backing is drawn before the list
 * exists.
 */
#include "common/drawing.hpp"
#include "common/text_drawing.hpp"
#include "common/window.hpp"
#include "platform/draw_state.hpp"
#include "platform/system.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/fps_counter.hpp"
#include "shell/game.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"
#include "shell/text_cursor.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Must equal the number of entries PanelLines lists unconditionally. The full backing is 27 * 12 +
// 2 * 5 = 334 high, or 358 with the two placement lines.
constexpr int kFullPanelLines = 27;
constexpr int kPlacementLines = 2;
constexpr int kBackingLineHeight = 12;
constexpr int kBackingMargin = 5;
constexpr int kBackingWidth = 350;
constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

// The panel draws in its own font and shadow; the rest of the frame, and every frame after it, keep
// the game's own.
class TextLookKeeper {
public:
    // Records the look in force, so it has to be constructed before the panel sets its own font or
    // shadow.
    TextLookKeeper()
        : font(platform::GetImageFont()), depthX(textDrawingState().ccShadowTextDepthX),
          depthY(textDrawingState().ccShadowTextDepthY), alpha(textDrawingState().ccShadowTextAlpha) {}
    // Runs on both ways out after the keeper is made, including the early return of the
    // frame-rate-only panel.
    ~TextLookKeeper() {
        platform::SetImageFont(font);
        ccShadowTextSet(depthX, depthY, alpha);
    }
    // A copy would put the old look back a second time, at the end of its own scope.
    TextLookKeeper(const TextLookKeeper&) = delete;
    TextLookKeeper& operator=(const TextLookKeeper&) = delete;

private:
    std::shared_ptr<platform::Font> font;
    float depthX;
    float depthY;
    float alpha;
};

// The volume is shown even while the switch is off, as in "M. Vol. 70 (off)".
std::string VolumeLine(const std::string& label, const int volume, const int on) {
    return label + std::to_string(volume) + " (" + (on != 0 ? "on" : "off") + ")";
}

// The bytes the allocator hands out at present, the nearest this program has to a collector's heap.
std::string HeapBytes() {
    return std::to_string(platform::AllocatedBytes());
}

std::string MemoryLine() {
    const std::shared_ptr<TMemoryStatus> status = ccGetMemoryStatus();
    const std::int64_t total = status->dwTotalPhys;
    // The subtraction is done in bytes and each figure is divided afterwards, dropping the
    // fraction: 8,000,000,000 bytes show as 7629MB.
    const std::int64_t used = total - status->dwAvailPhys;
    return "Win Mem " + std::to_string(used / kBytesPerMegabyte) + "MB Used/" +
           std::to_string(total / kBytesPerMegabyte) + "MB Total = " + std::to_string(status->dwMemoryLoad) +
           "% Load";
}

std::string CurrentScreenName(const TGame& game) {
    // Without a current screen the name is empty but the line stays, so the count of 27 still
    // holds.
    return game.Screens.CurrentTScreen ? game.Screens.CurrentTScreen->name : std::string();
}

std::vector<std::string> PanelLines(const TGame& game) {
    std::vector<std::string> lines = {
        game.Debugging.LogicTime->GetDisplay(),
        game.Debugging.DrawTime->GetDisplay(),
        game.Debugging.FPS->GetDisplay(),
        "Desk Hz " + std::to_string(game.Window.DesktopRefreshRate),
        "Game Hz " + std::to_string(game.Window.GameRefreshRate),
        game.Screens.FixedRateLogic->GetDisplay(),
        "Flip    " + std::to_string(ccFlipSync()),
        "Fast    " + std::to_string(game.Fast),
        "Slow    " + std::to_string(game.SlowMotion),
        "VSync   " + std::to_string(game.Window.VSync),
        "Timing  " + std::to_string(game.NoTiming == 0 ? 1 : 0),
        game.Window.Driver == 0 ? "Gfx Drv DirectX " + game.Window.DirectXVersion : "Gfx Drv OpenGL",
        "Snd Drv " + game.Audio.SoundDriver,
        "Os Ver  " + game.OSVersion,
        "GC Mem  " + HeapBytes(),
        MemoryLine(),
        VolumeLine("M. Vol. ", game.MusicPart.MusicVolume, game.MusicPart.Music),
        VolumeLine("S. Vol. ", game.Audio.SoundVolume, game.Audio.Sound),
        VolumeLine("Sp. Vol.", game.Audio.SpeechVolume, game.Audio.Speech),
        "Mouse X " + std::to_string(game.Screens.Mouse->x),
        "Mouse Y " + std::to_string(game.Screens.Mouse->y),
        "Screen  " + CurrentScreenName(game),
        "Handle  " + std::to_string(game.Window.WindowHandle),
        "Debug1  " + std::to_string(game.Debugging.Debug1),
        "Debug2  " + std::to_string(game.Debugging.Debug2),
        "Debug3  " + std::to_string(game.Debugging.Debug3),
        "Debug4  " + std::to_string(game.Debugging.Debug4),
    };
    // A line added here has to be added to kPlacementLines too, or the text outgrows its backing.
    if (game.Debugging.GraphicPlacement != 0) {
        lines.push_back("GP X    " + std::to_string(game.Debugging.gpX));
        lines.push_back("GP Y    " + std::to_string(game.Debugging.gpY));
    }
    return lines;
}

} // namespace

int TGame::DebugReset() {
    // Clears the peak alone; Init would also restart the time measurement and the passes before
    // averaging.
    Screens.FixedRateLogic->maximum = 0;
    Debugging.ResetProbes();
    return 0;
}

int TGame::DebugPrint() {
    if (Debugging.Debug == 0) {
        return 0;
    }
    int lines = kFullPanelLines + (Debugging.GraphicPlacement != 0 ? kPlacementLines : 0);
    // Comes after the sum because it overrides the placement lines as well: the backing is then 12
    // + 10 = 22 high.
    if (Debugging.DebugShowFPSOnly != 0) {
        lines = 1;
    }
    if (Debugging.DebugPanel > 0.0f) {
        // The alpha blend, so the backing darkens what lies under the panel rather than hiding it.
        ccDimArea(Debugging.DebugPanel, Debugging.DebugDisplayX - kBackingMargin,
                  Debugging.DebugDisplayY - kBackingMargin, kBackingWidth,
                  lines * kBackingLineHeight + 2 * kBackingMargin);
    }
    const TextLookKeeper keeper;
    platform::SetImageFont(Debugging.DebugImageFont);
    // Precedes the building of any text, so that a period ending with this frame shows its new
    // rate at once.
    Debugging.FPS->Calc();
    TTextCursor cursor;
    cursor.Init(Debugging.DebugDisplayX, Debugging.DebugDisplayY, Debugging.DebugImageFontGap);
    if (Debugging.DebugShadow != 0) {
        cursor.Shadow = 1;
        ccShadowTextSet(1.0f, 1.0f, 1.0f);
    }
    if (Debugging.DebugShowFPSOnly != 0) {
        cursor.OutputNL(Debugging.FPS->GetDisplay());
        return 1;
    }
    for (const std::string& line : PanelLines(*this)) {
        cursor.OutputNL(line);
    }
    return 0;
}
