/*
 * Answers what other code asks of the game, so that a caller need not know whether Audio, Screens,
 * Folders, Keys or shellState holds the value. Calls that return a reference open the stored value
 * itself to writing.
 */
#include "shell/game.hpp"
#include "shell/shell_state.hpp"

#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/option_values.hpp"

// Borrowed, as Audio keeps ownership: null before ChannelsCreate and after ChannelsKill.
TChannelArray* TGame::EffectChannels() {
    return Audio.Channels.get();
}

// The raw setting from 0 to 100, not the factor a channel takes.
int TGame::EffectsVolume() const {
    return Audio.SoundVolume;
}

int TGame::ParticleAmount() const {
    return Particles;
}

TMouseRecord* TGame::MouseRecord() {
    return Screens.Mouse.get();
}

// Without a pointer object the answer is 0, so this can be asked before one exists.
int TGame::PointerShown() const {
    return Screens.Mouse && Screens.Mouse->Active != 0 ? 1 : 0;
}

int TGame::ScreenFadeRunning() const {
    return Screens.GameFade && Screens.GameFade->Active != 0 ? 1 : 0;
}

int TGame::LoadPointer(const std::string& name) {
    return Screens.Mouse->Load(name);
}

float TGame::ScrollOffsetX() const {
    return ScrollX;
}

float TGame::ScrollOffsetY() const {
    return ScrollY;
}

std::string TGame::DataFolder() const {
    return Folders.DataPrefix;
}

std::string TGame::ImageFolder() const {
    return Folders.ImagePath;
}

std::string TGame::MenuFolder() const {
    return Folders.MenuPath;
}

std::string TGame::SoundFolder() const {
    return Folders.SoundPath;
}

std::string TGame::TextFolder() const {
    return Folders.TextPath;
}

std::string TGame::WritableFolder() const {
    return Folders.SubPath;
}

int TGame::IsFullScreen() const {
    return Window.FullScreen;
}

int& TGame::EscapeKeyIgnored() {
    return Keys.IgnoreEscapeKey;
}

int& TGame::GlobalKeysBlocked() {
    return Keys.BlockKeys;
}

// Does nothing as long as there is no scheduler.
void TGame::ResetLogicScheduler() {
    if (Screens.FixedRateLogic) {
        Screens.FixedRateLogic->Init();
    }
}

std::string TGame::ProfileFolder() const {
    return Folders.ProfilePath;
}

std::string& TGame::PlayerName() {
    return Settings.ProfileName;
}

int TGame::SaveSettings(const int markChanged) {
    return IniUpdate(markChanged);
}

// Kept in shellState and not in the game object, so a write here shows wherever those option
// values are read.
std::string& TGame::CurrentLevelPath() {
    return shellState.OptionValues.CurrentLevel;
}

int TGame::ColorBlindMarbles() const {
    return shellState.OptionValues.ColorBlind;
}

// Passes on the bare sound only: its own volume and pitch and the screen fade, which GameSoundPlay
// applies, are left out.
int TGame::SoundPlayEffect(const TGameSound& sound) {
    return Audio.SoundPlay(sound.sound);
}
