#pragma once

#include "shell/screen.hpp"

#include <memory>

class TMenu;
class VLImage;
class VLLevelList;

// The screen between the title screen and play: one page of level thumbnails, Play and Back, and the
// selected level's awards panel. Play, Enter, Space or a double click start the selected level.
class TLevelSelectScreen : public TScreen {
public:
    TLevelSelectScreen();
    ~TLevelSelectScreen() override;

    // The background, heading, Play and Back, the pointer trail and the panel's pictures. Returns 0.
    int Load() override;
    // Fades in and builds the level list around the level played last; Play is left out when the folder
    // holds no level. Returns 0.
    int Start() override;
    // The heading's glow, the buttons and the level list. Returns 0.
    int Logic() override;
    // The background, heading, buttons, level list and awards panel. Returns 0.
    int Draw() override;
    // Escape leads back to the title screen. Returns 0.
    int SetEscDestination() override;

    // A new level list of the level folder with the page of the level played last, and a new levelData
    // for its thumbnails' requirements. Returns 0.
    int ShowStandardLevelList();
    // Remembers the selected level as the one to play and fades to the in-game screen, unless a fade
    // already runs; nothing without levels. Returns 0.
    int StartLevel();

    float x = 0.0f; // of the background from the screen's centre
    float y = 0.0f;
    std::unique_ptr<TMenu> MainMenu;
    std::unique_ptr<VLLevelList> StandardLevelList;
    std::shared_ptr<VLImage> achievementBack;
    std::shared_ptr<VLImage> imgGold;
    std::shared_ptr<VLImage> imgSilver;

private:
    void DrawAwards() const;
};
