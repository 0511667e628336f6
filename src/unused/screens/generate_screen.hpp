#pragma once

#include "shell/screen.hpp"

#include <functional>
#include <memory>
#include <string>

class TAnimation;

// An overlay that veils the screen beneath it, shows a "please wait" picture, runs one long piece of work
// once the picture is fully shown, and fades away when told to hide.
class VLGenerateScreen : public TScreen {
public:
    using WorkFunction = std::function<int()>;

    static constexpr int FADE_MS = 500;

    int Load() override;
    int Kill() override;
    // One tick of the fades: 0 while the fade-out runs and in the tick it ends, else 1.
    int Logic() override;
    // The veil and the picture while active (1); the first frame after the fade-in runs the work once.
    int Draw() override;
    virtual int Show();
    // Starts the fade-out from as far as the fade-in had come.
    virtual int Hide();

    int Active = 0;
    int MouseState = 0; // the game's pointer was shown when the overlay opened
    std::shared_ptr<TAnimation> FadeIn;
    std::shared_ptr<TAnimation> FadeOut;
    int HasGenerated = 0;
    std::string HeaderImage = "generating";
    WorkFunction GenerateFunction;
};
