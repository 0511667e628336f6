#pragma once

#include <memory>

class TDebugVar;
class TFPSCounter;

namespace platform {
class Font;
} // namespace platform

// The debug panel's switches and look, its timing probes and the graphics placement tool.
class TGameDebug {
public:
    // Makes the four probes.
    TGameDebug();

    // Restarts the four probes.
    void ResetProbes() const;
    // Sets the placement tool's values.
    int SetGP(int x, int y);

    int Debug = 0; // the debug panel is shown
    std::shared_ptr<platform::Font> DebugImageFont;
    int DebugImageFontGap = 12;
    int DebugShadow = 1;
    int DebugShowFPSOnly = 0;
    float DebugPanel = 0.4f; // alpha of the panel's backing
    int Debug1 = 0;
    int Debug2 = 0;
    float Debug3 = 0.0f;
    float Debug4 = 0.0f;
    int DebugDisplayX = 0;
    int DebugDisplayY = 0;
    std::shared_ptr<TDebugVar> LogicTime; // milliseconds of logic per pass
    std::shared_ptr<TDebugVar> DrawTime;  // milliseconds of drawing per frame
    std::shared_ptr<TDebugVar> CodeTime;
    std::shared_ptr<TFPSCounter> FPS;
    int GraphicPlacement = 0; // the graphics placement tool
    int gpX = 0;
    int gpY = 0;
};
