#pragma once

#include "shell/screen.hpp"

#include <cstdint>
#include <memory>
#include <optional>

class TMenu;
class TSlider;

// The options: music and sound volume sliders, full screen and colour-blind marbles as check buttons, and
// OK. Every change takes effect at once; OK also keeps them in the settings and config files, Escape
// leaves without writing either.
class TOptionsScreen : public TScreen {
public:
    // The sound slider's click is heard at most once in this many milliseconds while it is dragged.
    static constexpr std::uint32_t ClickInterval = 250;

    TOptionsScreen();
    ~TOptionsScreen() override;

    // Builds the menus and sliders from the current settings.
    int Load() override;
    int Start() override;
    int Logic() override;
    int Draw() override;
    // Escape goes back without writing the files.
    int SetEscDestination() override;

    // Fades out towards the screen ReturnType names.
    virtual int GoBack();
    // The OK button's click at the sound volume, so the player hears the volume being set.
    virtual int ClickSound();

    std::unique_ptr<TMenu> OptionsMenu; // the check buttons "fullscreen" and "colorblind"
    std::unique_ptr<TSlider> MusicSlider;
    std::unique_ptr<TSlider> SoundSlider;
    std::optional<std::uint32_t> LastClickTime; // of the millisecond clock; none before the first click
    int ReturnType = 0;                         // RETURN_TO_TITLE or RETURN_TO_GAME
    int ShownFullScreen = 0;                    // the mode the "fullscreen" box shows

private:
    void SoundSliderMoved();
    void ShowCheckButton(const char* button, int checked) const;
};
