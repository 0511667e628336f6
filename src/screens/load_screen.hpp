#pragma once

#include "shell/screen.hpp"

// The screen current from the end of start-up until its first frame, which runs the whole loading pass
// under the loading screen's bar and hands over to Destination (the title screen) without a fade. Making
// it current is left to start-up, since its Start does nothing.
class TLoadScreen : public TScreen {
public:
    int Load() override;
    int Start() override;
    int Logic() override;
    // The loading pass: the sounds, pictures and music in 15 bar steps, then the title screen's Load and
    // Start. A missing Destination or LoadingScreen is a fault of start-up.
    int Draw() override;
};
