/*
 * Supplies the default life of a screen, which derived screens override in part. PreStart leads
 * through Load and Start to CoreStart, which makes the screen current; Logic and Draw then serve
 * the menu and pictures, and Kill releases them. Image, Header and Menu may each be empty, so
 * every step that uses them later tests first. All of it works through the global Game, which must
 * exist before a screen loads or starts.
 */
#include "shell/screen.hpp"

#include "common/drawing.hpp"
#include "common/images.hpp"
#include "gfx/sprite.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/menu.hpp"

TScreen::TScreen() = default;

// The class declaration only forward-declares TSprite and TMenu, and unique_ptr needs the complete
// types to delete them, so the destructor has to be defined here.
TScreen::~TScreen() = default;

int TScreen::ImageLoad(const std::string& file, const int flags, const int prepareFrames) {
    Image = ccLoadBitmap(Game->Folders.ImagePath + file, flags);
    Image->SetHandle(0.0f, 0.0f);
    if (prepareFrames != 0) {
        ccCreateFrames(Image.get());
    }
    return 0;
}

int TScreen::HeaderLoad(const std::string& file, const float x, const float y, const int prepareFrames) {
    const std::shared_ptr<TGameImage> picture =
        TGameImage::Create(Game->Folders.ImagePath + file + Ext, -1, 1);
    Header = TSprite::Create(picture, x, y);
    if (prepareFrames != 0) {
        ccCreateFrames(picture->image.get());
    }
    return 0;
}

int TScreen::PreStart() {
    // With StopInit set, Load and Start are both skipped, so the screen goes on with the pictures
    // and menu it still holds.
    if (StopInit != 0) {
        return CoreStart();
    }
    Load();
    Start();
    return 0;
}

int TScreen::ResetStops() {
    StopKill = 0;
    StopInit = 0;
    return 0;
}

int TScreen::Load() {
    return 0;
}

int TScreen::Start() {
    Game->Screens.Mouse->On();
    Game->Keys.IgnoreEscapeKey = 0;
    return CoreStart();
}

int TScreen::CoreStart() {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the screen.
    Game->Screens.CurrentTScreen = shared_from_this();
    if (Menu) {
        Menu->ManageNoSound(0.0f, 0.0f);
    }
    ccFlushAll();
    Game->Screens.Mouse->ClearButtons();
    Game->Screens.FixedRateLogic->Init();
    return 0;
}

int TScreen::PostFadeIn() {
    return 0;
}

int TScreen::PostFadeOut() {
    return 0;
}

int TScreen::Kill() {
    Image = nullptr;
    Header = nullptr;
    if (Menu) {
        // The menu does its own closing work before the pointer lets go of it.
        Menu->Kill();
        Menu = nullptr;
    }
    return 0;
}

int TScreen::Logic() {
    if (Menu) {
        Menu->Manage(0.0f, 0.0f);
    }
    return 0;
}

int TScreen::Draw() {
    if (Image) {
        platform::SetBlend(platform::BlendMode::Solid);
        platform::DrawImage(*Image, 0.0f, 0.0f, 0);
    } else {
        // Without a background nothing would cover the previous frame, so it is cleared instead.
        platform::Cls();
    }
    if (Header) {
        platform::SetBlend(platform::BlendMode::Alpha);
        Header->Draw();
    }
    if (Menu) {
        Menu->Draw(0.0f, 0.0f);
    }
    return 0;
}

int TScreen::SetEscDestination() {
    Game->Screens.DestinationTScreen = Game->Screens.ExitScreen;
    return 0;
}

int TScreen::SpecificKeys() {
    return 0;
}
