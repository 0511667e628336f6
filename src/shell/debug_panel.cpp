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
    TextLookKeeper()
        : font(platform::GetImageFont()), depthX(ccShadowTextDepthX), depthY(ccShadowTextDepthY),
          alpha(ccShadowTextAlpha) {}
    ~TextLookKeeper() {
        platform::SetImageFont(font);
        ccShadowTextSet(depthX, depthY, alpha);
    }
    TextLookKeeper(const TextLookKeeper&) = delete;
    TextLookKeeper& operator=(const TextLookKeeper&) = delete;

private:
    std::shared_ptr<platform::Font> font;
    float depthX;
    float depthY;
    float alpha;
};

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
    const std::int64_t used = total - status->dwAvailPhys;
    return "Win Mem " + std::to_string(used / kBytesPerMegabyte) + "MB Used/" +
           std::to_string(total / kBytesPerMegabyte) + "MB Total = " + std::to_string(status->dwMemoryLoad) +
           "% Load";
}

std::string CurrentScreenName(const TGame& game) {
    return game.CurrentTScreen ? game.CurrentTScreen->name : std::string();
}

std::vector<std::string> PanelLines(const TGame& game) {
    std::vector<std::string> lines = {
        game.LogicTime->GetDisplay(),
        game.DrawTime->GetDisplay(),
        game.FPS->GetDisplay(),
        "Desk Hz " + std::to_string(game.DesktopRefreshRate),
        "Game Hz " + std::to_string(game.GameRefreshRate),
        game.FixedRateLogic->GetDisplay(),
        "Flip    " + std::to_string(ccFlipSync),
        "Fast    " + std::to_string(game.Fast),
        "Slow    " + std::to_string(game.SlowMotion),
        "VSync   " + std::to_string(game.VSync),
        "Timing  " + std::to_string(game.NoTiming == 0 ? 1 : 0),
        game.Driver == 0 ? "Gfx Drv DirectX " + game.DirectXVersion : "Gfx Drv OpenGL",
        "Snd Drv " + game.SoundDriver,
        "Os Ver  " + game.OSVersion,
        "GC Mem  " + HeapBytes(),
        MemoryLine(),
        VolumeLine("M. Vol. ", game.MusicVolume, game.Music),
        VolumeLine("S. Vol. ", game.SoundVolume, game.Sound),
        VolumeLine("Sp. Vol.", game.SpeechVolume, game.Speech),
        "Mouse X " + std::to_string(game.Mouse->x),
        "Mouse Y " + std::to_string(game.Mouse->y),
        "Screen  " + CurrentScreenName(game),
        "Handle  " + std::to_string(game.WindowHandle),
        "Debug1  " + std::to_string(game.Debug1),
        "Debug2  " + std::to_string(game.Debug2),
        "Debug3  " + std::to_string(game.Debug3),
        "Debug4  " + std::to_string(game.Debug4),
    };
    if (game.GraphicPlacement != 0) {
        lines.push_back("GP X    " + std::to_string(game.gpX));
        lines.push_back("GP Y    " + std::to_string(game.gpY));
    }
    return lines;
}

} // namespace

int TGame::DebugReset() {
    FixedRateLogic->maximum = 0;
    Debugging.ResetProbes();
    return 0;
}

int TGame::DebugPrint() {
    if (Debug == 0) {
        return 0;
    }
    int lines = kFullPanelLines + (GraphicPlacement != 0 ? kPlacementLines : 0);
    if (DebugShowFPSOnly != 0) {
        lines = 1;
    }
    if (DebugPanel > 0.0f) {
        // The alpha blend, so the backing darkens what lies under the panel rather than hiding it.
        ccDimArea(DebugPanel, DebugDisplayX - kBackingMargin, DebugDisplayY - kBackingMargin, kBackingWidth,
                  lines * kBackingLineHeight + 2 * kBackingMargin);
    }
    const TextLookKeeper keeper;
    platform::SetImageFont(DebugImageFont);
    FPS->Calc();
    TTextCursor cursor;
    cursor.Init(DebugDisplayX, DebugDisplayY, DebugImageFontGap);
    if (DebugShadow != 0) {
        cursor.Shadow = 1;
        ccShadowTextSet(1.0f, 1.0f, 1.0f);
    }
    if (DebugShowFPSOnly != 0) {
        cursor.OutputNL(FPS->GetDisplay());
        return 1;
    }
    for (const std::string& line : PanelLines(*this)) {
        cursor.OutputNL(line);
    }
    return 0;
}

int TGame::SetGP(const int x, const int y) {
    return Debugging.SetGP(x, y);
}
